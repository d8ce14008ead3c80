// Holds open sockets for a scan benchmark: as many as its argument says, alternately TCP
// listeners and UDP sockets on 127.0.0.1, until its standard input ends. Prints "ready" once
// they are all open.
#include <winsock2.h>
#include <ws2tcpip.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// Closes every socket it was given when it goes.
class Sockets {
 public:
  Sockets() = default;
  Sockets(const Sockets&) = delete;
  Sockets& operator=(const Sockets&) = delete;
  ~Sockets() {
    for (SOCKET socket : sockets_) ::closesocket(socket);
  }
  bool open(int type) {
    const SOCKET socket = ::socket(AF_INET, type, type == SOCK_STREAM ? IPPROTO_TCP : IPPROTO_UDP);
    if (socket == INVALID_SOCKET) return false;
    sockets_.push_back(socket);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = ::htonl(INADDR_LOOPBACK);
    if (::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
      return false;
    }
    return type != SOCK_STREAM || ::listen(socket, 4) == 0;
  }

 private:
  std::vector<SOCKET> sockets_;
};

}  // namespace

int main(int argc, char** argv) {
  const int count = argc > 1 ? std::atoi(argv[1]) : 0;
  WSADATA data;
  if (::WSAStartup(MAKEWORD(2, 2), &data) != 0) return 1;
  int status = 0;
  {
    Sockets sockets;
    for (int i = 0; i < count && status == 0; ++i) {
      if (!sockets.open(i % 2 == 0 ? SOCK_STREAM : SOCK_DGRAM)) status = 1;
    }
    if (status == 0) {
      std::puts("ready");
      std::fflush(stdout);
      while (std::getchar() != EOF) {
      }
    }
  }
  ::WSACleanup();
  return status;
}
