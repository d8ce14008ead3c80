// What reading each owner's details costs a Linux scan: about ten thousand loopback sockets held
// by about a thousand processes (children of this program, ten sockets each), scanned with the
// owners' details and with their names only; then a live update with nothing new (every process's
// descriptors walked again, no holder read again), with the number of processes each one read.
//
//   velkin_owner_details_bench [--processes N] [--sockets-each K] [--runs R] [--user NAME]
//
// --user (run as root) makes the children another user's, as the programs of a desktop are.

#include <netinet/in.h>
#include <pwd.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string_view>
#include <vector>

#include "bench/linux_scan/loopback_sockets.h"
#include "product/src/logic/service/linux/socket_tables.h"

namespace {

using namespace velkin;
using Clock = std::chrono::steady_clock;

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// Children that each open `socketsEach` sockets (TCP listeners and UDP sockets, half each) and
// wait until this object goes. With `user`, they run as that user (and stay dumpable, as a
// program started by that user is).
class SocketHolders {
 public:
  SocketHolders(int processes, int socketsEach, std::optional<uid_t> user) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) return;
    int ready[2];
    if (::pipe(ready) != 0) return;
    for (int i = 0; i < processes; ++i) {
      const pid_t pid = ::fork();
      if (pid < 0) break;
      if (pid == 0) {
        ::close(pipeEnds[1]);
        ::close(ready[0]);
        if (user && (::setuid(*user) != 0 || ::prctl(PR_SET_DUMPABLE, 1) != 0)) ::_exit(1);
        std::vector<int> sockets;
        for (int s = 0; s < socketsEach; ++s) {
          const bool tcp = s % 2 == 0;
          const int fd = ::socket(AF_INET, tcp ? SOCK_STREAM : SOCK_DGRAM, 0);
          sockaddr_in address = bench::loopbackAddress(0);
          if (fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
              (!tcp || ::listen(fd, 1) == 0)) {
            sockets.push_back(fd);
          }
        }
        char done = 1;
        static_cast<void>(::write(ready[1], &done, 1));
        char wait;
        static_cast<void>(::read(pipeEnds[0], &wait, 1));  // returns when the parent closes it
        ::_exit(0);
      }
      children_.push_back(pid);
    }
    ::close(pipeEnds[0]);
    ::close(ready[1]);
    release_ = pipeEnds[1];
    for (std::size_t i = 0; i < children_.size(); ++i) {
      char done;
      if (::read(ready[0], &done, 1) != 1) break;
    }
    ::close(ready[0]);
  }
  ~SocketHolders() {
    if (release_ >= 0) ::close(release_);
    for (const pid_t pid : children_) ::waitpid(pid, nullptr, 0);
  }
  std::size_t count() const { return children_.size(); }

 private:
  std::vector<pid_t> children_;
  int release_ = -1;
};

struct Options {
  int processes = 1000;
  int socketsEach = 10;
  int runs = 10;
  std::optional<uid_t> user;  // whom the children run as; this program's user by default
};

Options readOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i + 1 < argc; i += 2) {
    const int value = std::max(1, std::atoi(argv[i + 1]));
    if (std::strcmp(argv[i], "--processes") == 0) {
      options.processes = value;
    } else if (std::strcmp(argv[i], "--sockets-each") == 0) {
      options.socketsEach = value;
    } else if (std::strcmp(argv[i], "--runs") == 0) {
      options.runs = value;
    } else if (std::strcmp(argv[i], "--user") == 0) {
      const passwd* user = ::getpwnam(argv[i + 1]);
      if (!user) {
        std::fprintf(stderr, "no user %s\n", argv[i + 1]);
        std::exit(2);
      }
      options.user = user->pw_uid;
    } else {
      std::fprintf(stderr,
                   "usage: %s [--processes N] [--sockets-each K] [--runs R] [--user NAME]\n",
                   argv[0]);
      std::exit(2);
    }
  }
  return options;
}

double timeMs(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The time of the stage `name`, in milliseconds.
double stageMs(const ScanTimings& stages, std::string_view name) {
  for (const ScanStage& stage : stages) {
    if (stage.name == name)
      return std::chrono::duration<double, std::milli>(stage.duration).count();
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const Options options = readOptions(argc, argv);
  const SocketHolders holders(options.processes, options.socketsEach, options.user);
  linux_sockets::ScanOptions withDetails;
  linux_sockets::ScanOptions namesOnly;
  namesOnly.ownerDetails = false;

  std::size_t rows = 0;
  std::vector<double> detailed, named, unchanged, unchangedOwners, detailedStage, namedStage;
  std::size_t readUnchanged = 0, readFirst = 0;
  linux_sockets::socketRows(withDetails);  // warm-up
  for (int run = 0; run < options.runs; ++run) {
    // Alternated, so that drift hits both alike.
    ScanTimings stages;
    auto start = Clock::now();
    const linux_sockets::RememberingScan first =
        linux_sockets::socketRowsRemembering(withDetails, nullptr, &stages);
    detailed.push_back(timeMs(start));
    detailedStage.push_back(stageMs(stages, "processes"));
    rows = first.rows.size();
    readFirst = first.processesRead;

    stages.clear();
    start = Clock::now();
    linux_sockets::socketRowsRemembering(namesOnly, nullptr, &stages);
    named.push_back(timeMs(start));
    namedStage.push_back(stageMs(stages, "processes"));

    // A live update a second later, the machine unchanged: the descriptors are walked again,
    // and the memory of the processes serves.
    stages.clear();
    start = Clock::now();
    readUnchanged =
        linux_sockets::socketRowsRemembering(withDetails, first.memory, &stages).processesRead;
    unchanged.push_back(timeMs(start));
    unchangedOwners.push_back(stageMs(stages, "owners"));
  }

  std::printf("%zu processes of %s holding %d sockets each; %zu rows; median of %d runs\n",
              holders.count(), options.user ? "another user" : "this program's user",
              options.socketsEach, rows, options.runs);
  const double withMs = median(detailed), namesMs = median(named);
  std::printf("  %-48s %8.2f ms  (%zu processes read)\n", "scan with details", withMs, readFirst);
  std::printf("  %-48s %8.2f ms\n", "scan with names only", namesMs);
  std::printf("  %-48s %8.2fx\n", "with details / names only", withMs / namesMs);
  std::printf("  %-48s %8.2f ms against %.2f ms\n", "  of which the stage \"processes\"",
              median(detailedStage), median(namedStage));
  std::printf("  %-48s %8.2f ms  (%zu processes read)\n", "live update, nothing new",
              median(unchanged), readUnchanged);
  std::printf("  %-48s %8.2f ms\n", "  of which the stage \"owners\" (descriptors)",
              median(unchangedOwners));
  return 0;
}
