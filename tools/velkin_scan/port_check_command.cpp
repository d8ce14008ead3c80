#include "tools/velkin_scan/port_check_command.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

#include "product/src/logic/port_check/port_check.h"
#include "product/src/logic/service/command_port_scan_source.h"
#include "product/src/logic/service/platform_port_scan_source.h"
#include "product/src/logic/service/velkin_service.h"
#include "runtime/async/run_loop.h"
#include "tools/velkin_scan/port_check_formats.h"
#include "tools/velkin_scan/recorded_command_output.h"

namespace velkin::scan_tool {

namespace {

constexpr const char* kUsage =
    "usage: velkin-scan --check PORT [--protocol tcp|udp] [--format text|json]\n"
    "                   [--source native|commands] [--netstat FILE --tasklist FILE]\n"
    "  Says whether a program may bind PORT (1 to 65535), for TCP and UDP over IPv4 and IPv6,\n"
    "  and why not: the process that holds it, the system's reservation, the rights it needs.\n"
    "  Exit code 0 when it is free, 1 when it is not, 2 for a malformed command line.\n"
    "  --protocol tcp|udp  check that protocol only\n"
    "  --format text       one line for each protocol and address family (the default)\n"
    "  --format json       one object with named keys\n"
    "  --source, --netstat, --tasklist  where the rows of the port come from, as for a scan\n";

struct CheckOptions {
  std::uint16_t port = 0;
  std::optional<PortProtocol> protocol;
  CheckFormat format = CheckFormat::text;
  bool commands = false;
  std::optional<std::filesystem::path> netstatFile;
  std::optional<std::filesystem::path> tasklistFile;
};

std::uint16_t portNamed(const std::string& value) {
  const bool digits =
      !value.empty() && value.size() <= 5 &&
      std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; });
  const int port = digits ? std::stoi(value) : 0;
  if (port < 1 || port > 65535) {
    throw std::invalid_argument("--check needs a port from 1 to 65535, not " + value);
  }
  return std::uint16_t(port);
}

std::filesystem::path pathFromUtf8(const std::string& text) {
  return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

// Throws std::invalid_argument with the reason.
CheckOptions parseCheckArguments(const std::vector<std::string>& arguments) {
  CheckOptions options;
  bool portGiven = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& name = arguments[i];
    if (name != "--check" && name != "--protocol" && name != "--format" && name != "--source" &&
        name != "--netstat" && name != "--tasklist") {
      throw std::invalid_argument("unknown argument for --check: " + name);
    }
    if (i + 1 == arguments.size()) throw std::invalid_argument(name + " needs a value");
    const std::string& value = arguments[++i];
    if (name == "--check") {
      options.port = portNamed(value);
      portGiven = true;
    } else if (name == "--protocol") {
      if (value != "tcp" && value != "udp") {
        throw std::invalid_argument("--protocol is tcp or udp, not " + value);
      }
      options.protocol = value == "tcp" ? PortProtocol::tcp : PortProtocol::udp;
    } else if (name == "--format") {
      if (value != "text" && value != "json") {
        throw std::invalid_argument("--check writes text or json, not " + value);
      }
      options.format = value == "json" ? CheckFormat::json : CheckFormat::text;
    } else if (name == "--source") {
      if (value != "native" && value != "commands") {
        throw std::invalid_argument("--source is native or commands, not " + value);
      }
      options.commands = value == "commands";
    } else if (name == "--netstat") {
      options.netstatFile = pathFromUtf8(value);
    } else {
      options.tasklistFile = pathFromUtf8(value);
    }
  }
  if (!portGiven) throw std::invalid_argument("--check needs a port");
  if (options.netstatFile.has_value() != options.tasklistFile.has_value()) {
    throw std::invalid_argument("--netstat and --tasklist go together");
  }
  if (options.commands && !options.netstatFile && !platformCommandOutputSource()) {
    throw std::invalid_argument(
        "this system has no listing commands: --source commands needs --netstat and --tasklist");
  }
  return options;
}

std::shared_ptr<const PortScanSource> rowsSource(const CheckOptions& options) {
  if (options.netstatFile) {
    return std::make_shared<const CommandPortScanSource>(
        std::make_shared<const RecordedCommandOutput>(*options.netstatFile, *options.tasklistFile));
  }
  if (options.commands) return platformCommandPortScanSource();
  return platformPortScanSource();
}

}  // namespace

bool asksForPortCheck(const std::vector<std::string>& arguments) {
  return std::find(arguments.begin(), arguments.end(), "--check") != arguments.end();
}

int runPortCheckCommand(const std::vector<std::string>& arguments, std::ostream& out,
                        std::ostream& err) {
  CheckOptions options;
  try {
    options = parseCheckArguments(arguments);
  } catch (const std::invalid_argument& invalid) {
    err << "velkin-scan: " << invalid.what() << "\n" << kUsage;
    return 2;
  }
  runtime::RunLoop loop;
  std::vector<PortRow> rows;
  try {
    rows = loop.wait(VelkinService(rowsSource(options)).load());
  } catch (const std::exception& failure) {
    err << "velkin-scan: the scan failed, the check goes on without it: " << failure.what() << "\n";
  }
  const PortCheckReport report = loop.wait(
      checkPort(*platformPortFactsSource(), options.port, options.protocol, std::move(rows)));
  writeCheck(report, options.format, out);
  return report.free() ? 0 : 1;
}

}  // namespace velkin::scan_tool
