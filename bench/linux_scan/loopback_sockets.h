#pragma once

#include <netinet/in.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "product/src/logic/service/linux/file_handles.h"

namespace velkin::bench {

// Many sockets of this process on the loopback interface: TCP listeners, connected TCP pairs
// (both ends) and bound UDP sockets. All of them close, without lingering in TIME_WAIT, when
// the object goes.
class LoopbackSockets {
 public:
  // Opens about `target` sockets; fewer when the kernel refuses more (the count tells).
  static LoopbackSockets open(std::size_t target);

  LoopbackSockets(LoopbackSockets&&) = default;
  LoopbackSockets& operator=(LoopbackSockets&&) = default;
  ~LoopbackSockets();

  std::size_t count() const { return sockets_.size(); }

 private:
  LoopbackSockets() = default;
  std::vector<linux_sockets::UniqueFd> sockets_;
  std::size_t tcpCount_ = 0;  // the first tcpCount_ sockets are TCP
};

// 127.0.0.1 and `port`, for bind and connect.
sockaddr_in loopbackAddress(std::uint16_t port);

// Raises the soft limit of open files to the hard limit, and both to `wanted` where that is more
// and the program may (as root); returns the new soft limit.
std::size_t raiseOpenFileLimit(std::size_t wanted = 0);

}  // namespace velkin::bench
