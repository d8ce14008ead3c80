#include "tools/velkin_scan/free_port_command.h"

#include <algorithm>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "product/src/logic/service/platform_port_scan_source.h"
#include "product/src/logic/service/velkin_service.h"
#include "runtime/async/run_loop.h"
#include "runtime/text/visible_text.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace velkin::scan_tool {
namespace {

constexpr const char* kUsage =
    "usage: velkin-scan --free PORT [--force] [--yes]\n"
    "  Ends every process that holds a socket on PORT (1 to 65535), TCP and UDP, so that the\n"
    "  port is free; each one only while it is still the process that was listed.\n"
    "  Exit code 0 when the port is free, 1 when it is not, 2 for a malformed command line.\n"
    "  --force  end them at once, instead of asking them to end\n"
    "  --yes    do not ask first\n";

struct FreeOptions {
  std::int64_t port = 0;
  bool force = false;
  bool yes = false;
};

FreeOptions parseFreeArguments(const std::vector<std::string>& arguments) {
  FreeOptions options;
  bool portGiven = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& name = arguments[i];
    if (name == "--force") {
      options.force = true;
    } else if (name == "--yes") {
      options.yes = true;
    } else if (name == "--free" && !portGiven) {
      if (i + 1 == arguments.size()) throw std::invalid_argument("--free needs a port");
      const std::string& value = arguments[++i];
      const bool digits =
          !value.empty() && value.size() <= 5 &&
          std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; });
      options.port = digits ? std::stoll(value) : 0;
      if (options.port < 1 || options.port > 65535) {
        throw std::invalid_argument("--free needs a port from 1 to 65535, not " + value);
      }
      portGiven = true;
    } else {
      throw std::invalid_argument("unknown argument for --free: " + name);
    }
  }
  return options;
}

std::string processText(const SocketHolder& holder) {
  std::string text = (holder.name ? runtime::visibleText(*holder.name) : std::string("?")) + " (" +
                     std::to_string(holder.pid) + ")";
  if (holder.details && holder.details->path) {
    text += " " + runtime::visibleText(*holder.details->path);
  }
  return text;
}

EndTarget targetOf(const SocketHolder& holder) {
  const ProcessDetails* details = holder.details.get();
  return {.pid = holder.pid,
          .startMark = details ? details->startMark : std::nullopt,
          .name = holder.name ? *holder.name : std::string(),
          .programMark = details ? details->programMark : std::nullopt};
}

// Who holds the port: the processes that may be ended and those that may not, each once, and
// the users of the sockets whose process cannot be seen.
struct PortHolders {
  std::vector<SocketHolder> endable;
  std::vector<SocketHolder> kept;
  std::vector<std::string> unseenUsers;
  std::vector<std::string> sockets;  // the copy lines of every socket on the port
  std::size_t waiting = 0;           // closed connections waiting out their time
};

PortHolders holdersOf(const std::vector<PortRow>& rows, std::int64_t port, const EndRules& rules) {
  PortHolders holders;
  std::map<std::int64_t, bool> seen;
  for (const PortRow& row : rows) {
    if (row.port() != port) continue;
    holders.sockets.push_back(row.copyText());
    if (row.ownerStatus() == OwnerStatus::noProcess) {
      ++holders.waiting;
      continue;
    }
    if (row.ownerStatus() == OwnerStatus::notVisible) {
      const std::string user = row.details() && row.details()->user
                                   ? runtime::visibleText(*row.details()->user)
                                   : std::string("another user");
      if (std::find(holders.unseenUsers.begin(), holders.unseenUsers.end(), user) ==
          holders.unseenUsers.end()) {
        holders.unseenUsers.push_back(user);
      }
      continue;
    }
    const RowHolders split = rowHolders(row, rules);
    for (const SocketHolder& holder : split.endable) {
      if (seen.try_emplace(holder.pid, true).second) holders.endable.push_back(holder);
    }
    for (const SocketHolder& holder : split.kept) {
      if (seen.try_emplace(holder.pid, false).second) holders.kept.push_back(holder);
    }
  }
  return holders;
}

bool confirmed(std::istream* answers, std::ostream& out, std::size_t count) {
  out << (count == 1 ? "End this process? [y/N] " : "End these processes? [y/N] ") << std::flush;
  std::string answer;
  if (!std::getline(*answers, answer)) return false;
  return answer == "y" || answer == "Y" || answer == "yes" || answer == "Yes";
}

std::string nameOf(const std::vector<SocketHolder>& holders, std::int64_t pid) {
  for (const SocketHolder& holder : holders) {
    if (holder.pid == pid) return processText(holder);
  }
  return std::to_string(pid);
}

}  // namespace

bool asksToFreePort(const std::vector<std::string>& arguments) {
  return std::find(arguments.begin(), arguments.end(), "--free") != arguments.end();
}

