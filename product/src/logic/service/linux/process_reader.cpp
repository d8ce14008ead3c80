#include "product/src/logic/service/linux/process_reader.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <vector>

#include "product/src/logic/service/linux/file_handles.h"

namespace velkin::linux_sockets {
namespace {

// The kernel marks the link of an executable that was replaced or removed after start.
constexpr std::string_view kDeletedMark = " (deleted)";

// Reads one of a process's own files (stat, status, cmdline, cgroup, comm) into `text`. The
// kernel gives each of them whole, up to the size asked, so a read that does not fill the buffer
// has reached the end, and the usual last read that returns nothing is spared: four system calls
// a process. A file that does fill it is read on. False when the file cannot be read.
bool readProcessFile(int processFd, const char* name, std::string& text) {
  const UniqueFd fd{::openat(processFd, name, O_RDONLY | O_CLOEXEC)};
  if (!fd.valid()) return false;
  text.clear();
  std::array<char, 4096> buffer;
  for (;;) {
    const ssize_t got = ::read(fd.get(), buffer.data(), buffer.size());
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return false;
    text.append(buffer.data(), static_cast<std::size_t>(got));
    if (static_cast<std::size_t>(got) < buffer.size()) return true;
  }
}

template <typename Number>
std::optional<Number> parseNumber(std::string_view text) {
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// The fields of a stat line after the command name, which may hold blanks and parentheses of
// its own: field 3 (the state) comes first.
std::vector<std::string_view> statFieldsAfterName(std::string_view stat) {
  std::vector<std::string_view> fields;
  const std::size_t nameEnd = stat.rfind(')');
  if (nameEnd == std::string_view::npos) return fields;
  std::string_view rest = stat.substr(nameEnd + 1);
  while (!rest.empty()) {
    const std::size_t start = rest.find_first_not_of(" \n");
    if (start == std::string_view::npos) break;
    rest.remove_prefix(start);
    const std::size_t end = std::min(rest.find_first_of(" \n"), rest.size());
    fields.push_back(rest.substr(0, end));
    rest.remove_prefix(end);
  }
  return fields;
}

// The stat file at `path` below `directoryFd` (the process's directory, or the process file
// system's root); `stat` is a buffer to read into.
std::optional<ProcessStat> readStat(int directoryFd, const char* path, std::string& stat) {
  if (!readProcessFile(directoryFd, path, stat)) return std::nullopt;
  const std::vector<std::string_view> fields = statFieldsAfterName(stat);
  // Field 3 is the state, 4 the parent's PID, 9 the flags, 22 the start time.
  constexpr std::size_t kStateField = 0, kParentField = 4 - 3, kFlagsField = 9 - 3,
                        kStartField = 22 - 3;
  if (fields.size() <= kStartField || fields[kStateField].empty()) return std::nullopt;
  const auto parent = parseNumber<std::int64_t>(fields[kParentField]);
  const auto flags = parseNumber<std::uint64_t>(fields[kFlagsField]);
  const auto start = parseNumber<std::uint64_t>(fields[kStartField]);
  if (!parent || !flags || !start) return std::nullopt;
  constexpr std::uint64_t kKernelThreadFlag = 0x00200000;  // PF_KTHREAD
  const std::size_t nameStart = stat.find('(');
  const std::size_t nameEnd = stat.rfind(')');
  return ProcessStat{.commandName = nameStart < nameEnd
                                        ? stat.substr(nameStart + 1, nameEnd - nameStart - 1)
                                        : std::string(),
                     .state = fields[kStateField][0],
                     .parentPid = *parent,
                     .startTicks = *start,
                     .kernelThread = (*flags & kKernelThreadFlag) != 0};
}

struct Executable {
  std::optional<std::string> path;
  PathGap gap = PathGap::unknown;
};

Executable readExecutable(int processFd) {
  std::array<char, 4096> link;
  const ssize_t length = ::readlinkat(processFd, "exe", link.data(), link.size());
  if (length <= 0 || static_cast<std::size_t>(length) >= link.size()) {
    // Another user's process: only root may follow the link. A kernel thread has none.
    return {std::nullopt,
            length < 0 && errno == EACCES ? PathGap::needsAdministrator : PathGap::unknown};
  }
  return {std::string(link.data(), static_cast<std::size_t>(length)), PathGap::unknown};
}

// The base name of a path, without the mark of a replaced file.
std::string_view baseName(std::string_view path) {
  if (path.ends_with(kDeletedMark)) path.remove_suffix(kDeletedMark.size());
  const std::size_t slash = path.rfind('/');
  if (slash != std::string_view::npos) path.remove_prefix(slash + 1);
  return path;
}

// The kernel's command name (at most 15 bytes), or nothing when the process has ended.
std::optional<std::string> commandName(int processFd) {
  std::string name;
  if (!readProcessFile(processFd, "comm", name)) return std::nullopt;
  if (!name.empty() && name.back() == '\n') name.pop_back();
  return name;
}

// The arguments as the kernel keeps them, each ended by a NUL; empty for a kernel thread or a
// process that has ended. Nothing when the file cannot be read.
std::optional<std::string> readArguments(int processFd) {
  std::string text;
  if (!readProcessFile(processFd, "cmdline", text)) return std::nullopt;
  return text;
}

// The arguments joined by blanks; nothing when there are none.
std::optional<std::string> commandLineOf(std::string text) {
  while (!text.empty() && text.back() == '\0') text.pop_back();
  if (text.empty()) return std::nullopt;
  for (char& c : text) {
    if (c == '\0') c = ' ';
  }
  return text;
}

// The effective user ID from a status file's "Uid:" line (real, effective, saved, file system).
std::optional<std::uint32_t> effectiveUidInStatus(std::string_view status) {
  constexpr std::string_view kKey = "\nUid:";
  const std::size_t at = status.find(kKey);
  if (at == std::string_view::npos) return std::nullopt;
  std::string_view rest = status.substr(at + kKey.size());
  rest = rest.substr(0, rest.find('\n'));
  for (int field = 0; field < 2; ++field) {
    const std::size_t start = rest.find_first_not_of(" \t");
    if (start == std::string_view::npos) return std::nullopt;
    rest.remove_prefix(start);
    const std::size_t end = std::min(rest.find_first_of(" \t"), rest.size());
    if (field == 1) return parseNumber<std::uint32_t>(rest.substr(0, end));
    rest.remove_prefix(end);
  }
  return std::nullopt;
}

// The last part of a cgroup path that names a service or a scope.
std::optional<std::string> unitInPath(std::string_view path) {
  while (!path.empty()) {
    const std::size_t slash = path.rfind('/');
    const std::string_view part = path.substr(slash == std::string_view::npos ? 0 : slash + 1);
    for (const std::string_view suffix :
         {std::string_view(".service"), std::string_view(".scope")}) {
      if (part.size() > suffix.size() && part.ends_with(suffix)) return std::string(part);
    }
    if (slash == std::string_view::npos) break;
    path = path.substr(0, slash);
  }
  return std::nullopt;
}

// The effective user ID of the process whose directory is `processFd`. The directory belongs to
// it, unless the process is not dumpable (it changed its user, say), when it belongs to root: only
// then is the slower status file needed.
std::optional<std::uint32_t> effectiveUid(int processFd, std::string& text) {
  struct stat directory {};
  if (::fstat(processFd, &directory) == 0 && directory.st_uid != 0) return directory.st_uid;
  if (!readProcessFile(processFd, "status", text)) return std::nullopt;
  return effectiveUidInStatus(text);
}

UniqueFd openProcess(int procFd, std::int64_t pid) {
  return UniqueFd{::openat(procFd, std::to_string(pid).c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC)};
}

// The device and inode of the file that `path` below `directoryFd` leads to.
std::optional<std::string> fileMarkAt(int directoryFd, const char* path) {
  struct stat file {};
  if (::fstatat(directoryFd, path, &file, 0) != 0) return std::nullopt;
  return std::to_string(file.st_dev) + ":" + std::to_string(file.st_ino);
}

}  // namespace

std::shared_ptr<const std::string> UserNames::nameOf(std::uint32_t uid) {
  auto [entry, added] = names_.try_emplace(uid);
  if (!added) return entry->second;
  passwd record{};
  passwd* found = nullptr;
  std::vector<char> buffer(16 * 1024);
  std::string name;
  if (::getpwuid_r(uid, &record, buffer.data(), buffer.size(), &found) == 0 && found &&
      found->pw_name && *found->pw_name) {
    name = found->pw_name;
  } else {
    name = std::to_string(uid);
  }
  entry->second = std::make_shared<const std::string>(std::move(name));
  return entry->second;
}

void UserNames::addFrom(const UserNames& other) {
  names_.insert(other.names_.begin(), other.names_.end());
}

BootClock BootClock::read(int procFd) {
  BootClock clock;
  if (const long ticks = ::sysconf(_SC_CLK_TCK); ticks > 0) clock.ticksPerSecond = ticks;
  std::string stat;
  if (!readFileAt(procFd, "stat", stat)) return clock;
  constexpr std::string_view kKey = "btime ";
  std::size_t at = stat.starts_with(kKey) ? 0 : stat.find("\nbtime ");
  if (at == std::string::npos) return clock;
  at = stat.find(' ', at + 1) + 1;
  const std::size_t end = std::min(stat.find('\n', at), stat.size());
  if (const auto seconds = parseNumber<std::int64_t>(std::string_view(stat).substr(at, end - at))) {
    clock.bootTime = std::chrono::system_clock::time_point(std::chrono::seconds(*seconds));
  }
  return clock;
}

std::optional<ProcessStat> processStatOf(int procFd, std::int64_t pid) {
  // One lookup of "<pid>/stat": a scan reads the stat of every process that holds a socket.
  const std::string path = std::to_string(pid) + "/stat";
  std::string text;
  return readStat(procFd, path.c_str(), text);
}

std::optional<std::string> programMarkOf(int procFd, std::int64_t pid) {
  return fileMarkAt(procFd, (std::to_string(pid) + "/exe").c_str());
}

std::string processNameOf(std::string_view commandName, std::string_view arguments) {
  if (commandName.size() < kCommandNameLength) return std::string(commandName);
  const std::string_view first = arguments.substr(0, arguments.find('\0'));
  const std::string_view program = baseName(first);
  if (program.size() > commandName.size() && program.starts_with(commandName)) {
    return std::string(program);
  }
  return std::string(commandName);
}

std::optional<ProcessRecord> readProcessRecord(int procFd, std::int64_t pid, const BootClock& clock,
                                               UserNames& users, bool withDetails) {
  // Every file is opened below the process's own directory, looked up once.
  const UniqueFd process = openProcess(procFd, pid);
  if (!process.valid()) return std::nullopt;  // ended
  // Before the stat, so that a program started in its place after it is seen as another one.
  Executable executable = readExecutable(process.get());
  std::optional<std::string> programMark;
  if (withDetails && executable.path) programMark = fileMarkAt(process.get(), "exe");
  std::string text;  // one buffer for every small file
  const std::optional<ProcessStat> stat = readStat(process.get(), "stat", text);
  std::optional<std::string> command = stat ? std::optional(stat->commandName) : std::nullopt;
  if (!command) command = commandName(process.get());
  // The name is the process's own; the kernel keeps 15 bytes of it, the first argument may
  // say the rest.
  std::optional<std::string> arguments;
  if (withDetails || (command && command->size() >= kCommandNameLength)) {
    arguments = readArguments(process.get());
  }
  std::optional<std::string> name;
  if (command) {
    name = processNameOf(*command, arguments.value_or(std::string()));
  } else if (executable.path && !baseName(*executable.path).empty()) {
    name = std::string(baseName(*executable.path));
  }
  if (!name) return std::nullopt;  // ended
  ProcessRecord record{.name = std::make_shared<const std::string>(std::move(*name))};
  if (stat) {
    record.startTicks = stat->startTicks;
    record.commandName = stat->commandName;
  }
  if (!withDetails) return record;

  ProcessDetails details;
  details.programMark = std::move(programMark);
  if (stat) {
    details.startMark = stat->startTicks;
    details.parentPid = stat->parentPid;
    if (clock.bootTime) {
      details.startTime =
          *clock.bootTime +
          std::chrono::duration_cast<std::chrono::system_clock::duration>(
              std::chrono::duration<double>(static_cast<double>(stat->startTicks) /
                                            static_cast<double>(clock.ticksPerSecond)));
    }
  }
  details.path = std::move(executable.path);
  details.pathGap = executable.gap;
  if (arguments) details.commandLine = commandLineOf(std::move(*arguments));
  if (const auto uid = effectiveUid(process.get(), text)) details.user = *users.nameOf(*uid);
  if (readProcessFile(process.get(), "cgroup", text)) {
    if (auto unit = systemdUnitOf(text)) details.services.push_back(std::move(*unit));
  }
  record.details = std::make_shared<const ProcessDetails>(std::move(details));
  return record;
}

std::optional<std::string> systemdUnitOf(std::string_view cgroupText) {
  // Each line: "hierarchy-ID:controllers:path". The unified hierarchy is "0::"; cgroup v1 keeps
  // systemd's tree under "name=systemd". A hybrid system has both, with the unified one empty.
  std::string_view unified, systemdV1;
  while (!cgroupText.empty()) {
    const std::size_t end = std::min(cgroupText.find('\n'), cgroupText.size());
    const std::string_view line = cgroupText.substr(0, end);
    cgroupText.remove_prefix(std::min(end + 1, cgroupText.size()));
    const std::size_t first = line.find(':');
    const std::size_t second = first == std::string_view::npos ? first : line.find(':', first + 1);
    if (second == std::string_view::npos) continue;
    const std::string_view controllers = line.substr(first + 1, second - first - 1);
    const std::string_view path = line.substr(second + 1);
    if (line.substr(0, first) == "0" && controllers.empty()) unified = path;
    if (controllers == "name=systemd") systemdV1 = path;
  }
  if (auto unit = unitInPath(unified)) return unit;
  return unitInPath(systemdV1);
}

}  // namespace velkin::linux_sockets
