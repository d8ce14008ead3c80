// Stands in for docker-proxy in the tests: a program of that name, started with docker-proxy's
// arguments, that holds the host's port (-host-port, on -host-ip) and does nothing else until it
// is ended.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

int main(int argc, char** argv) {
  std::string hostIp = "0.0.0.0";
  int hostPort = 0;
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::strcmp(argv[i], "-host-ip") == 0) hostIp = argv[i + 1];
    if (std::strcmp(argv[i], "-host-port") == 0) hostPort = std::atoi(argv[i + 1]);
  }
  const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
  const int yes = 1;
  ::setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(hostPort));
  if (::inet_pton(AF_INET, hostIp.c_str(), &address.sin_addr) != 1) return 2;
  if (::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) return 3;
  if (::listen(listener, 16) != 0) return 4;
  // Ready: the test reads this line.
  (void)!::write(STDOUT_FILENO, "ready\n", 6);
  for (;;) ::pause();
}
