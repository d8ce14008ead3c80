#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "product/src/logic/models/process_details.h"

// What the process file system tells about one process: its name, and the details that say
// which program it is. Synchronous reads of a few small files per process.
namespace velkin::linux_sockets {

// One process: its name and details, and its start time in clock ticks after boot, which with
// the PID tells it apart from a later process that got the same PID.
struct ProcessRecord {
  // Its own name, byte for byte (processNameOf); the base name of its executable when the
  // system gives no other.
  std::shared_ptr<const std::string> name;
  std::shared_ptr<const ProcessDetails> details{};
  std::uint64_t startTicks = 0;
  // The kernel's command name when the record was read: a process that starts another program in
  // its place keeps its PID and start, but mostly not this name.
  std::string commandName{};
};

// The user names of user IDs, each looked up once; a user without a name is shown by its number.
class UserNames {
 public:
  std::shared_ptr<const std::string> nameOf(std::uint32_t uid);
  // Takes the names `other` looked up that this one has not.
  void addFrom(const UserNames& other);

 private:
  std::unordered_map<std::uint32_t, std::shared_ptr<const std::string>> names_;
};

// When the machine started, for turning start ticks into times; read once per pass from
// "<proc>/stat". Without it, start times are absent.
struct BootClock {
  std::optional<std::chrono::system_clock::time_point> bootTime;
  long ticksPerSecond = 100;

  static BootClock read(int procFd);
};

// What the stat file of a process says of it.
struct ProcessStat {
  std::string commandName;  // the kernel's name for it, at most 15 bytes
  char state = '?';         // 'R', 'S', ...; 'Z' once it has ended but is not yet reaped
  std::int64_t parentPid = 0;
  std::uint64_t startTicks = 0;
  // The kernel's own threads have no program of their own and cannot be ended.
  bool kernelThread = false;
};

// The stat of process `pid`; nothing when it has ended and is gone.
std::optional<ProcessStat> processStatOf(int procFd, std::int64_t pid);

// The mark of the program that process `pid` runs (ProcessDetails::programMark): the device and
// inode of the file its "exe" link leads to. Nothing when the link cannot be followed (a kernel
// thread, a process that has ended, another user's process without privileges).
std::optional<std::string> programMarkOf(int procFd, std::int64_t pid);

// The kernel keeps this many bytes of a process's name, and cuts a longer one there.
inline constexpr std::size_t kCommandNameLength = 15;

// The name of a process as the system and its own tools show it: the kernel's command name
// (the file name it was started as, or the name it gave itself), completed from the base name of
// its first argument when the kernel cut it at 15 bytes and that argument goes on from it.
std::string processNameOf(std::string_view commandName, std::string_view arguments);

// Everything about process `pid`: its name, executable path, command line, user, start time,
// parent and systemd unit; only its name without `withDetails`. Nothing when the process has
// ended; a detail that cannot be read is absent.
std::optional<ProcessRecord> readProcessRecord(int procFd, std::int64_t pid, const BootClock& clock,
                                               UserNames& users, bool withDetails = true);

// The systemd unit of a process from the text of its cgroup file: the last part of its cgroup
// path that names a service or a scope ("0::/system.slice/nginx.service" gives "nginx.service");
// nothing when the path names neither. The unified hierarchy's line counts first, then systemd's
// own hierarchy of cgroup v1.
std::optional<std::string> systemdUnitOf(std::string_view cgroupText);

}  // namespace velkin::linux_sockets
