#include "product/src/logic/service/describing_port_scan_source.h"

#include <chrono>
#include <stdexcept>
#include <utility>

#include "product/src/logic/service/windows/process_snapshot.h"
#include "runtime/async/background.h"

namespace velkin {

DescribingPortScanSource::DescribingPortScanSource(
    std::shared_ptr<const PortScanSource> rows,
    std::function<std::vector<windows_sockets::ProcessEntry>()> processes,
    windows_sockets::DetailReaders details)
    : shared_(std::make_shared<Shared>(
          std::move(rows), processes ? std::move(processes) : windows_sockets::snapshotProcesses,
          std::move(details), nullptr)) {}

runtime::Future<std::vector<PortRow>> DescribingPortScanSource::scan(ScanTimings* timings) const {
  return describe(shared_, timings);
}

runtime::Future<std::vector<PortRow>> DescribingPortScanSource::describe(
    std::shared_ptr<Shared> shared, ScanTimings* timings) {
  // Futures and work are made before their co_await, not as temporaries inside it: g++ 12
  // destroys a temporary of a co_await expression twice, which would release what it holds twice.
  runtime::Future<std::vector<PortRow>> scanned = shared->rows->scan(timings);
  std::vector<PortRow> rows = co_await scanned;
  auto work = [shared, rows = std::move(rows), start = shared->memory]() mutable {
    const auto started = std::chrono::steady_clock::now();
    std::vector<windows_sockets::ProcessEntry> processes;
    try {
      processes = shared->processes();
    } catch (const std::runtime_error&) {
      processes.clear();
    }
    windows_sockets::DescribedRows described =
        windows_sockets::describeRows(std::move(rows), processes, shared->details, start);
    return std::pair(std::move(described), std::chrono::steady_clock::now() - started);
  };
  auto pending = runtime::runInBackground(std::move(work));
  auto [described, took] = co_await pending;
  shared->memory = std::move(described.memory);  // back on the loop
  if (timings) timings->push_back({"details", took});
  co_return std::move(described.rows);
}

}  // namespace velkin
