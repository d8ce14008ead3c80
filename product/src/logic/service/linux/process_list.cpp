#include "product/src/logic/service/linux/process_list.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <stdexcept>

#include "product/src/logic/service/linux/file_handles.h"
#include "product/src/logic/service/linux/process_directory.h"

namespace velkin::linux_sockets {
namespace {

// The kernel marks the link of an executable that was replaced or removed after start.
constexpr std::string_view deletedMark = " (deleted)";

// The base name of the executable, or nothing when the link cannot be read (kernel threads,
// other users' processes without privileges, a process that has ended).
std::optional<std::string> executableName(int procFd, const std::string& pidText) {
  const std::string path = pidText + "/exe";
  char link[4096];
  const ssize_t length = ::readlinkat(procFd, path.c_str(), link, sizeof link);
  if (length <= 0 || static_cast<std::size_t>(length) >= sizeof link) return std::nullopt;
  std::string_view target(link, static_cast<std::size_t>(length));
  if (target.ends_with(deletedMark)) target.remove_suffix(deletedMark.size());
  const std::size_t slash = target.rfind('/');
  if (slash != std::string_view::npos) target.remove_prefix(slash + 1);
  if (target.empty()) return std::nullopt;
  return std::string(target);
}

// The kernel's command name (at most 15 bytes), or nothing when the process has ended.
std::optional<std::string> commandName(int procFd, const std::string& pidText) {
  std::string name;
  if (!readFileAt(procFd, (pidText + "/comm").c_str(), name)) return std::nullopt;
  if (!name.empty() && name.back() == '\n') name.pop_back();
  return name;
}

// Resident memory in KiB from the second field of statm (pages); 0 when it cannot be read.
std::uint64_t residentKibibytes(int procFd, const std::string& pidText, std::string& scratch) {
  if (!readFileAt(procFd, (pidText + "/statm").c_str(), scratch)) return 0;
  const std::size_t blank = scratch.find(' ');
  if (blank == std::string::npos) return 0;
  std::uint64_t pages = 0;
  const char* first = scratch.data() + blank + 1;
  std::from_chars(first, scratch.data() + scratch.size(), pages);
  static const auto pageKibibytes = static_cast<std::uint64_t>(::sysconf(_SC_PAGESIZE)) / 1024;
  return pages * pageKibibytes;
}

// 12345 -> "12,345", the grouping tasklist prints.
void appendGrouped(std::string& out, std::uint64_t value) {
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  const auto count = static_cast<std::size_t>(end - digits);
  for (std::size_t i = 0; i < count; ++i) {
    if (i > 0 && (count - i) % 3 == 0) out.push_back(',');
    out.push_back(digits[i]);
  }
}

}  // namespace

std::string csvSafeName(std::string_view name) {
  std::string safe(name);
  for (char& c : safe) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"') {
      c = '\'';
    } else if (byte < 0x20 || byte == 0x7F) {
      c = '?';
    }
  }
  return safe;
}

std::string processListLines(int procFd) {
  const DirectoryStream processes = openDirectoryAt(procFd, ".");
  if (!processes) {
    throw std::runtime_error(std::string("Cannot read the process list: ") + std::strerror(errno));
  }
  std::string out;
  std::string pidText;
  std::string scratch;
  while (const dirent* process = ::readdir(processes.get())) {
    if (!processIdFromName(process->d_name)) continue;
    pidText.assign(process->d_name);
    auto name = executableName(procFd, pidText);
    if (!name) name = commandName(procFd, pidText);
    if (!name) continue;  // ended while the list was read
    out.push_back('"');
    out.append(csvSafeName(*name));
    out.append("\",\"");
    out.append(pidText);
    out.append("\",\"Console\",\"1\",\"");
    appendGrouped(out, residentKibibytes(procFd, pidText, scratch));
    out.append(" K\"\r\n");
  }
  return out;
}

}  // namespace velkin::linux_sockets
