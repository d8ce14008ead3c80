#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "product/src/l10n/app_strings.h"
#include "product/src/logic/models/port_row.h"
#include "product/src/ui/results_view/process_details_view_model.h"

namespace velkin {

// What the views show of the bytes that connections carry, without any toolkit.

// An amount of bytes as the language writes it, with a no-break space before the unit: "950 B",
// "1.2 KB" (tenths below ten of a unit), "35 KB", "1.5 GB"; units of 1024.
std::string byteAmountText(std::uint64_t bytes, const AppStrings& strings);
// Bytes a second, as an amount and the language's "/s".
std::string byteRateText(double bytesPerSecond, const AppStrings& strings);

// How fast a connection carries data: its change between two scans, over the time between them.
struct TrafficRate {
  double sentPerSecond = 0;
  double receivedPerSecond = 0;
};

// The rate of each connection in live mode, from the counts of the scans the list showed one
// after the other. A connection that a scan shows for the first time, or whose counts went back
// (another connection on the same ends), has none until the next.
class TrafficRates {
 public:
  using Clock = std::chrono::steady_clock;

  // Takes the counts of `rows` as they are at `now`; the connections no longer there are
  // forgotten.
  void observe(const std::vector<PortRow>& rows, Clock::time_point now);
  void clear() { seen_.clear(); }

  std::optional<TrafficRate> rateOf(const PortRow& row) const;

 private:
  struct Seen {
    std::uint64_t sent = 0;
    std::uint64_t received = 0;
    Clock::time_point at{};
    std::optional<TrafficRate> rate;
  };
  std::unordered_map<std::string, Seen> seen_;
};

// The traffic of one row's card: "↑ 1.2 MB · 35 KB/s" and "↓ 300 KB · 2 KB/s" (without a rate
// outside live mode), and what a screen reader says of it, of both ("sent 1.2 MB at 35 KB/s,
// received …") and of each ("1.2 MB at 35 KB/s"); all empty for a socket whose counts are not
// known.
struct TileTraffic {
  std::string sent;
  std::string received;
  std::string spoken;
  std::string spokenSent;
  std::string spokenReceived;
};
TileTraffic tileTraffic(const PortRow& row, const std::optional<TrafficRate>& rate,
                        const AppStrings& strings);

// The details view's line of a process's traffic: the sum over its TCP connections in `scan`
// (with the rows `row` names through its holders' PIDs), or why there is none to show; under
// it, when the process has UDP sockets too, that those are not counted.
DetailLine processTrafficLine(const PortRow& row, const std::vector<PortRow>& scan,
                              const AppStrings& strings);

}  // namespace velkin
