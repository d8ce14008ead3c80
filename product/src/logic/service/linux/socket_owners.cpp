#include "product/src/logic/service/linux/socket_owners.h"

#include <fcntl.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>

#include "product/src/logic/service/linux/file_handles.h"
#include "product/src/logic/service/linux/process_directory.h"

namespace velkin::linux_sockets {
namespace {

// "socket:[12345]" -> 12345; nothing for links to files, pipes and the like.
std::optional<std::uint64_t> socketInode(std::string_view link) {
  constexpr std::string_view kPrefix = "socket:[";
  if (link.size() <= kPrefix.size() + 1 || !link.starts_with(kPrefix) || link.back() != ']') {
    return std::nullopt;
  }
  const std::string_view digits = link.substr(kPrefix.size(), link.size() - kPrefix.size() - 1);
  if (digits.size() > 19) return std::nullopt;
  std::uint64_t inode = 0;
  for (const char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    inode = inode * 10 + static_cast<unsigned>(c - '0');
  }
  return inode;
}

}  // namespace

SocketOwners SocketOwners::scan(int procFd) {
  const DirectoryStream processes = openDirectoryAt(procFd, ".");
  if (!processes) {
    throw std::runtime_error(std::string("Cannot read the process list: ") + std::strerror(errno));
  }
  SocketOwners result;
  std::string fdPath;
  char link[64];
  while (const dirent* process = ::readdir(processes.get())) {
    const auto pid = processIdFromName(process->d_name);
    if (!pid) continue;
    fdPath.assign(process->d_name).append("/fd");
    // Fails for processes that have ended and for other users' processes without privileges.
    const DirectoryStream descriptors = openDirectoryAt(procFd, fdPath.c_str());
    if (!descriptors) {
      if (errno != ENOENT && errno != ESRCH) result.readEveryProcess_ = false;
      continue;
    }
    const int descriptorsFd = ::dirfd(descriptors.get());
    while (const dirent* descriptor = ::readdir(descriptors.get())) {
      if (descriptor->d_name[0] == '.') continue;
      const ssize_t length = ::readlinkat(descriptorsFd, descriptor->d_name, link, sizeof link);
      if (length <= 0 || static_cast<std::size_t>(length) >= sizeof link) continue;
      const auto inode = socketInode(std::string_view(link, static_cast<std::size_t>(length)));
      if (inode && *inode != 0) result.add(*inode, *pid);
    }
  }
  return result;
}

// Gives the slot that holds `inode`, or the free slot where it belongs. The table must not be
// empty, and needs a free slot for the search to end.
std::size_t SocketOwners::slotOf(std::uint64_t inode) const {
  // Fibonacci hashing spreads the kernel's consecutive inode numbers over the table.
  const std::size_t mask = slots_.size() - 1;
  std::size_t slot = static_cast<std::size_t>((inode * 0x9E3779B97F4A7C15ULL) >> 32) & mask;
  while (slots_[slot].inode != 0 && slots_[slot].inode != inode) slot = (slot + 1) & mask;
  return slot;
}

void SocketOwners::add(std::uint64_t inode, std::int64_t pid) {
  // At most half full, so that probes stay short; the size stays a power of two.
  if (2 * (used_ + 1) > slots_.size()) {
    std::vector<Slot> old(std::max<std::size_t>(1024, 2 * slots_.size()));
    old.swap(slots_);
    for (const Slot& entry : old) {
      if (entry.inode != 0) slots_[slotOf(entry.inode)] = entry;
    }
  }
  Slot& entry = slots_[slotOf(inode)];
  if (entry.inode == 0) {
    entry = {inode, pid, 0};
    ++used_;
    return;
  }
  const std::int64_t latest = entry.more == 0 ? entry.pid : more_[entry.more - 1].pid;
  if (latest == pid) return;  // another descriptor of the same process
  more_.push_back({pid, entry.more});
  entry.more = static_cast<std::uint32_t>(more_.size());
}

void SocketOwners::holdersOf(std::uint64_t inode, std::vector<std::int64_t>& pids) const {
  pids.clear();
  if (inode == 0 || slots_.empty()) return;
  const Slot& entry = slots_[slotOf(inode)];
  if (entry.inode != inode) return;
  pids.push_back(entry.pid);
  for (std::uint32_t next = entry.more; next != 0; next = more_[next - 1].next) {
    pids.push_back(more_[next - 1].pid);
  }
}

}  // namespace velkin::linux_sockets
