#include "tools/velkin_scan/scan_tool.h"

#include <algorithm>
#include <chrono>
#include <iomanip>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <thread>
#include <utility>

#include "product/src/logic/host_names/host_names.h"
#include "product/src/logic/models/row_changes.h"
#include "product/src/logic/models/row_query.h"
#include "product/src/logic/row_export/row_formats.h"
#include "product/src/logic/service/command_port_scan_source.h"
#include "product/src/logic/service/platform_port_scan_source.h"
#include "product/src/logic/service/velkin_service.h"
#include "runtime/async/run_loop.h"
#include "runtime/text/visible_text.h"
#include "tools/velkin_scan/close_command.h"
#include "tools/velkin_scan/file_output.h"
#include "tools/velkin_scan/free_port_command.h"
#include "tools/velkin_scan/port_check_command.h"
#include "tools/velkin_scan/recorded_command_output.h"
#include "tools/velkin_scan/scan_options.h"

namespace velkin::scan_tool {
namespace {

std::shared_ptr<const PortScanSource> sourceFor(const Options& options) {
  if (options.netstatFile) {
    return std::make_shared<const CommandPortScanSource>(
        std::make_shared<const RecordedCommandOutput>(*options.netstatFile, *options.tasklistFile));
  }
  if (options.source == SourceKind::commands) {
    if (auto commands = platformCommandOutputSource()) {
      return std::make_shared<const CommandPortScanSource>(std::move(commands));
    }
  }
  return platformPortScanSource();
}

double medianMilliseconds(std::vector<std::chrono::nanoseconds> times) {
  std::sort(times.begin(), times.end());
  const std::size_t middle = times.size() / 2;
  const auto median = times.size() % 2 ? times[middle] : (times[middle - 1] + times[middle]) / 2;
  return std::chrono::duration<double, std::milli>(median).count();
}

// Waits `interval` in short steps, so that a stop request is seen soon. True when asked to stop.
bool waitOrStop(std::chrono::milliseconds interval,
                const std::function<bool(int scans)>& stopRequested, int scans) {
  constexpr std::chrono::milliseconds kStep{50};
  const auto until = std::chrono::steady_clock::now() + interval;
  for (;;) {
    // Asked before the clock is checked, so even the shortest interval gives one chance to stop
    // between scans.
    if (stopRequested && stopRequested(scans)) return true;
    const auto now = std::chrono::steady_clock::now();
    if (now >= until) return false;
    // The last step is cut to what remains: 120 ms is waited as about 50, 50 and 20.
    std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(kStep, until - now));
  }
}

// The rows that `search` finds (all without one): without one, the scan's own list.
std::shared_ptr<const std::vector<PortRow>> searched(
    std::shared_ptr<const std::vector<PortRow>> rows, const std::optional<std::string>& search) {
  if (!search) return rows;
  RowQuery query(*search);
  std::vector<PortRow> found;
  for (const PortRow& row : *rows) {
    if (query.matches(row)) found.push_back(row);
  }
  return std::make_shared<const std::vector<PortRow>>(std::move(found));
}

// How long --resolve waits for the names, all together: a resolver that does not answer leaves
// the rest without a name.
constexpr std::chrono::seconds kNamesWait{15};

int watch(const VelkinService& service, std::chrono::milliseconds interval,
          const std::optional<std::string>& search, std::ostream& out, std::ostream& err,
          const std::function<bool(int scans)>& stopRequested) {
  runtime::RunLoop loop;
  std::shared_ptr<const std::vector<PortRow>> shown;
  int scans = 0;
  try {
    shown = searched(loop.wait(service.loadShared()), search);
  } catch (const std::exception& failure) {
    err << runtime::visibleText(failure.what()) << "\n";
    return 1;
  }
  ++scans;
  writeRows(*shown, RowFormat::text, out);
  while (!waitOrStop(interval, stopRequested, scans)) {
    std::shared_ptr<const std::vector<PortRow>> rows;
    try {
      rows = searched(loop.wait(service.loadShared()), search);
    } catch (const std::exception& failure) {
      // A failed scan keeps the last list; the next one tries again.
      err << runtime::visibleText(failure.what()) << "\n" << std::flush;
      ++scans;
      continue;
    }
    ++scans;
    if (rows == shown) continue;  // the source found nothing changed
    const RowChanges changes = compareRows(*shown, *rows);
    std::string text;
    for (const std::size_t i : changes.gone) text += "- " + textLineOf((*shown)[i]) + "\n";
    for (const std::size_t i : changes.appeared) text += "+ " + textLineOf((*rows)[i]) + "\n";
    out << text << std::flush;
    shown = std::move(rows);
  }
  return 0;
}

// Lets every failed write to `out` through as an exception while it lives: OutputFailure with
// the system's reason from a FileOutput, std::ios_base::failure from any other stream.
class ThrowOnFailedWrite {
 public:
  explicit ThrowOnFailedWrite(std::ostream& out) : out_(out), before_(out.exceptions()) {
    out_.exceptions(before_ | std::ios::badbit);
  }
  ~ThrowOnFailedWrite() { out_.exceptions(before_); }
  ThrowOnFailedWrite(const ThrowOnFailedWrite&) = delete;
  ThrowOnFailedWrite& operator=(const ThrowOnFailedWrite&) = delete;

