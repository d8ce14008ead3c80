#include "product/src/logic/service/windows_port_scan_source.h"

#include <chrono>
#include <memory>
#include <utility>

#include "product/src/logic/parser/port_rows_builder.h"
#include "product/src/logic/relays/windows/engine_pipe.h"
#include "product/src/logic/relays/windows/wsl_commands.h"
#include "product/src/logic/service/platform_port_scan_source.h"
#include "product/src/logic/service/relaying_port_scan_source.h"
#include "runtime/async/background.h"

namespace velkin {
namespace {

struct TimedRows {
  windows_sockets::RememberingScan scan;
  ScanTimings timings;
};

}  // namespace

runtime::Future<std::vector<PortRow>> WindowsPortScanSource::scanInBackground(
    std::shared_ptr<Shared> shared, ScanTimings* timings) {
  // The thread records into its own list; the caller's is filled back on the loop. The work is
  // made before the co_await rather than as a temporary inside it: g++ 12 destroys a temporary
  // of a co_await expression twice, which would release the captured memory twice.
  auto work = [shared, start = shared->memory] {
    TimedRows scanned;
    scanned.scan =
        windows_sockets::scanSocketRowsRemembering(shared->readers, start, &scanned.timings);
    const auto sortStarted = std::chrono::steady_clock::now();
    scanned.scan.rows = sortPortRows(std::move(scanned.scan.rows));
    scanned.timings.push_back({"sort", std::chrono::steady_clock::now() - sortStarted});
    return scanned;
  };
  runtime::Future<TimedRows> scanned = runtime::runInBackground(std::move(work));
  TimedRows result = co_await scanned;
  shared->memory = std::move(result.scan.memory);  // back on the loop
  if (timings) timings->insert(timings->end(), result.timings.begin(), result.timings.end());
  co_return std::move(result.scan.rows);
}

WindowsPortScanSource::WindowsPortScanSource(windows_sockets::ScanReaders readers)
    : shared_(std::make_shared<Shared>(std::move(readers), nullptr)) {}

runtime::Future<std::vector<PortRow>> WindowsPortScanSource::scan(ScanTimings* timings) const {
  return scanInBackground(shared_, timings);
}

std::shared_ptr<const PortScanSource> platformPortScanSource() {
  static const auto kSource = std::make_shared<const WindowsPortScanSource>();
  return kSource;
}

namespace {

std::shared_ptr<const PortScanSource> relayingOver(std::shared_ptr<const PortScanSource> source) {
  return std::make_shared<const RelayingPortScanSource>(
      std::move(source), [] { return windows_relays::askWsl(windows_relays::runWsl); },
      [] { return runtime::runInBackground([] { return windows_relays::askEngine(); }); });
}

}  // namespace

std::shared_ptr<const PortScanSource> withRelayOwners(
    std::shared_ptr<const PortScanSource> source) {
  // The system's sources are constants, and so is the relaying source over each: every user of
  // a scan shares what WSL and the engine said, as it shares the scan's own memory.
  static const auto kOverTables = relayingOver(platformPortScanSource());
  static const auto kOverCommands = relayingOver(platformCommandPortScanSource());
  if (source == platformPortScanSource()) return kOverTables;
  if (source == platformCommandPortScanSource()) return kOverCommands;
  return relayingOver(std::move(source));
}

}  // namespace velkin
