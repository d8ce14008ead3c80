#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/src/app/shell/open_failure_content.h"
#include "product/src/l10n/app_strings.h"
#include "product/src/logic/models/port_row.h"

namespace velkin {

// What the details view of a row shows, without any toolkit: the view binds to this.

// The fields of the view, in reading order.
enum class DetailField {
  name,
  pid,
  path,
  commandLine,
  user,
  started,
  parentPid,
  description,
  company,
  services,          // the services hosted in the process (Windows)
  unit,              // its systemd unit (Linux)
  container,         // the container that its socket lives in (Linux)
  networkNamespace,  // the network namespace of its socket, when not the system's own
  traffic,           // the bytes its TCP connections carried
};

// The most characters of one value that the view shows: a command line can be a megabyte long,
// which no one reads in a dialog and which a text view lays out only at great cost.
inline constexpr std::size_t kShownValueLength = 2000;

// One field: its label, and its value or why the value is absent. The value is shown as
// runtime::visibleText does.
struct DetailLine {
  DetailField field;
  std::string label;
  // The value as the view shows it: a longer one is cut to its first kShownValueLength
  // characters, and "…".
  std::string value;
  // False when `value` says why the value is absent: nothing to copy then.
  bool known = false;
  // The name of the field's copy button (for a known value).
  std::string copyName;
  // What the copy button copies: the whole value, with the same escapes as shown, so that what
  // is pasted is what was read (a line break in a command line would run a command in a shell).
  std::string copyValue{};
  // For a value that was cut: how long it is, and that the copy button copies all of it.
  std::string shortenedNote{};

  friend bool operator==(const DetailLine&, const DetailLine&) = default;
};

struct ProcessDetailsContent {
  std::string title;
  std::vector<DetailLine> lines;
  std::string portsHeading;
  // Every socket the process holds in the scan (processSocketLines).
  std::vector<std::string> ports;
  std::string copyPortsName;
  // The other processes that hold the row's socket, each as its name and PID; none for most.
  std::string holdersHeading;
  std::vector<std::string> holders;
  // Windows' System process (PID 4): its ports belong to the system's own services, and
  // stopping the service is the way to free one.
  std::optional<std::string> note;
  // For a relay: that it only passes the port on, and what holds the port behind it
  // (relayNote); and the command that stops the container behind it, under its heading.
  std::optional<std::string> relayNote;
  std::optional<std::string> relayCommand;
  std::string relayCommandHeading;
  std::string copyCommandName;
  // The path that "Open file location" shows; the entry is offered only with it.
  std::optional<std::string> fileLocation;
  std::string openFileLocation;
};

// What the services of a process are on the system the rows describe: the services hosted in it
// (Windows), or its systemd unit (Linux).
enum class ServiceKind { hostedServices, systemdUnit };

#ifdef _WIN32
inline constexpr ServiceKind kThisSystemServices = ServiceKind::hostedServices;
#else
inline constexpr ServiceKind kThisSystemServices = ServiceKind::systemdUnit;
#endif

// A moment as this computer's clock shows it (local time, broken down).
using LocalTime = std::function<std::tm(std::chrono::system_clock::time_point)>;
std::tm systemLocalTime(std::chrono::system_clock::time_point time);

// The details of `row`'s process; `scan` is every row of the scan it came from, whatever the
// search and the switch show. Every field is listed for a process that is known or cannot be
// seen, with its value or why it is absent: the path's own reason, "not visible to you" for a
// process of another user, else "unknown"; the description, company and services only when
// known; the container and the network namespace of a socket that lives in another one. A socket
// that no process holds has only its name. A process that cannot be seen, or no process, holds
// only the row's own port as far as anyone can tell. A relay says what it passes the port on to.
ProcessDetailsContent buildProcessDetails(const PortRow& row, const std::vector<PortRow>& scan,
                                          const AppStrings& strings,
                                          ServiceKind services = kThisSystemServices,
                                          const LocalTime& localTime = systemLocalTime);

// Every socket that `row`'s process holds in `scan`, whether its row names that process or another
// holder, in the scan's order, each as its row's subtitle (protocol, local and remote address,
// state), so that a listener and a connection on the same port read apart; a socket of the IPv6
// unspecified address says whether it takes IPv4 too, where the system says. A process that
// cannot be seen, or no process, holds only the row's own socket as far as anyone can tell; so
// does a process that the scan no longer lists.
std::vector<std::string> processSocketLines(const PortRow& row, const std::vector<PortRow>& scan,
                                            const AppStrings& strings);

// The sockets that any of the processes `pids` holds in `scan`, but none that one of `except`
// holds too, each as its row's subtitle (with `strings`, as processSocketLines writes them): the
// first `limit`, and how many there are in all.
// Only the lines shown are made, so that a process with many thousand sockets costs little.
struct SocketLines {
  std::vector<std::string> lines;
  std::size_t total = 0;
};
SocketLines socketLinesOf(const std::vector<std::int64_t>& pids, const std::vector<PortRow>& scan,
                          std::size_t limit, const std::vector<std::int64_t>& except = {},
                          const AppStrings* strings = nullptr);

// A process that holds a socket as a list names it: its name (or "PID " and the number), and its
// PID in parentheses.
std::string holderLine(const SocketHolder& holder);

// The path that "Open file location" shows for `row`: its executable's, when known, with its own
// bytes (not as the view shows it), so that it names that very file.
std::optional<std::string> fileLocationOf(const PortRow& row);

// When no file manager showed the file at `path`: what the window says, with the path to copy as
// the view shows it and the system's words (`reason`).
orvane::OpenFailureContent fileLocationNotOpened(std::string_view path, std::string_view reason,
                                                 const AppStrings& strings);

}  // namespace velkin
