#include <arpa/inet.h>
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <net/if.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sched.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "product/src/logic/service/linux/network_namespaces.h"
#include "product/src/logic/service/linux/socket_tables.h"
#include "runtime/system/unique_fd.h"

namespace velkin::linux_sockets {
namespace {

using runtime::UniqueFd;

// A port that no other test of this run takes: above the dynamic range's usual start, by PID.
std::uint16_t testPort(int offset) {
  return static_cast<std::uint16_t>(20000 + (::getpid() % 5000) * 4 + offset);
}

// A process of the test's in a network namespace of its own, its loopback up, listening on TCP
// 0.0.0.0:`port`. Ended and reaped when it goes.
class NamespacedListener {
 public:
  explicit NamespacedListener(std::uint16_t port) {
    int ready[2];
    if (::pipe2(ready, O_CLOEXEC) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(ready[0]);
      if (::unshare(CLONE_NEWNET) != 0) ::_exit(2);
      const int control = ::socket(AF_INET, SOCK_DGRAM, 0);
      ifreq loopback{};
      std::strcpy(loopback.ifr_name, "lo");
      ::ioctl(control, SIOCGIFFLAGS, &loopback);
      loopback.ifr_flags |= IFF_UP;
      if (::ioctl(control, SIOCSIFFLAGS, &loopback) != 0) ::_exit(3);
      const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
      sockaddr_in address{};
      address.sin_family = AF_INET;
      address.sin_port = htons(port);
      if (::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
          ::listen(listener, 4) != 0) {
        ::_exit(4);
      }
      (void)!::write(ready[1], "r", 1);
      for (;;) ::pause();
    }
    ::close(ready[1]);
    char byte = 0;
    ready_ = ::read(ready[0], &byte, 1) == 1;
    ::close(ready[0]);
  }
  NamespacedListener(const NamespacedListener&) = delete;
  NamespacedListener& operator=(const NamespacedListener&) = delete;
  ~NamespacedListener() { end(); }

  bool ready() const { return ready_; }
  pid_t pid() const { return pid_; }
  void end() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }
  // Its namespace's inode, as the kernel names it.
  std::uint64_t namespaceInode() const {
    char link[64] = {};
    const std::string path = "/proc/" + std::to_string(pid_) + "/ns/net";
    if (::readlink(path.c_str(), link, sizeof link - 1) <= 0) return 0;
    return std::stoull(std::string(link).substr(5));
  }

