#include "tools/velkin_scan/scan_tool.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <filesystem>
#include <iomanip>
#include <memory>
#include <optional>

#include "product/src/logic/service/platform_port_scan_source.h"
#include "product/src/logic/service/velkin_service.h"
#include "runtime/async/run_loop.h"
#include "tools/velkin_scan/recorded_port_scan_source.h"

namespace velkin::scan_tool {
namespace {

constexpr const char* kUsage =
    "usage: velkin-scan [--netstat FILE --tasklist FILE] [--repeat N]\n"
    "  Lists every socket of this system with its owning process, one line each, in display\n"
    "  order.\n"
    "  --netstat FILE   read the output of \"netstat -ano\" from FILE instead of this system\n"
    "  --tasklist FILE  read the output of \"tasklist /fo csv /nh\" from FILE\n"
    "  --repeat N       run N scans; print the median time of each stage to standard error\n";

struct Options {
  std::optional<std::filesystem::path> netstatFile;
  std::optional<std::filesystem::path> tasklistFile;
  int repeat = 1;
};

std::filesystem::path pathFromUtf8(const std::string& text) {
  return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

// Throws std::invalid_argument with the reason.
Options parseArguments(const std::vector<std::string>& arguments) {
  Options options;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& name = arguments[i];
    if (name != "--netstat" && name != "--tasklist" && name != "--repeat") {
      throw std::invalid_argument("unknown argument: " + name);
    }
    if (i + 1 == arguments.size()) throw std::invalid_argument(name + " needs a value");
    const std::string& value = arguments[++i];
    if (name == "--netstat") {
      options.netstatFile = pathFromUtf8(value);
    } else if (name == "--tasklist") {
      options.tasklistFile = pathFromUtf8(value);
    } else {
      const auto [end, error] =
          std::from_chars(value.data(), value.data() + value.size(), options.repeat);
      if (error != std::errc() || end != value.data() + value.size() || options.repeat < 1) {
        throw std::invalid_argument("--repeat needs a whole number of at least 1");
      }
    }
  }
  if (options.netstatFile.has_value() != options.tasklistFile.has_value()) {
    throw std::invalid_argument("--netstat and --tasklist go together");
  }
  return options;
}

double medianMilliseconds(std::vector<std::chrono::nanoseconds> times) {
  std::sort(times.begin(), times.end());
  const std::size_t middle = times.size() / 2;
  const auto median = times.size() % 2 ? times[middle] : (times[middle - 1] + times[middle]) / 2;
  return std::chrono::duration<double, std::milli>(median).count();
}

}  // namespace

int runScanTool(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
  Options options;
  try {
    options = parseArguments(arguments);
  } catch (const std::invalid_argument& invalid) {
    err << "velkin-scan: " << invalid.what() << "\n" << kUsage;
    return 2;
  }

  const std::shared_ptr<const PortScanSource> source =
      options.netstatFile ? std::make_shared<const RecordedPortScanSource>(*options.netstatFile,
                                                                           *options.tasklistFile)
                          : platformPortScanSource();
  runtime::RunLoop loop;
  std::vector<PortRow> rows;
  std::vector<std::chrono::nanoseconds> sourceTimes, parseTimes, joinAndSortTimes;
  try {
    for (int scan = 0; scan < options.repeat; ++scan) {
      ScanTimings timings;
      rows = loop.wait(VelkinService(source).load(timings));
      sourceTimes.push_back(timings.source);
      parseTimes.push_back(timings.parse);
      joinAndSortTimes.push_back(timings.joinAndSort);
    }
  } catch (const std::exception& failure) {
    err << failure.what() << "\n";
    return 1;
  }

  std::string text;
  for (const PortRow& row : rows) {
    text += row.copyText();
    text += '\n';
  }
  out << text << std::flush;
  if (options.repeat > 1) {
    err << std::fixed << std::setprecision(3) << "median of " << options.repeat << " scans:\n"
        << "  source         " << medianMilliseconds(sourceTimes) << " ms\n"
        << "  parse          " << medianMilliseconds(parseTimes) << " ms\n"
        << "  join and sort  " << medianMilliseconds(joinAndSortTimes) << " ms\n";
  }
  return 0;
}

}  // namespace velkin::scan_tool