 private:
  std::ostream& out_;
  std::ios::iostate before_;
};

int scanAndWrite(const Options& options, std::ostream& out, std::ostream& err,
                 const std::function<bool(int scans)>& stopRequested) {
  if (options.request == Request::help) {
    out << usageText();
    return 0;
  }
  if (options.request == Request::version) {
    out << versionText();
    return 0;
  }

  const VelkinService service(sourceFor(options));
  if (options.watch) {
    return watch(service, std::chrono::milliseconds(options.intervalMs.value_or(1000)),
                 options.search, out, err, stopRequested);
  }

  runtime::RunLoop loop;
  std::shared_ptr<const std::vector<PortRow>> rows;
  // Each stage's times by its name, in the order the stages first ran.
  std::vector<std::string> stageOrder;
  std::map<std::string, std::vector<std::chrono::nanoseconds>> stageTimes;
  try {
    for (int scan = 0; scan < options.repeat; ++scan) {
      ScanTimings timings;
      const auto started = std::chrono::steady_clock::now();
      rows = loop.wait(service.loadShared(&timings));
      timings.push_back({"whole scan", std::chrono::steady_clock::now() - started});
      for (const ScanStage& stage : timings) {
        auto& times = stageTimes[stage.name];
        if (times.empty()) stageOrder.push_back(stage.name);
        times.push_back(stage.duration);
      }
    }
  } catch (const std::exception& failure) {
    err << runtime::visibleText(failure.what()) << "\n";
    return 1;
  }

  rows = searched(std::move(rows), options.search);
  RowExtras extras;
  std::optional<HostNames> names;
  if (options.resolve) {
    HostNames::Limits limits;
    limits.atOnce = 8;
    limits.waiting = rows->size() + 1;
    limits.remembered = rows->size() + 1;
    names.emplace(systemReverseLookup(), limits, &HostNames::Clock::now);
    std::vector<std::string> hosts;
    for (const PortRow& row : *rows) {
      if (std::string host = remoteHostOf(row); !host.empty()) hosts.push_back(std::move(host));
    }
    runtime::Future<void> resolved = names->resolveAll(hosts);
    loop.runUntil([&resolved] { return resolved.isReady(); },
                  std::chrono::duration_cast<std::chrono::milliseconds>(kNamesWait));
    extras.remoteName = [&names](const PortRow& row) -> std::optional<std::string> {
      const std::string host = remoteHostOf(row);
      if (host.empty()) return std::nullopt;
      return names->knownName(host);
    };
  }
  writeRows(*rows, options.format, out, extras);
  if (options.timed) {
    err << std::fixed << std::setprecision(3) << "median of " << options.repeat << " scans:\n";
    for (const std::string& name : stageOrder) {
      err << "  " << std::left << std::setw(15) << name << std::right << " "
          << medianMilliseconds(stageTimes[name]) << " ms\n";
    }
  }
  return 0;
}

}  // namespace

int runScanTool(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err,
                const std::function<bool(int scans)>& stopRequested, std::istream* answers) {
  if (asksForPortCheck(arguments)) return runPortCheckCommand(arguments, out, err);
  if (asksToFreePort(arguments) || asksToCloseConnection(arguments)) {
    const int exitCode = asksToFreePort(arguments)
                             ? runFreePortCommand(arguments, out, err, answers)
                             : runCloseCommand(arguments, out, err);
    out.flush();
    return exitCode;
  }
  Options options;
  try {
    options = parseArguments(arguments);
  } catch (const std::invalid_argument& invalid) {
    err << "velkin-scan: " << invalid.what() << "\n" << usageText();
    return 2;
  }

  // A list that did not reach its reader is a failure, not a scan done.
  constexpr const char* kCannotWrite = "velkin-scan: the list could not be written";
  try {
    const ThrowOnFailedWrite throwing(out);
    const int exitCode = scanAndWrite(options, out, err, stopRequested);
    out.flush();
    return exitCode;
  } catch (const OutputFailure& failure) {
    err << kCannotWrite << ": " << failure.what() << ".\n";
  } catch (const std::ios_base::failure&) {
    err << kCannotWrite << ".\n";
  }
  return 1;
}

}  // namespace velkin::scan_tool
