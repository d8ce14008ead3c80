#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include "product/src/logic/relays/relay_owners.h"
#include "product/src/logic/service/port_scan_source.h"

namespace velkin {

// How long what WSL and Docker's engine said is kept: a list that follows the machine every
// second asks them once in that time, and sees a server that started a little later.
inline constexpr std::chrono::seconds kRelayAnswersKeptFor{5};

// The rows of another scan source with the owner behind each relay of WSL and Docker Desktop set
// (see relays::withWslOwners, withEngineOwners). WSL is asked only when a row of its relays is
// there, and so is Docker's engine; what each said is kept for a few seconds, on the loop only.
// The stages are the other source's and, when one was asked, "relays".
class RelayingPortScanSource : public PortScanSource {
 public:
  // Each never fails: what could not be asked is said in the facts.
  using AskWsl = std::function<runtime::Future<relays::WslFacts>()>;
  using AskEngine = std::function<runtime::Future<relays::EngineFacts>()>;
  using Clock = std::function<std::chrono::steady_clock::time_point()>;

  RelayingPortScanSource(std::shared_ptr<const PortScanSource> rows, AskWsl askWsl,
                         AskEngine askEngine, Clock clock = std::chrono::steady_clock::now,
                         std::chrono::milliseconds keptFor = kRelayAnswersKeptFor);

  // Fails as the other source's scan fails.
  runtime::Future<std::vector<PortRow>> scan(ScanTimings* timings) const override;

 private:
  template <class Facts>
  struct Kept {
    std::chrono::steady_clock::time_point asked{};
    std::optional<runtime::Future<Facts>> answer;
  };
  // Held by every scan too, so that a scan may outlive its source.
  struct Shared {
    const std::shared_ptr<const PortScanSource> rows;
    const AskWsl askWsl;
    const AskEngine askEngine;
    const Clock clock;
    const std::chrono::milliseconds keptFor;
    Kept<relays::WslFacts> wsl{};
    Kept<relays::EngineFacts> engine{};
  };

  static runtime::Future<std::vector<PortRow>> relay(std::shared_ptr<Shared> shared,
                                                     ScanTimings* timings);

  std::shared_ptr<Shared> shared_;
};

}  // namespace velkin
