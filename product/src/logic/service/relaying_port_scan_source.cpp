#include "product/src/logic/service/relaying_port_scan_source.h"

#include <utility>

namespace velkin {
namespace {

// The facts of a kept answer. The answer is shared by every scan that asks for it: its value is
// copied, never taken; an answer that failed after all counts as one that could not be asked.
template <class Facts, class Failed>
runtime::Future<Facts> factsOf(runtime::Future<Facts> answer, Failed failed) {
  try {
    const Facts facts = co_await answer;
    co_return facts;
  } catch (const std::exception& error) {
    co_return failed(error.what());
  }
}

template <class Facts, class Ask>
runtime::Future<Facts> keptAnswer(std::optional<runtime::Future<Facts>>& answer,
                                  std::chrono::steady_clock::time_point& asked,
                                  std::chrono::steady_clock::time_point now,
                                  std::chrono::milliseconds keptFor, const Ask& ask) {
  const bool failed = answer && answer->isReady() && answer->hasError();
  if (!answer || failed || now - asked >= keptFor) {
    answer = ask();
    asked = now;
  }
  return *answer;
}

}  // namespace

RelayingPortScanSource::RelayingPortScanSource(std::shared_ptr<const PortScanSource> rows,
                                               AskWsl askWsl, AskEngine askEngine, Clock clock,
                                               std::chrono::milliseconds keptFor)
    : shared_(std::make_shared<Shared>(std::move(rows), std::move(askWsl), std::move(askEngine),
                                       std::move(clock), keptFor)) {}

runtime::Future<std::vector<PortRow>> RelayingPortScanSource::scan(ScanTimings* timings) const {
  return relay(shared_, timings);
}

runtime::Future<std::vector<PortRow>> RelayingPortScanSource::relay(std::shared_ptr<Shared> shared,
                                                                    ScanTimings* timings) {
  // Futures are made before their co_await, not as temporaries inside it: g++ 12 destroys a
  // temporary of a co_await expression twice.
  runtime::Future<std::vector<PortRow>> scanned = shared->rows->scan(timings);
  std::vector<PortRow> rows = co_await scanned;
  const auto started = std::chrono::steady_clock::now();
  bool asked = false;
  if (shared->askWsl && relays::hasRelayRows(rows, RelayKind::wsl)) {
    asked = true;
    runtime::Future<relays::WslFacts> facts =
        factsOf(keptAnswer(shared->wsl.answer, shared->wsl.asked, shared->clock(), shared->keptFor,
                           shared->askWsl),
                [](std::string text) {
                  return relays::WslFacts{{}, std::move(text)};
                });
    const relays::WslFacts wsl = co_await facts;
    rows = relays::withWslOwners(std::move(rows), wsl);
  }
  if (shared->askEngine && relays::hasRelayRows(rows, RelayKind::dockerDesktop)) {
    asked = true;
    runtime::Future<relays::EngineFacts> facts =
        factsOf(keptAnswer(shared->engine.answer, shared->engine.asked, shared->clock(),
                           shared->keptFor, shared->askEngine),
                [](std::string text) {
                  return relays::EngineFacts{RelayGap::notAnswering, std::move(text), {}};
                });
    const relays::EngineFacts engine = co_await facts;
    rows = relays::withEngineOwners(std::move(rows), engine);
  }
  if (asked && timings) timings->push_back({"relays", std::chrono::steady_clock::now() - started});
  co_return std::move(rows);
}

}  // namespace velkin
