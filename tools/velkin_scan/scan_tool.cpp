#include "tools/velkin_scan/scan_tool.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <filesystem>
#include <iomanip>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <thread>
#include <utility>

#include "product/src/logic/models/row_changes.h"
#include "product/src/logic/service/command_port_scan_source.h"
#include "product/src/logic/service/platform_port_scan_source.h"
#include "product/src/logic/service/velkin_service.h"
#include "runtime/async/run_loop.h"
#include "runtime/text/visible_text.h"
#include "tools/velkin_scan/recorded_command_output.h"
#include "tools/velkin_scan/row_formats.h"

namespace velkin::scan_tool {
namespace {

constexpr const char* kUsage =
    "usage: velkin-scan [--source native|commands] [--netstat FILE --tasklist FILE]\n"
    "                   [--format text|csv|json] [--repeat N] [--watch [--interval MS]]\n"
    "  Lists every socket of this system with its owning process, in display order.\n"
    "  --source native    read this system's socket tables (the default)\n"
    "  --source commands  read the text of \"netstat -ano\" and \"tasklist /fo csv /nh\" (on\n"
    "                     Windows; elsewhere only with --netstat and --tasklist)\n"
    "  --netstat FILE     read the output of \"netstat -ano\" from FILE instead of this system\n"
    "  --tasklist FILE    read the output of \"tasklist /fo csv /nh\" from FILE\n"
    "  --format text      one line each, as the window copies a row (the default)\n"
    "  --format csv       a header, then one record per socket (RFC 4180)\n"
    "  --format json      an array of one object per socket\n"
    "  --repeat N         run N scans; print the median time of each stage to standard error\n"
    "  --watch            print the list, then \"+ <row>\" and \"- <row>\" as rows appear and go\n"
    "                     away, until Ctrl+C\n"
    "  --interval MS      the time between two scans of --watch (default 1000)\n";

enum class SourceKind { native, commands };

struct Options {
  std::optional<SourceKind> source;
  std::optional<std::filesystem::path> netstatFile;
  std::optional<std::filesystem::path> tasklistFile;
  RowFormat format = RowFormat::text;
  int repeat = 1;
  bool watch = false;
  std::optional<int> intervalMs;
};

std::filesystem::path pathFromUtf8(const std::string& text) {
  return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

int wholeNumber(const std::string& name, const std::string& value, int least) {
  int number = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
  if (error != std::errc() || end != value.data() + value.size() || number < least) {
    throw std::invalid_argument(name + " needs a whole number of at least " +
                                std::to_string(least));
  }
  return number;
}

RowFormat formatNamed(const std::string& value) {
  if (value == "text") return RowFormat::text;
  if (value == "csv") return RowFormat::csv;
  if (value == "json") return RowFormat::json;
  throw std::invalid_argument("--format is text, csv or json, not " + value);
}

// Throws std::invalid_argument with the reason.
Options parseArguments(const std::vector<std::string>& arguments) {
  Options options;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& name = arguments[i];
    if (name == "--watch") {
      options.watch = true;
      continue;
    }
    if (name != "--netstat" && name != "--tasklist" && name != "--repeat" && name != "--source" &&
        name != "--interval" && name != "--format") {
      throw std::invalid_argument("unknown argument: " + name);
    }
    if (i + 1 == arguments.size()) throw std::invalid_argument(name + " needs a value");
    const std::string& value = arguments[++i];
    if (name == "--netstat") {
      options.netstatFile = pathFromUtf8(value);
    } else if (name == "--tasklist") {
      options.tasklistFile = pathFromUtf8(value);
    } else if (name == "--repeat") {
      options.repeat = wholeNumber(name, value, 1);
    } else if (name == "--interval") {
      options.intervalMs = wholeNumber(name, value, 1);
    } else if (name == "--format") {
      options.format = formatNamed(value);
    } else if (value == "native") {
      options.source = SourceKind::native;
    } else if (value == "commands") {
      options.source = SourceKind::commands;
    } else {
      throw std::invalid_argument("--source is native or commands, not " + value);
    }
  }
  if (options.netstatFile.has_value() != options.tasklistFile.has_value()) {
    throw std::invalid_argument("--netstat and --tasklist go together");
  }
  if (options.netstatFile && options.source == SourceKind::native) {
    throw std::invalid_argument(
        "a recording is replayed by the command source, not --source native");
  }
  if (options.source == SourceKind::commands && !options.netstatFile &&
      !platformCommandOutputSource()) {
    throw std::invalid_argument(
        "this system has no listing commands: --source commands needs --netstat and --tasklist");
  }
  if (options.intervalMs && !options.watch) {
    throw std::invalid_argument("--interval goes with --watch");
  }
  if (options.watch && options.format != RowFormat::text) {
    throw std::invalid_argument("--watch writes text only");
  }
  if (options.watch && options.repeat > 1) {
    throw std::invalid_argument("--watch and --repeat do not go together");
  }
  return options;
}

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
    if (stopRequested && stopRequested(scans)) return true;
    const auto now = std::chrono::steady_clock::now();
    if (now >= until) return false;
    std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(kStep, until - now));
  }
}

