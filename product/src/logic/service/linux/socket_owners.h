#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace velkin::linux_sockets {

// Which processes hold each socket open, as a scan found them over the processes' descriptor
// tables. A socket may be held by several: the workers of a server share the listener their
// master opened before it forked them, and a socket handed to another process is held by both
// until the first closes it.
class SocketOwners {
 public:
  // Records that `pid` holds the socket `inode` (not 0). The holdings of one process are added
  // together, one process after another, so that a process that holds a socket through several
  // descriptors is recorded once.
  void add(std::uint64_t inode, std::int64_t pid);

  // The processes that hold the socket with this inode, each once, into `pids` (cleared first);
  // none when no process that the scan could see holds it.
  void holdersOf(std::uint64_t inode, std::vector<std::int64_t>& pids) const;

 private:
  std::size_t slotOf(std::uint64_t inode) const;

  // An open-addressing table of inode and first holder, probed linearly; inode 0 marks a free
  // slot. A scan adds one entry per socket descriptor of the machine, often many thousands, and
  // the rows look each socket up once: flat slots spare a node allocation per entry. The further
  // holders of a shared socket, few, are chained in `more_`, the latest first.
  struct Slot {
    std::uint64_t inode = 0;
    std::int64_t pid = 0;
    std::uint32_t more = 0;  // 1 + the index in more_ of the latest further holder; 0 for none
  };
  struct MoreHolder {
    std::int64_t pid = 0;
    std::uint32_t next = 0;  // as Slot::more
  };
  std::vector<Slot> slots_;
  std::vector<MoreHolder> more_;
  std::size_t used_ = 0;
};

}  // namespace velkin::linux_sockets
