#pragma once

// Real sockets of the test process, for the tests that read the system's own tables.

#include <winsock2.h>
#include <ws2tcpip.h>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

namespace velkin::windows_sockets::testing {

// Winsock for the life of a test.
class WinsockSession {
 public:
  WinsockSession() {
    WSADATA data;
    if (::WSAStartup(MAKEWORD(2, 2), &data) != 0) throw std::runtime_error("WSAStartup failed");
  }
  WinsockSession(const WinsockSession&) = delete;
  WinsockSession& operator=(const WinsockSession&) = delete;
  ~WinsockSession() { ::WSACleanup(); }
};

// Owns one socket and closes it when it goes.
class TestSocket {
 public:
  explicit TestSocket(SOCKET socket = INVALID_SOCKET) : socket_(socket) {}
  TestSocket(TestSocket&& other) noexcept : socket_(std::exchange(other.socket_, INVALID_SOCKET)) {}
  TestSocket& operator=(TestSocket&& other) noexcept {
    std::swap(socket_, other.socket_);
    return *this;
  }
  ~TestSocket() {
    if (socket_ != INVALID_SOCKET) ::closesocket(socket_);
  }
  SOCKET get() const { return socket_; }
  bool valid() const { return socket_ != INVALID_SOCKET; }

 private:
  SOCKET socket_;
};

// A socket bound to a port the system chose.
struct BoundSocket {
  TestSocket socket;
  std::uint16_t port = 0;
};

// The socket address of `address` ("127.0.0.1", "::1") and `port`.
inline sockaddr_storage socketAddress(const char* address, std::uint16_t port) {
  sockaddr_storage storage{};
  auto* v4 = reinterpret_cast<sockaddr_in*>(&storage);
  auto* v6 = reinterpret_cast<sockaddr_in6*>(&storage);
  if (::inet_pton(AF_INET, address, &v4->sin_addr) == 1) {
    v4->sin_family = AF_INET;
    v4->sin_port = ::htons(port);
  } else if (::inet_pton(AF_INET6, address, &v6->sin6_addr) == 1) {
    v6->sin6_family = AF_INET6;
    v6->sin6_port = ::htons(port);
  } else {
    throw std::invalid_argument(std::string("not an address: ") + address);
  }
  return storage;
}

inline int socketAddressLength(const sockaddr_storage& storage) {
  return storage.ss_family == AF_INET6 ? sizeof(sockaddr_in6) : sizeof(sockaddr_in);
}

// A TCP socket listening on `address` (SOCK_STREAM) or a UDP socket bound there (SOCK_DGRAM),
// on a port of the system's choice. Nothing when this system cannot open it (IPv6 off).
inline std::optional<BoundSocket> openBound(const char* address, int type) {
  const sockaddr_storage storage = socketAddress(address, 0);
  TestSocket socket(
      ::socket(storage.ss_family, type, type == SOCK_STREAM ? IPPROTO_TCP : IPPROTO_UDP));
  if (!socket.valid()) return std::nullopt;
  if (::bind(socket.get(), reinterpret_cast<const sockaddr*>(&storage),
             socketAddressLength(storage)) != 0) {
    return std::nullopt;
  }
  if (type == SOCK_STREAM && ::listen(socket.get(), 4) != 0) return std::nullopt;
  sockaddr_storage bound{};
  int length = sizeof bound;
  if (::getsockname(socket.get(), reinterpret_cast<sockaddr*>(&bound), &length) != 0) {
    return std::nullopt;
  }
  const u_short port = bound.ss_family == AF_INET6
                           ? reinterpret_cast<const sockaddr_in6*>(&bound)->sin6_port
                           : reinterpret_cast<const sockaddr_in*>(&bound)->sin_port;
  return BoundSocket{std::move(socket), ::ntohs(port)};
}

// A TCP connection from a new socket to `address`:`port`, bound to a port of the system's choice.
inline BoundSocket connectTo(const char* address, std::uint16_t port) {
  const sockaddr_storage storage = socketAddress(address, port);
  TestSocket socket(::socket(storage.ss_family, SOCK_STREAM, IPPROTO_TCP));
  if (!socket.valid() || ::connect(socket.get(), reinterpret_cast<const sockaddr*>(&storage),
                                   socketAddressLength(storage)) != 0) {
    throw std::runtime_error("cannot connect to the test listener");
  }
  sockaddr_storage bound{};
  int length = sizeof bound;
  ::getsockname(socket.get(), reinterpret_cast<sockaddr*>(&bound), &length);
  const u_short boundPort = bound.ss_family == AF_INET6
                                ? reinterpret_cast<const sockaddr_in6*>(&bound)->sin6_port
                                : reinterpret_cast<const sockaddr_in*>(&bound)->sin_port;
  return BoundSocket{std::move(socket), ::ntohs(boundPort)};
}

}  // namespace velkin::windows_sockets::testing
