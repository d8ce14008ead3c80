#include "product/src/logic/service/linux/socket_owners.h"

#include <algorithm>

namespace velkin::linux_sockets {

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
