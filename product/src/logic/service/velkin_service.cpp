#include "product/src/logic/service/velkin_service.h"

#include <string>
#include <utility>

#include "product/src/logic/parser/netstat_parser.h"
#include "product/src/logic/parser/port_rows_builder.h"
#include "product/src/logic/parser/tasklist_parser.h"

namespace velkin {
namespace {

using Clock = std::chrono::steady_clock;

runtime::Future<std::vector<PortRow>> scan(std::shared_ptr<const PortScanSource> source,
                                           ScanTimings* timings) {
  const auto started = Clock::now();
  const std::string netstatText = co_await source->netstat();
  // Without the process list the sockets are still the answer, shown by their process
  // identifiers; only the names are missing. So a failed tasklist does not fail the scan.
  std::string tasklistText;
  try {
    tasklistText = co_await source->tasklist();
  } catch (const CommandFailedError&) {
    tasklistText.clear();
  }
  const auto received = Clock::now();
  std::vector<PortRow> sockets = parseNetstat(netstatText);
  const ProcessNames names = parseTasklist(tasklistText);
  const auto parsed = Clock::now();
  std::vector<PortRow> rows = buildPortRows(std::move(sockets), names);
  if (timings) {
    timings->source = received - started;
    timings->parse = parsed - received;
    timings->joinAndSort = Clock::now() - parsed;
  }
  co_return rows;
}

}  // namespace

VelkinService::VelkinService(std::shared_ptr<const PortScanSource> source)
    : source_(std::move(source)) {}

runtime::Future<std::vector<PortRow>> VelkinService::load() const {
  return scan(source_, nullptr);
}

runtime::Future<std::vector<PortRow>> VelkinService::load(ScanTimings& timings) const {
  return scan(source_, &timings);
}

}  // namespace velkin
