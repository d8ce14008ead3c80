#include "product/src/logic/service/linux_port_scan_source.h"

#include <chrono>
#include <memory>
#include <utility>

#include "product/src/logic/parser/port_rows_builder.h"
#include "product/src/logic/service/linux/socket_tables.h"
#include "product/src/logic/service/platform_port_scan_source.h"
#include "runtime/async/background.h"

namespace velkin {
namespace {

struct TimedRows {
  std::vector<PortRow> rows;
  ScanTimings timings;
};

runtime::Future<std::vector<PortRow>> scanInBackground(ScanTimings* timings) {
  // The thread records into its own list; the caller's is filled back on the loop.
  TimedRows result = co_await runtime::runInBackground([] {
    TimedRows scanned;
    scanned.rows = linux_sockets::socketRows({}, &scanned.timings);
    const auto sortStarted = std::chrono::steady_clock::now();
    scanned.rows = sortPortRows(std::move(scanned.rows));
    scanned.timings.push_back({"sort", std::chrono::steady_clock::now() - sortStarted});
    return scanned;
  });
  if (timings) timings->insert(timings->end(), result.timings.begin(), result.timings.end());
  co_return std::move(result.rows);
}

}  // namespace

runtime::Future<std::vector<PortRow>> LinuxPortScanSource::scan(ScanTimings* timings) const {
  return scanInBackground(timings);
}

std::shared_ptr<const PortScanSource> platformPortScanSource() {
  static const auto source = std::make_shared<const LinuxPortScanSource>();
  return source;
}

std::shared_ptr<const PortScanSource> platformCommandPortScanSource() {
  return nullptr;
}

}  // namespace velkin
