#include "bench/linux_scan/connection_maker.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <deque>
#include <utility>

#include "bench/linux_scan/loopback_sockets.h"
#include "product/src/logic/service/linux/file_handles.h"

namespace velkin::bench {
namespace {

using linux_sockets::UniqueFd;

constexpr std::size_t kKept = 8;

// A reset instead of an orderly close leaves no TIME_WAIT entry behind.
void closeWithoutLinger(UniqueFd& fd) {
  const linger reset{1, 0};
  ::setsockopt(fd.get(), SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
  fd.reset();
}

[[noreturn]] void makeConnections(int stop, std::chrono::milliseconds interval) {
  UniqueFd listener{::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)};
  sockaddr_in address = loopbackAddress(0);
  socklen_t length = sizeof address;
  if (!listener.valid() ||
      ::bind(listener.get(), reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      ::listen(listener.get(), 16) != 0 ||
      ::getsockname(listener.get(), reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    ::_exit(1);
  }
  std::deque<std::pair<UniqueFd, UniqueFd>> open;
  for (;;) {
    pollfd ended{stop, POLLIN, 0};
    if (::poll(&ended, 1, static_cast<int>(interval.count())) != 0) break;
    UniqueFd client{::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)};
    if (!client.valid() ||
        ::connect(client.get(), reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
      continue;
    }
    UniqueFd accepted{::accept4(listener.get(), nullptr, nullptr, SOCK_CLOEXEC)};
    open.emplace_back(std::move(client), std::move(accepted));
    if (open.size() > kKept) {
      closeWithoutLinger(open.front().first);
      closeWithoutLinger(open.front().second);
      open.pop_front();
    }
  }
  for (auto& [client, accepted] : open) {
    closeWithoutLinger(client);
    closeWithoutLinger(accepted);
  }
  ::_exit(0);
}

}  // namespace

ConnectionMaker::ConnectionMaker(std::chrono::milliseconds interval) {
  int ends[2];
  if (::pipe(ends) != 0) return;
  child_ = ::fork();
  if (child_ == 0) {
    ::close(ends[1]);
    makeConnections(ends[0], interval);
  }
  ::close(ends[0]);
  stop_ = ends[1];
}

ConnectionMaker::~ConnectionMaker() {
  if (stop_ >= 0) ::close(stop_);
  if (child_ > 0) ::waitpid(child_, nullptr, 0);
}

}  // namespace velkin::bench