int watch(const VelkinService& service, std::chrono::milliseconds interval, std::ostream& out,
          std::ostream& err, const std::function<bool(int scans)>& stopRequested) {
  runtime::RunLoop loop;
  std::vector<PortRow> shown;
  int scans = 0;
  try {
    shown = loop.wait(service.load());
  } catch (const std::exception& failure) {
    err << runtime::visibleText(failure.what()) << "\n";
    return 1;
  }
  ++scans;
  writeRows(shown, RowFormat::text, out);
  while (!waitOrStop(interval, stopRequested, scans)) {
    std::vector<PortRow> rows;
    try {
      rows = loop.wait(service.load());
    } catch (const std::exception& failure) {
      // A failed scan keeps the last list; the next one tries again.
      err << runtime::visibleText(failure.what()) << "\n" << std::flush;
      ++scans;
      continue;
    }
    ++scans;
    const RowChanges changes = compareRows(shown, rows);
    std::string text;
    for (const std::size_t i : changes.gone) text += "- " + shown[i].copyText() + "\n";
    for (const std::size_t i : changes.appeared) text += "+ " + rows[i].copyText() + "\n";
    out << text << std::flush;
    shown = std::move(rows);
  }
  return 0;
}

}  // namespace

int runScanTool(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err,
                const std::function<bool(int scans)>& stopRequested) {
  Options options;
  try {
    options = parseArguments(arguments);
  } catch (const std::invalid_argument& invalid) {
    err << "velkin-scan: " << invalid.what() << "\n" << kUsage;
    return 2;
  }

  const VelkinService service(sourceFor(options));
  if (options.watch) {
    return watch(service, std::chrono::milliseconds(options.intervalMs.value_or(1000)), out, err,
                 stopRequested);
  }

  runtime::RunLoop loop;
  std::vector<PortRow> rows;
  // Each stage's times by its name, in the order the stages first ran.
  std::vector<std::string> stageOrder;
  std::map<std::string, std::vector<std::chrono::nanoseconds>> stageTimes;
  try {
    for (int scan = 0; scan < options.repeat; ++scan) {
      ScanTimings timings;
      const auto started = std::chrono::steady_clock::now();
      rows = loop.wait(service.load(timings));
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

  writeRows(rows, options.format, out);
  if (options.repeat > 1) {
    err << std::fixed << std::setprecision(3) << "median of " << options.repeat << " scans:\n";
    for (const std::string& name : stageOrder) {
      err << "  " << std::left << std::setw(15) << name << std::right << " "
          << medianMilliseconds(stageTimes[name]) << " ms\n";
    }
  }
  return 0;
}

}  // namespace velkin::scan_tool
