#include "product/src/logic/service/command_port_scan_source.h"

#include <string>
#include <utility>

#include "product/src/logic/parser/netstat_parser.h"
#include "product/src/logic/parser/port_rows_builder.h"
#include "product/src/logic/parser/tasklist_parser.h"

namespace velkin {
namespace {

using Clock = std::chrono::steady_clock;

runtime::Future<std::vector<PortRow>> scanCommands(
    std::shared_ptr<const CommandOutputSource> output, ScanTimings* timings) {
  const auto started = Clock::now();
  const std::string netstatText = co_await output->netstat();
  // Without the process list the sockets are still the answer, shown by their process
  // identifiers; only the names are missing. So a failed tasklist does not fail the scan.
  std::string tasklistText;
  try {
    tasklistText = co_await output->tasklist();
  } catch (const CommandFailedError&) {
    tasklistText.clear();
  }
  const auto received = Clock::now();
  std::vector<PortRow> sockets = parseNetstat(netstatText);
  const ProcessNames names = parseTasklist(tasklistText);
  const auto parsed = Clock::now();
  std::vector<PortRow> rows = buildPortRows(std::move(sockets), names);
  if (timings) {
    timings->push_back({"commands", received - started});
    timings->push_back({"parse", parsed - received});
    timings->push_back({"join and sort", Clock::now() - parsed});
  }
  co_return rows;
}

}  // namespace

CommandPortScanSource::CommandPortScanSource(std::shared_ptr<const CommandOutputSource> output)
    : output_(std::move(output)) {}

runtime::Future<std::vector<PortRow>> CommandPortScanSource::scan(ScanTimings* timings) const {
  return scanCommands(output_, timings);
}

}  // namespace velkin