FreePortSystem thisSystem() {
#ifdef _WIN32
  EndRules rules{.ownPid = static_cast<std::int64_t>(::GetCurrentProcessId()), .windows = true};
#else
  EndRules rules{.ownPid = static_cast<std::int64_t>(::getpid()), .windows = false};
#endif
  for (const EndTarget& ancestor : thisProgramsAncestors()) {
    rules.ancestors.push_back({ancestor.pid, ancestor.startMark});
  }
  return {.source = platformPortScanSource(), .ender = platformProcessEnder(), .rules = rules};
}

int runFreePortCommand(const std::vector<std::string>& arguments, std::ostream& out,
                       std::ostream& err, std::istream* answers, const FreePortSystem& system) {
  FreeOptions options;
  try {
    options = parseFreeArguments(arguments);
  } catch (const std::invalid_argument& invalid) {
    err << "velkin-scan: " << invalid.what() << "\n" << kUsage;
    return 2;
  }
  if (!options.yes && !answers) {
    err << "velkin-scan: --free asks before it ends anything, and there is no terminal to ask: "
           "add --yes\n";
    return 2;
  }
  const std::string port = std::to_string(options.port);
  runtime::RunLoop loop;
  const VelkinService service(system.source);
  std::vector<PortRow> rows;
  try {
    rows = loop.wait(service.load());
  } catch (const std::exception& failure) {
    err << "velkin-scan: " << runtime::visibleText(failure.what()) << "\n";
    return 1;
  }
  const PortHolders holders = holdersOf(rows, options.port, system.rules);
  for (const SocketHolder& kept : holders.kept) {
    out << processText(kept) << " cannot be ended and keeps port " << port << " open.\n";
  }
  for (const std::string& user : holders.unseenUsers) {
    out << "A process of " << user << " that is not visible to you holds port " << port
        << ": sudo velkin-scan --free " << port << "\n";
  }
  if (holders.endable.empty()) {
    if (!holders.kept.empty() || !holders.unseenUsers.empty()) return 1;
    if (holders.waiting > 0) {
      out << "Port " << port << " is held only by closed connections waiting out their time; "
          << "the system frees it within a few minutes.\n";
      return 1;
    }
    out << "Port " << port << " is not used by any program.\n";
    return 0;
  }

  out << "Sockets on port " << port << ":\n";
  for (const std::string& socket : holders.sockets) out << "  " << socket << "\n";
  out << (options.force ? "Ends at once:\n" : "Ends:\n");
  for (const SocketHolder& holder : holders.endable) out << "  " << processText(holder) << "\n";
  if (!options.yes && !confirmed(answers, out, holders.endable.size())) {
    out << "Nothing was ended.\n";
    return 1;
  }

  EndRequest request{.manner = options.force ? EndManner::force : EndManner::ask};
  for (const SocketHolder& holder : holders.endable) request.targets.push_back(targetOf(holder));
  EndReport report;
  try {
    report = loop.wait(system.ender->end(std::move(request)));
  } catch (const std::exception& failure) {
    err << "velkin-scan: " << runtime::visibleText(failure.what()) << "\n";
    return 1;
  }
  const std::string first = report.about.empty() ? processText(holders.endable.front())
                                                 : nameOf(holders.endable, report.about.front());
  switch (report.outcome) {
    case EndOutcome::ended:
      for (const std::int64_t pid : report.about)
        out << "Ended " << nameOf(holders.endable, pid) << "\n";
      break;
    case EndOutcome::alreadyGone:
      out << first << " had already ended. Nothing was ended.\n";
      break;
    case EndOutcome::replaced:
      out << "The PID " << (report.about.empty() ? 0 : report.about.front())
          << " now belongs to another program. Nothing was ended.\n";
      return 1;
    case EndOutcome::stillRunning:
      out << first << " is still running: --force ends it at once.\n";
      return 1;
    case EndOutcome::notAllowed: {
      out << "Not allowed to end " << first << ". As its user or an administrator: ";
      out << (system.rules.windows
                  ? "velkin-scan --free " + port + " from an administrator's prompt\n"
                  : "sudo velkin-scan --free " + port + "\n");
      return 1;
    }
    case EndOutcome::failed:
      out << "Could not end " << first << ": " << runtime::visibleText(report.systemText) << "\n";
      return 1;
  }

  // Only a scan says whether the port is free now.
  try {
    rows = loop.wait(service.load());
  } catch (const std::exception& failure) {
    err << "velkin-scan: " << runtime::visibleText(failure.what()) << "\n";
    return 1;
  }
  const PortHolders after = holdersOf(rows, options.port, system.rules);
  if (after.endable.empty() && after.kept.empty() && after.unseenUsers.empty()) {
    out << "Port " << port << " is free now.\n";
    if (after.waiting > 0) {
      out << "Closed connections still wait out their time on it; a program that binds it "
             "without SO_REUSEADDR has to wait for them.\n";
    }
    return 0;
  }
  out << "Port " << port << " is still held:\n";
  for (const std::string& socket : after.sockets) out << "  " << socket << "\n";
  return 1;
}

}  // namespace velkin::scan_tool
