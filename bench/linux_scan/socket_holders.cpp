#include "bench/linux_scan/socket_holders.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>

#include "bench/linux_scan/loopback_sockets.h"

namespace velkin::bench {

SocketHolders::SocketHolders(std::size_t processes, std::size_t socketsEach) {
  int release[2], ready[2];
  if (::pipe(release) != 0) return;
  if (::pipe(ready) != 0) {
    ::close(release[0]);
    ::close(release[1]);
    return;
  }
  for (std::size_t i = 0; i < processes; ++i) {
    const pid_t pid = ::fork();
    if (pid < 0) break;
    if (pid == 0) {
      ::close(release[1]);
      ::close(ready[0]);
      {
        // Closed before the child ends, without lingering in TIME_WAIT for the next scenario.
        raiseOpenFileLimit(socketsEach + 256);
        const LoopbackSockets sockets = LoopbackSockets::open(socketsEach);
        const std::uint32_t opened = static_cast<std::uint32_t>(sockets.count());
        static_cast<void>(::write(ready[1], &opened, sizeof opened));
        char byte;
        static_cast<void>(::read(release[0], &byte, 1));  // returns when the parent closes it
      }
      ::_exit(0);
    }
    children_.push_back(pid);
  }
  ::close(release[0]);
  ::close(ready[1]);
  release_ = release[1];
  for (std::size_t i = 0; i < children_.size(); ++i) {
    std::uint32_t opened = 0;
    if (::read(ready[0], &opened, sizeof opened) != sizeof opened) break;
    sockets_ += opened;
  }
  ::close(ready[0]);
}

SocketHolders::~SocketHolders() {
  if (release_ >= 0) ::close(release_);
  for (const pid_t pid : children_) ::waitpid(pid, nullptr, 0);
}

}  // namespace velkin::bench
