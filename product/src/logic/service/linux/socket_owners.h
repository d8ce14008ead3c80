#pragma once

#include <cstdint>
#include <unordered_map>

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
  std::unordered_map<std::uint64_t, std::int64_t> owners_;
};

}  // namespace velkin::linux_sockets
