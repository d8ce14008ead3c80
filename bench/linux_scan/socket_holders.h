#pragma once

#include <sys/types.h>

#include <cstddef>
#include <vector>

namespace velkin::bench {

// Processes of their own that hold loopback sockets (LoopbackSockets) and do nothing else until
// this object goes, as the idle servers of a machine do: children of this program, so that the
// program that measures holds none of them itself. They end when the object goes.
class SocketHolders {
 public:
  // `processes` children holding about `socketsEach` sockets each; every one has opened its
  // sockets when the constructor returns.
  SocketHolders(std::size_t processes, std::size_t socketsEach);
  SocketHolders(const SocketHolders&) = delete;
  SocketHolders& operator=(const SocketHolders&) = delete;
  ~SocketHolders();

  std::size_t processes() const { return children_.size(); }
  // How many sockets they opened together.
  std::size_t sockets() const { return sockets_; }
  const std::vector<pid_t>& children() const { return children_; }

 private:
  std::vector<pid_t> children_;
  std::size_t sockets_ = 0;
  int release_ = -1;  // the children end when it closes
};

}  // namespace velkin::bench
