#include "bench/linux_scan/loopback_sockets.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>

namespace velkin::bench {
namespace {

using linux_sockets::UniqueFd;

constexpr std::size_t kListenerCount = 16;
constexpr std::size_t kUdpCount = 64;

// CLOEXEC keeps the sockets out of the measured child processes.
UniqueFd boundSocket(int type) {
  UniqueFd fd{::socket(AF_INET, type | SOCK_CLOEXEC, 0)};
  const sockaddr_in address = loopbackAddress(0);
  if (!fd.valid() ||
      ::bind(fd.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    return {};
  }
  return fd;
}

std::uint16_t portOf(const UniqueFd& fd) {
  sockaddr_in address{};
  socklen_t length = sizeof address;
  ::getsockname(fd.get(), reinterpret_cast<sockaddr*>(&address), &length);
  return ntohs(address.sin_port);
}

}  // namespace

LoopbackSockets LoopbackSockets::open(std::size_t target) {
  LoopbackSockets result;
  result.sockets_.reserve(target);
  std::vector<std::uint16_t> listenerPorts;
  std::vector<int> listeners;
  for (std::size_t i = 0; i < kListenerCount && result.count() < target; ++i) {
    UniqueFd listener = boundSocket(SOCK_STREAM);
    if (!listener.valid() || ::listen(listener.get(), 128) != 0) break;
    listenerPorts.push_back(portOf(listener));
    listeners.push_back(listener.get());
    result.sockets_.push_back(std::move(listener));
  }
  // Each connection adds both of its ends; accepting at once keeps the backlog empty.
  const std::size_t pairTarget = target > kUdpCount ? target - kUdpCount : 0;
  for (std::size_t i = 0; !listeners.empty() && result.count() + 2 <= pairTarget; ++i) {
    const std::size_t which = i % listeners.size();
    UniqueFd client{::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)};
    const sockaddr_in address = loopbackAddress(listenerPorts[which]);
    if (!client.valid() ||
        ::connect(client.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
      break;
    }
    UniqueFd accepted{::accept4(listeners[which], nullptr, nullptr, SOCK_CLOEXEC)};
    if (!accepted.valid()) break;
    result.sockets_.push_back(std::move(client));
    result.sockets_.push_back(std::move(accepted));
  }
  result.tcpCount_ = result.count();
  while (result.count() < target) {
    UniqueFd udp = boundSocket(SOCK_DGRAM);
    if (!udp.valid()) break;
    result.sockets_.push_back(std::move(udp));
  }
  return result;
}

LoopbackSockets::~LoopbackSockets() {
  // A reset instead of an orderly close leaves no TIME_WAIT entries behind for the next run.
  const linger reset{1, 0};
  for (std::size_t i = 0; i < tcpCount_ && i < sockets_.size(); ++i) {
    ::setsockopt(sockets_[i].get(), SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
  }
}

sockaddr_in loopbackAddress(std::uint16_t port) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(port);
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  return address;
}

std::size_t raiseOpenFileLimit(std::size_t wanted) {
  rlimit limit{};
  if (::getrlimit(RLIMIT_NOFILE, &limit) != 0) return 0;
  if (wanted > limit.rlim_max) {
    const rlimit raised{static_cast<rlim_t>(wanted), static_cast<rlim_t>(wanted)};
    if (::setrlimit(RLIMIT_NOFILE, &raised) == 0) return wanted;
  }
  if (limit.rlim_cur < limit.rlim_max) {
    limit.rlim_cur = limit.rlim_max;
    ::setrlimit(RLIMIT_NOFILE, &limit);
    ::getrlimit(RLIMIT_NOFILE, &limit);
  }
  return static_cast<std::size_t>(limit.rlim_cur);
}

}  // namespace velkin::bench