 private:
  pid_t pid_ = -1;
  bool ready_ = false;
};

#define REQUIRE_NAMESPACES(listener) \
  if (!(listener).ready()) GTEST_SKIP() << "no network namespace of the test's own: needs root"

std::vector<const PortRow*> rowsOfPort(const std::vector<PortRow>& rows, std::uint16_t port) {
  std::vector<const PortRow*> found;
  for (const PortRow& row : rows) {
    if (row.port() == port && row.protocol() == "TCP" && row.isListening()) found.push_back(&row);
  }
  return found;
}

TEST(NetworkNamespacesTest, AListenerInANamespaceOfItsOwnIsListedWithItsNamespace) {
  const std::uint16_t port = testPort(0);
  NamespacedListener listener(port);
  REQUIRE_NAMESPACES(listener);
  const std::vector<PortRow> rows = socketRows();
  const auto found = rowsOfPort(rows, port);
  ASSERT_EQ(found.size(), 1u);
  const PortRow& row = *found[0];
  ASSERT_TRUE(row.place());
  EXPECT_EQ(row.place()->inode, listener.namespaceInode());
  EXPECT_EQ(row.place()->memberPid, listener.pid());
  EXPECT_FALSE(row.place()->container);
  EXPECT_EQ(row.place()->namespaceText(),
            "net:[" + std::to_string(listener.namespaceInode()) + "]");
  // As root its holder is seen as any other.
  EXPECT_EQ(row.ownerStatus(), OwnerStatus::known);
  EXPECT_EQ(row.pid(), listener.pid());
  // The system's own sockets have no place: they live where this program does.
  std::size_t own = 0;
  for (const PortRow& other : rows) own += other.place() ? 0 : 1;
  EXPECT_GT(own, 0u);
  // Without the other namespaces, it is not there, as no host tool sees it.
  EXPECT_TRUE(rowsOfPort(socketRows({.otherNamespaces = false}), port).empty());
}

TEST(NetworkNamespacesTest, AnotherUserSeesTheListenerOfANamespaceWithoutItsProcess) {
  const std::uint16_t port = testPort(1);
  NamespacedListener listener(port);
  REQUIRE_NAMESPACES(listener);
  const passwd* nobody = ::getpwnam("nobody");
  const uid_t uid = nobody ? nobody->pw_uid : 65534;
  const gid_t gid = nobody ? nobody->pw_gid : 65534;
  int report[2];
  ASSERT_EQ(::pipe(report), 0);
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(report[0]);
    if (::setgroups(0, nullptr) != 0 || ::setresgid(gid, gid, gid) != 0 ||
        ::setresuid(uid, uid, uid) != 0) {
      ::_exit(2);
    }
    std::string text;
    const std::vector<PortRow> rows = socketRows();
    for (const PortRow* row : rowsOfPort(rows, port)) {
      text += row->place() ? "place " : "host ";
      text += row->place() && row->place()->inode ? "inode " : "no-inode ";
      text += row->ownerStatus() == OwnerStatus::notVisible ? "unseen " : "seen ";
      text += row->place() ? std::to_string(row->place()->memberPid) : "0";
      text += row->details() && row->details()->user ? " " + *row->details()->user : " ?";
      text += "\n";
    }
    (void)!::write(report[1], text.data(), text.size());
    ::_exit(0);
  }
  ::close(report[1]);
  std::string text;
  char buffer[512];
  for (ssize_t got; (got = ::read(report[0], buffer, sizeof buffer)) > 0;) text.append(buffer, got);
  ::close(report[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  // Its table is read from the namespace's process, whose inode and sockets' holder only root
  // may see; the socket's user is known all the same.
  EXPECT_EQ(text, "place no-inode unseen " + std::to_string(listener.pid()) + " root\n");
}

TEST(NetworkNamespacesTest, TwoNamespacesWithTheSamePortAreTwoRows) {
  const std::uint16_t port = testPort(2);
  NamespacedListener first(port), second(port);
  REQUIRE_NAMESPACES(first);
  REQUIRE_NAMESPACES(second);
  const std::vector<PortRow> rows = socketRows();
  const auto found = rowsOfPort(rows, port);
  ASSERT_EQ(found.size(), 2u);
  ASSERT_TRUE(found[0]->place() && found[1]->place());
  EXPECT_NE(found[0]->place()->key, found[1]->place()->key);
  EXPECT_FALSE(identityOf(*found[0]) == identityOf(*found[1]));
  std::vector<std::int64_t> pids = {found[0]->pid(), found[1]->pid()};
  std::sort(pids.begin(), pids.end());
  std::vector<std::int64_t> expected = {first.pid(), second.pid()};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(pids, expected);
}

TEST(NetworkNamespacesTest, ANamespaceThatGoesBetweenFindingAndReadingGivesNothing) {
  const std::uint16_t port = testPort(3);
  NamespacedListener going(port), staying(port);
  REQUIRE_NAMESPACES(going);
  REQUIRE_NAMESPACES(staying);
  const UniqueFd proc{::open("/proc", O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
  const std::vector<FoundNamespace> found = findNetworkNamespaces(proc.get());
  const auto keyOf = [&found](pid_t pid) {
    for (const FoundNamespace& space : found) {
      if (std::find(space.members.begin(), space.members.end(), pid) != space.members.end()) {
        return space.key;
      }
    }
    return std::uint64_t(0);
  };
  const std::uint64_t goneKey = keyOf(going.pid()), stayingKey = keyOf(staying.pid());
  ASSERT_NE(goneKey, 0u);
  ASSERT_NE(stayingKey, 0u);
  going.end();
  const NamespaceSockets sockets = readNamespaceSockets(proc.get(), found, {});
  bool stayingListed = false;
  for (std::size_t i = 0; i < sockets.sockets.size(); ++i) {
    EXPECT_NE(sockets.placeOf(i, 0)->key, goneKey);
    if (sockets.placeOf(i, 0)->key == stayingKey && sockets.sockets[i].localPort == port) {
      stayingListed = true;
    }
  }
  EXPECT_TRUE(stayingListed);
}

TEST(NetworkNamespacesTest, AddressFilesGiveTheLocalAddresses) {
  const std::string fibTrie =
      "Main:\n"
      "  +-- 0.0.0.0/0 3 0 5\n"
      "     |-- 0.0.0.0\n"
      "        /0 universe UNICAST\n"
      "     +-- 127.0.0.0/8 2 0 2\n"
      "        |-- 127.0.0.1\n"
      "           /32 host LOCAL\n"
      "     |-- 172.17.0.0\n"
      "        /16 link UNICAST\n"
      "     |-- 172.17.0.2\n"
      "        /32 host LOCAL\n"
      "Local:\n"
      "     |-- 172.17.0.2\n"
      "        /32 host LOCAL\n"
      "     |-- not.an.address\n"
      "        /32 host LOCAL\n";
  EXPECT_EQ(parseFibTrieLocal(fibTrie), (std::vector<std::string>{"127.0.0.1", "172.17.0.2"}));
  const std::string ifInet6 =
      "00000000000000000000000000000001 01 80 10 80       lo\n"
      "fd000000000000000000000000000002 02 40 00 80     eth0\n"
      "fe80000000000000000000fffe00000g 02 40 20 80     eth0\n"
      "short\n";
  EXPECT_EQ(parseIfInet6(ifInet6), (std::vector<std::string>{"::1", "fd00::2"}));
}

TEST(NetworkNamespacesTest, AContainersNameComesFromItsRuntimesState) {
  char folder[] = "/tmp/velkin-state-XXXXXX";
  ASSERT_TRUE(::mkdtemp(folder));
  const std::string root = folder;
  const std::string id = "3f2a1b9c0d4e5f60718293a4b5c6d7e8f90123456789abcdef0123456789abcd";
  const std::string docker = root + "/var/lib/docker/containers/" + id;
  ASSERT_EQ(std::system(("mkdir -p " + docker + " " + root +
                         "/var/lib/containers/storage/overlay-containers")
                            .c_str()),
            0);
  const auto write = [](const std::string& path, const std::string& text) {
    FILE* file = std::fopen(path.c_str(), "w");
    std::fputs(text.c_str(), file);
    std::fclose(file);
  };
  write(docker + "/config.v2.json", R"({"ID":")" + id + R"(","Name":"/web","State":{}})");
  write(root + "/var/lib/containers/storage/overlay-containers/containers.json",
        R"([{"id":"aa11","names":["api"]},{"id":")" + id + R"(","names":["db","db2"]}])");
  EXPECT_EQ(containerNameFromState({"docker", id}, root), "web");
  EXPECT_EQ(containerNameFromState({"podman", id}, root), "db");
  EXPECT_EQ(containerNameFromState({"podman", "bb22"}, root), std::nullopt);
  EXPECT_EQ(containerNameFromState({"docker", "../../etc"}, root), std::nullopt);
  EXPECT_EQ(containerNameFromState({"lxc", "alpine"}, root), std::nullopt);
  (void)std::system(("rm -rf " + root).c_str());
}

}  // namespace
}  // namespace velkin::linux_sockets
