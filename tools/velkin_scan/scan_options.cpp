#include "tools/velkin_scan/scan_options.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "product/main/velkin_app_spec.h"
#include "product/src/logic/service/platform_port_scan_source.h"

namespace velkin::scan_tool {
namespace {

constexpr std::string_view kUsage =
    "usage: velkin-scan [--source native|commands] [--netstat FILE --tasklist FILE]\n"
    "                   [--format text|csv|json] [--search QUERY] [--resolve]\n"
    "                   [--repeat N] [--watch [--interval MS]]\n"
    "       velkin-scan --check PORT [--protocol tcp|udp] [--format text|json]\n"
    "       velkin-scan --free PORT [--force] [--yes]\n"
    "       velkin-scan --close LOCAL REMOTE\n"
    "       velkin-scan --help | --version\n"
    "Lists every socket of this system with its owning process, in display order.\n"
    "  --source native    this system's socket tables (the default)\n"
    "  --source commands  the text of \"netstat -ano\" and \"tasklist /fo csv /nh\":\n"
    "                     on Windows the live commands, elsewhere only a replay\n"
    "  --netstat FILE     replay what \"netstat -ano\" printed, recorded in FILE,\n"
    "  --tasklist FILE    with what \"tasklist /fo csv /nh\" printed, in the other FILE\n"
    "  --format text      one line per socket: its addresses, state and owner\n"
    "                     (the default)\n"
    "  --format csv       a header, then every field of each socket (RFC 4180)\n"
    "  --format json      an array of one object per socket, with every field\n"
    "  --search QUERY     only the rows the window's search finds for QUERY: words,\n"
    "                     and terms such as port:80, pid:1234, process:nginx,\n"
    "                     user:root, proto:tcp6, state:established, local:127.,\n"
    "                     remote:10.0., service:http; -term excludes\n"
    "  --resolve          the name a reverse lookup gives each remote address\n"
    "                     (remoteName in csv and json)\n"
    "  --repeat N         N scans; the median time of each stage on standard error\n"
    "  --watch            the list, then \"+ <row>\" and \"- <row>\" as rows come\n"
    "                     and go, until Ctrl+C (text only)\n"
    "  --interval MS      the time between two scans of --watch (default 1000)\n"
    "  --check PORT       whether a program may bind PORT, and what keeps it if not\n"
    "                     (exit code 0 free, 1 not free)\n"
    "  --free PORT        end every process that holds PORT, after asking (--yes: without\n"
    "                     asking; --force: at once) (exit code 0 freed, 1 not freed)\n"
    "  --close LOCAL REMOTE  close the TCP connection between the two ends, as the list\n"
    "                     writes them (exit code 0 closed, 1 not closed)\n"
    "  -h, --help         this text\n"
    "  --version          the version\n"
    "Exit codes: 0 done; 1 a scan failed or the list could not be written;\n"
    "2 a malformed command line.\n";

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

}  // namespace

Options parseArguments(const std::vector<std::string>& arguments) {
  Options options;
  const auto asked = std::find_if(arguments.begin(), arguments.end(), [](const std::string& name) {
    return name == "--help" || name == "-h" || name == "--version";
  });
  if (asked != arguments.end()) {
    options.request = *asked == "--version" ? Request::version : Request::help;
    return options;
  }
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& name = arguments[i];
    if (name == "--watch") {
      options.watch = true;
      continue;
    }
    if (name == "--resolve") {
      options.resolve = true;
      continue;
    }
    if (name != "--netstat" && name != "--tasklist" && name != "--repeat" && name != "--source" &&
        name != "--interval" && name != "--format" && name != "--search") {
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
      options.timed = true;
    } else if (name == "--interval") {
      options.intervalMs = wholeNumber(name, value, 1);
    } else if (name == "--format") {
      options.format = formatNamed(value);
    } else if (name == "--search") {
      options.search = value;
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
  if (options.watch && options.resolve) {
    throw std::invalid_argument("--watch and --resolve do not go together");
  }
  if (options.watch && options.repeat > 1) {
    throw std::invalid_argument("--watch and --repeat do not go together");
  }
  return options;
}

std::string_view usageText() {
  return kUsage;
}

std::string versionText() {
  return "velkin-scan " + velkinAppSpec()->version + "\n";
}

}  // namespace velkin::scan_tool
