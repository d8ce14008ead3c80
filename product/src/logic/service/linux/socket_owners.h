#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace velkin::linux_sockets {

// Which process holds each socket open, found in one pass over every /proc/<pid>/fd.
class SocketOwners {
 public:
  // Reads the process file system opened as `procFd`. Processes that end during the pass and
  // descriptor tables that cannot be read are left out.
  // Throws std::runtime_error when the process list itself cannot be read.
  static SocketOwners scan(int procFd);

  // The owner of the socket with this inode, 0 when no visible process holds it. A socket
  // shared by several processes (after fork) belongs to the lowest PID, usually the parent.
  std::int64_t ownerOf(std::uint64_t inode) const;

 private:
  // Records that `pid` holds the socket `inode` (not 0); the lowest PID stays.
  void add(std::uint64_t inode, std::int64_t pid);
  std::size_t slotOf(std::uint64_t inode) const;

  // An open-addressing table of inode and owner, probed linearly; inode 0 marks a free slot.
  // A scan adds one entry per socket descriptor of the machine, often many thousands, and the
  // rows look each socket up once: flat slots spare a node allocation per entry.
  struct Slot {
    std::uint64_t inode = 0;
    std::int64_t pid = 0;
  };
  std::vector<Slot> slots_;
  std::size_t used_ = 0;
};

}  // namespace velkin::linux_sockets
