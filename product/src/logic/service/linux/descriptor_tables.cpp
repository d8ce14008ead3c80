#include "product/src/logic/service/linux/descriptor_tables.h"

#include <dirent.h>
#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstring>
#include <string>
#include <string_view>

namespace velkin::linux_sockets {
namespace {

// Lists the entries of the directory open as `fd`, calling `each` with every name but "." and
// "..". One buffer for a table of a few thousand descriptors: the system call, not the copy, is
// what costs.
template <typename Each>
bool listDirectory(int fd, const Each& each) {
  alignas(dirent64) std::array<char, 32 * 1024> buffer;
  for (;;) {
    const ssize_t got = ::getdents64(fd, buffer.data(), buffer.size());
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return false;
    if (got == 0) return true;
    for (ssize_t offset = 0; offset < got;) {
      dirent64 entry;
      std::memcpy(&entry, buffer.data() + offset, offsetof(dirent64, d_name));
      const char* name = buffer.data() + offset + offsetof(dirent64, d_name);
      offset += entry.d_reclen;
      if (name[0] == '.') continue;
      each(std::string_view(name));
    }
  }
}

// A process that has ended is not there; any other failure leaves its descriptors unknown.
TableAccess accessAfterFailure() {
  return errno == ENOENT || errno == ESRCH ? TableAccess::gone : TableAccess::refused;
}

// A decimal number, whole.
template <typename Number>
std::optional<Number> decimal(std::string_view text) {
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
    return std::nullopt;
  }
  return value;
}

}  // namespace

std::optional<std::uint64_t> socketInodeOfLink(std::string_view link) {
  constexpr std::string_view kPrefix = "socket:[";
  if (link.size() <= kPrefix.size() + 1 || !link.starts_with(kPrefix) || link.back() != ']') {
    return std::nullopt;
  }
  const std::string_view digits = link.substr(kPrefix.size(), link.size() - kPrefix.size() - 1);
  if (digits.size() > 19 || digits.find_first_not_of("0123456789") != std::string_view::npos) {
    return std::nullopt;
  }
  return decimal<std::uint64_t>(digits);
}

TableAccess openDescriptors(int procFd, std::int64_t pid, DescriptorTable& table) {
  char path[32];
  const auto end = std::to_chars(path, path + sizeof path - 4, pid).ptr;
  std::memcpy(end, "/fd", 4);
  table.directory = UniqueFd{::openat(procFd, path, O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
  table.descriptors.clear();
  return table.directory.valid() ? TableAccess::read : accessAfterFailure();
}

TableAccess listDescriptors(DescriptorTable& table) {
  table.descriptors.clear();
  const bool listed = listDirectory(table.directory.get(), [&table](std::string_view name) {
    if (const auto descriptor = decimal<int>(name)) table.descriptors.push_back(*descriptor);
  });
  return listed ? TableAccess::read : accessAfterFailure();
}

std::optional<std::size_t> descriptorCount(const DescriptorTable& table) {
  struct stat directory {};
  if (::fstat(table.directory.get(), &directory) != 0 || directory.st_size <= 0) {
    return std::nullopt;
  }
  return static_cast<std::size_t>(directory.st_size);
}

bool isProcessFileSystem(int procFd) {
  struct statfs system {};
  return ::fstatfs(procFd, &system) == 0 && system.f_type == PROC_SUPER_MAGIC;
}

TableAccess readSocketInodesFrom(int procFd, std::int64_t pid, int first, int end,
                                 std::vector<std::uint64_t>& inodes) {
  DescriptorTable table;
  if (const TableAccess access = openDescriptors(procFd, pid, table); access != TableAccess::read) {
    return access;
  }
  // The table's position is the descriptor number after "." and "..".
  if (::lseek(table.directory.get(), static_cast<off_t>(first) + 2, SEEK_SET) < 0) {
    return accessAfterFailure();
  }
  alignas(dirent64) std::array<char, 16 * 1024> buffer;
  std::vector<int> descriptors;
  TableAccess access = TableAccess::read;
  // Every entry listed costs the kernel a lookup: ask for about as many as the share has left.
  constexpr std::size_t kEntrySize = 32;
  int next = first;
  for (bool done = false; !done;) {
    const std::size_t wanted =
        end == INT32_MAX
            ? buffer.size()
            : std::clamp<std::size_t>(static_cast<std::size_t>(end - next) * kEntrySize, 512,
                                      buffer.size());
    const ssize_t got = ::getdents64(table.directory.get(), buffer.data(), wanted);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return accessAfterFailure();
    if (got == 0) break;
    descriptors.clear();
    for (ssize_t offset = 0; offset < got;) {
      dirent64 entry;
      std::memcpy(&entry, buffer.data() + offset, offsetof(dirent64, d_name));
      const char* name = buffer.data() + offset + offsetof(dirent64, d_name);
      offset += entry.d_reclen;
      const auto descriptor = decimal<int>(name);
      if (!descriptor || *descriptor < first) continue;
      if (*descriptor >= end) {
        done = true;
        break;
      }
      descriptors.push_back(*descriptor);
      next = *descriptor + 1;
    }
    if (readSocketInodes(table.directory.get(), descriptors, inodes) == TableAccess::refused) {
      access = TableAccess::refused;
    }
  }
  return access;
}

TableAccess readSocketInodes(int directoryFd, std::span<const int> descriptors,
                             std::vector<std::uint64_t>& inodes) {
  char name[16];
  char link[64];
  TableAccess access = TableAccess::read;
  for (const int descriptor : descriptors) {
    *std::to_chars(name, name + sizeof name - 1, descriptor).ptr = '\0';
    const ssize_t length = ::readlinkat(directoryFd, name, link, sizeof link);
    if (length < 0 && (errno == EACCES || errno == EPERM)) access = TableAccess::refused;
    if (length <= 0 || static_cast<std::size_t>(length) >= sizeof link) continue;
    const auto inode = socketInodeOfLink(std::string_view(link, static_cast<std::size_t>(length)));
    if (inode && *inode != 0) inodes.push_back(*inode);
  }
  return access;
}

std::optional<std::uint64_t> processRunTime(std::int64_t pid) {
  // The clock of a whole process, by the kernel's own numbering of such clocks: the PID turned
  // over, shifted past the clock's kind, which is 2 for the time the scheduler accounts.
  const auto clock = static_cast<clockid_t>((~static_cast<clockid_t>(pid) << 3) | 2);
  timespec time{};
  if (pid <= 0 || ::clock_gettime(clock, &time) != 0) return std::nullopt;
  return static_cast<std::uint64_t>(time.tv_sec) * 1'000'000'000u +
         static_cast<std::uint64_t>(time.tv_nsec);
}

}  // namespace velkin::linux_sockets
