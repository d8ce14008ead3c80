#include <fcntl.h>
#include <gtest/gtest.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sched.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include "product/src/logic/service/platform_port_scan_source.h"
#include "runtime/async/run_loop.h"

namespace velkin {
namespace {

using namespace std::chrono_literals;

// Runs a program with its arguments (no shell) and gives its exit code.
int run(std::vector<std::string> arguments) {
  const pid_t child = ::fork();
  if (child == 0) {
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    ::execvp(argv[0], argv.data());
    ::_exit(127);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A process that the test ends and reaps when it goes.
struct Child {
  pid_t pid = -1;
  ~Child() {
    if (pid > 0) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, nullptr, 0);
    }
  }
};

// Waits for one line on `fd`: the child is ready.
bool waitReady(int fd) {
  char byte = 0;
  const bool ready = ::read(fd, &byte, 1) == 1;
  ::close(fd);
  return ready;
}

// A container as docker makes one, without docker: a listener in a network namespace of its own
// on port 80 of a veth pair's end with the container's address; and docker-proxy (a program of
// the test's of that name) holding the host's port with docker-proxy's arguments.
TEST(DockerProxyTest, TheProxysRowNamesTheListenerInTheNamespaceWithTheContainersAddress) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root for a network namespace and a veth pair";
  const std::string tag = std::to_string(::getpid() % 100000);
  const std::string host = "vh" + tag, inside = "vc" + tag;
  const std::string containerIp = "10.231." + std::to_string(::getpid() % 250) + ".2";
  const std::uint16_t hostPort = static_cast<std::uint16_t>(30000 + ::getpid() % 5000);

  int go[2], ready[2];
  ASSERT_EQ(::pipe(go), 0);
  ASSERT_EQ(::pipe(ready), 0);
  Child container;
  container.pid = ::fork();
  if (container.pid == 0) {
    ::close(go[1]);
    ::close(ready[0]);
    if (::unshare(CLONE_NEWNET) != 0) ::_exit(2);
    (void)!::write(ready[1], "n", 1);  // the namespace is there
    char byte = 0;
    if (::read(go[0], &byte, 1) != 1) ::_exit(3);  // its end of the pair is set up
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(80);
    if (::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listener, 4) != 0) {
      ::_exit(4);
    }
    (void)!::write(ready[1], "r", 1);
    for (;;) ::pause();
  }
  ::close(go[0]);
  char byte = 0;
  ASSERT_EQ(::read(ready[0], &byte, 1), 1);
  const std::string pid = std::to_string(container.pid);
  if (run({"ip", "link", "add", host, "type", "veth", "peer", "name", inside}) != 0) {
    GTEST_SKIP() << "no veth pairs here";
  }
  EXPECT_EQ(run({"ip", "link", "set", inside, "netns", pid}), 0);
  EXPECT_EQ(
      run({"nsenter", "-t", pid, "-n", "ip", "addr", "add", containerIp + "/24", "dev", inside}),
      0);
  EXPECT_EQ(run({"nsenter", "-t", pid, "-n", "ip", "link", "set", inside, "up"}), 0);
  EXPECT_EQ(run({"nsenter", "-t", pid, "-n", "ip", "link", "set", "lo", "up"}), 0);
  (void)!::write(go[1], "g", 1);
  ::close(go[1]);
  ASSERT_TRUE(waitReady(ready[0]));

  int proxyReady[2];
  ASSERT_EQ(::pipe(proxyReady), 0);
  Child proxy;
  proxy.pid = ::fork();
  if (proxy.pid == 0) {
    ::dup2(proxyReady[1], STDOUT_FILENO);
    ::close(proxyReady[0]);
    const std::string port = std::to_string(hostPort);
    ::execl(VELKIN_DOCKER_PROXY, "docker-proxy", "-proto", "tcp", "-host-ip", "0.0.0.0",
            "-host-port", port.c_str(), "-container-ip", containerIp.c_str(), "-container-port",
            "80", nullptr);
    ::_exit(127);
  }
  ::close(proxyReady[1]);
  ASSERT_TRUE(waitReady(proxyReady[0]));

  runtime::RunLoop loop;
  const std::vector<PortRow> rows = loop.wait(platformPortScanSource()->scan(nullptr), 60s);
  run({"ip", "link", "del", host});
  const PortRow* relay = nullptr;
  for (const PortRow& row : rows) {
    if (row.port() == hostPort && row.pid() == proxy.pid) relay = &row;
  }
  ASSERT_TRUE(relay);
  ASSERT_TRUE(relay->relay());
  const RelayedOwner& owner = *relay->relay();
  EXPECT_EQ(owner.kind, RelayKind::dockerProxy);
  EXPECT_EQ(owner.gap, RelayGap::none);
  EXPECT_EQ(owner.innerAddress, containerIp + ":80");
  ASSERT_TRUE(owner.listener);
  EXPECT_EQ(owner.listener->pid(), container.pid);
  EXPECT_EQ(owner.listener->port(), 80);
  ASSERT_TRUE(owner.listener->place());
  EXPECT_EQ(owner.listener->place()->memberPid, container.pid);
}

}  // namespace
}  // namespace velkin
