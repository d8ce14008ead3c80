// What the other network namespaces cost a Linux scan: the median of whole scans with 0, 10 and
// 100 namespaces of the bench's own (each one process with its loopback up and one listener),
// against the same scans that read only this program's own namespace. Needs root, for the
// namespaces. Prints one line per count.
#include <net/if.h>
#include <netinet/in.h>
#include <sched.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

#include "product/src/logic/service/linux/socket_tables.h"

namespace {

using Clock = std::chrono::steady_clock;

pid_t namespacedListener(std::uint16_t port) {
  int ready[2];
  if (::pipe(ready) != 0) return -1;
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(ready[0]);
    if (::unshare(CLONE_NEWNET) != 0) ::_exit(2);
    const int control = ::socket(AF_INET, SOCK_DGRAM, 0);
    ifreq loopback{};
    std::strcpy(loopback.ifr_name, "lo");
    ::ioctl(control, SIOCGIFFLAGS, &loopback);
    loopback.ifr_flags |= IFF_UP;
    ::ioctl(control, SIOCSIFFLAGS, &loopback);
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    if (::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) ::_exit(3);
    ::listen(listener, 4);
    (void)!::write(ready[1], "r", 1);
    for (;;) ::pause();
  }
  ::close(ready[1]);
  char byte = 0;
  const bool up = ::read(ready[0], &byte, 1) == 1;
  ::close(ready[0]);
  return up ? pid : -1;
}

double medianMs(bool otherNamespaces, int repeats, std::size_t& rows) {
  std::vector<double> times;
  for (int i = 0; i < repeats; ++i) {
    const auto started = Clock::now();
    rows = velkin::linux_sockets::socketRows({.otherNamespaces = otherNamespaces}).size();
    times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - started).count());
  }
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

}  // namespace

int main() {
  if (::geteuid() != 0) {
    std::fprintf(stderr, "needs root, for network namespaces of its own\n");
    return 1;
  }
  std::vector<pid_t> children;
  constexpr int kRepeats = 21;
  for (const std::size_t count : {0u, 10u, 100u}) {
    while (children.size() < count) {
      const pid_t child = namespacedListener(8000);
      if (child < 0) return 1;
      children.push_back(child);
    }
    std::size_t withRows = 0, withoutRows = 0;
    (void)medianMs(true, 3, withRows);  // warm
    const double with = medianMs(true, kRepeats, withRows);
    const double without = medianMs(false, kRepeats, withoutRows);
    std::printf(
        "%3zu namespaces: scan %.2f ms (%zu rows), own namespace only %.2f ms (%zu rows), "
        "%.2fx\n",
        count, with, withRows, without, withoutRows, with / without);
  }
  for (const pid_t child : children) {
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
  }
  return 0;
}
