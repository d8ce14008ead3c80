#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What WSL's programs print, as Windows runs them: wsl.exe's own list of distributions, and what
// the Linux programs inside a distribution say of its listeners and processes.
namespace velkin::relays {

// The distributions that `wsl.exe -l -q --running` lists, one a line, in its order. wsl.exe
// writes UTF-16LE (with or without a byte-order mark), or UTF-8 when WSL_UTF8 is set, which a
// text without NUL bytes is taken for; a line is trimmed, an empty one passed over.
std::vector<std::string> parseWslDistributions(std::string_view output);

// A process that holds a listener, as ss names it: its command name and PID.
struct ListenerProcess {
  std::string name;
  std::int64_t pid = 0;

  friend bool operator==(const ListenerProcess&, const ListenerProcess&) = default;
};

// A listening socket inside a distribution, as `ss -tlnpH` lists it.
struct LinuxListener {
  std::string protocol;      // "TCP", or "UDP" for a line of ss's "udp"
  std::string localAddress;  // as ss prints it: "0.0.0.0:80", "[::]:80", "*:80", "127.0.0.53%lo:53"
  std::uint16_t port = 0;
  // The processes that hold it, the first as ss lists it first; none when ss may not see them.
  std::vector<ListenerProcess> processes{};

  friend bool operator==(const LinuxListener&, const LinuxListener&) = default;
};

// The listeners of `ss -tlnpH` (no heading; a first column of "tcp" or "udp", as with -u, is
// read too): state, queues, local and peer address, then the processes as
// users:(("nginx",pid=812,fd=6),…). Lines of another shape are passed over.
std::vector<LinuxListener> parseSsListeners(std::string_view output);

// What one line of /proc/PID/stat says of the process, for telling it apart from a later one of
// the same PID: its command name and the clock tick it started at (field 22).
struct LinuxProcessStat {
  std::int64_t pid = 0;
  std::string commandName;
  std::uint64_t startTicks = 0;
  char state = '?';  // 'R', 'S', …; 'Z' once it has ended and waits to be reaped

  friend bool operator==(const LinuxProcessStat&, const LinuxProcessStat&) = default;
};

// Each stat line of `output` (`cat /proc/P1/stat /proc/P2/stat …` prints one a file); a line of
// another shape is passed over. The command name, which may hold blanks and parentheses, lies
// between the first "(" and the last ")".
std::vector<LinuxProcessStat> parseProcStats(std::string_view output);

}  // namespace velkin::relays
