// A program that holds a port for the end-to-end test of ending a process: one TCP listener on
// 127.0.0.1 at a port the system picks. Prints "<its Windows PID> <the port>" once it listens,
// then waits until its standard input ends (or it is ended from outside).
#include <winsock2.h>
#include <ws2tcpip.h>

#include <cstdio>

namespace {

// The library for as long as it lives.
class Winsock {
 public:
  Winsock() : started_(::WSAStartup(MAKEWORD(2, 2), &data_) == 0) {}
  ~Winsock() {
    if (started_) ::WSACleanup();
  }
  Winsock(const Winsock&) = delete;
  Winsock& operator=(const Winsock&) = delete;
  bool started() const { return started_; }

 private:
  WSADATA data_{};
  bool started_;
};

// One socket, closed when it goes.
class Socket {
 public:
  Socket() : socket_(::socket(AF_INET, SOCK_STREAM, IPPROTO_TCP)) {}
  ~Socket() {
    if (socket_ != INVALID_SOCKET) ::closesocket(socket_);
  }
  Socket(const Socket&) = delete;
  Socket& operator=(const Socket&) = delete;
  SOCKET get() const { return socket_; }

 private:
  SOCKET socket_;
};

}  // namespace

int main() {
  const Winsock winsock;
  if (!winsock.started()) return 1;
  const Socket listener;
  if (listener.get() == INVALID_SOCKET) return 1;
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = ::htonl(INADDR_LOOPBACK);
  int length = sizeof address;
  if (::bind(listener.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
      ::listen(listener.get(), 4) != 0 ||
      ::getsockname(listener.get(), reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    return 1;
  }
  std::printf("%lu %u\n", ::GetCurrentProcessId(), ::ntohs(address.sin_port));
  std::fflush(stdout);
  while (std::getchar() != EOF) {
  }
  return 0;
}
