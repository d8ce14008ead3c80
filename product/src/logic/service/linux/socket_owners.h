#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace velkin::linux_sockets {

// Which processes hold each socket open, found in one pass over every /proc/<pid>/fd. A socket
// may be held by several: the workers of a server share the listener their master opened before
// it forked them, and a socket handed to another process is held by both until the first closes
// it.
class SocketOwners {
 public:
  // Reads the process file system opened as `procFd`. Processes that end during the pass and
  // descriptor tables that cannot be read are left out.
  // Throws std::runtime_error when the process list itself cannot be read.
  static SocketOwners scan(int procFd);

  // The processes that hold the socket with this inode, each once, into `pids` (cleared first);
  // none when no visible process holds it.
  void holdersOf(std::uint64_t inode, std::vector<std::int64_t>& pids) const;

  // Whether the pass read the descriptor table of every process the process file system lists
  // (those that ended meanwhile aside): then a socket that none of them holds is held by a process
  // that this file system does not list at all, one of another PID namespace.
  bool readEveryProcess() const { return readEveryProcess_; }

 private:
  // Records that `pid` holds the socket `inode` (not 0). The pass reads one process at a time,
  // so a process that holds a socket through several descriptors is the last one recorded.
  void add(std::uint64_t inode, std::int64_t pid);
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
  bool readEveryProcess_ = true;
};

}  // namespace velkin::linux_sockets
