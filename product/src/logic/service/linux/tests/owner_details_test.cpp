// What the rows tell about real processes: a child this test starts, and the view of a user
// who cannot see the owner of a socket.
#include <arpa/inet.h>
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/uio.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "product/src/logic/service/linux/file_handles.h"
#include "product/src/logic/service/linux/socket_tables.h"

namespace velkin::linux_sockets {
namespace {

// A TCP listener on a port of the loopback address that the kernel chooses. `inheritable` leaves
// it open across exec.
struct Listener {
  UniqueFd fd;
  std::uint16_t port = 0;
};

Listener listenOnLoopback(bool inheritable) {
  Listener listener{UniqueFd{::socket(AF_INET, SOCK_STREAM | (inheritable ? 0 : SOCK_CLOEXEC), 0)}};
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  if (!listener.fd.valid() ||
      ::bind(listener.fd.get(), reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      ::listen(listener.fd.get(), 4) != 0 ||
      ::getsockname(listener.fd.get(), reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    return {};
  }
  listener.port = ntohs(address.sin_port);
  return listener;
}

const PortRow* listenerRow(const std::vector<PortRow>& rows, std::uint16_t port) {
  for (const PortRow& row : rows) {
    if (row.protocol() == "TCP" && row.port() == port && row.isListening()) return &row;
  }
  return nullptr;
}

// A child that inherits every inheritable descriptor (a listener among them) and waits until its
// standard input closes, started with a marker among its arguments. Ends the child when it goes.
class ListeningChild {
 public:
  explicit ListeningChild(const std::string& marker) {
    int input[2];
    if (::pipe2(input, O_CLOEXEC) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::dup2(input[0], STDIN_FILENO);
      ::execl("/bin/sh", "/bin/sh", "-c", "read line", marker.c_str(), nullptr);
      ::_exit(127);
    }
    ::close(input[0]);
    input_ = UniqueFd{input[1]};
  }
  ~ListeningChild() {
    input_ = UniqueFd{};
    if (pid_ > 0) ::waitpid(pid_, nullptr, 0);
  }
  pid_t pid() const { return pid_; }

 private:
  pid_t pid_ = -1;
  UniqueFd input_;
};

TEST(OwnerDetails, AChildHoldingAListenerShowsItsPathCommandLineUserAndStart) {
  const auto before = std::chrono::system_clock::now() - std::chrono::seconds(2);
  Listener listener = listenOnLoopback(true);
  ASSERT_TRUE(listener.fd.valid()) << std::strerror(errno);
  const std::string marker = "velkin-owner-marker-" + std::to_string(::getpid());
  ListeningChild child(marker);
  ASSERT_GT(child.pid(), 0);
  listener.fd = UniqueFd{};  // the child holds it alone now

  // The child has to exec before its details are the shell's.
  const PortRow* row = nullptr;
  std::vector<PortRow> rows;
  for (int attempt = 0; attempt < 100; ++attempt) {
    rows = socketRows();
    row = listenerRow(rows, listener.port);
    if (row && row->details() && row->details()->commandLine &&
        row->details()->commandLine->find(marker) != std::string::npos) {
      break;
    }
    ::usleep(20 * 1000);
  }
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->ownerStatus(), OwnerStatus::known);
  EXPECT_EQ(row->pid(), child.pid());
  ASSERT_NE(row->details(), nullptr);
  const ProcessDetails& details = *row->details();
  EXPECT_EQ(details.path, std::filesystem::canonical("/bin/sh").string());
  EXPECT_EQ(details.commandLine, "/bin/sh -c read line " + marker);
  EXPECT_EQ(details.user, ::getpwuid(::geteuid())->pw_name);
  EXPECT_EQ(details.parentPid, ::getpid());
  ASSERT_TRUE(details.startTime);
  EXPECT_GE(*details.startTime, before);
  EXPECT_LE(*details.startTime, std::chrono::system_clock::now() + std::chrono::seconds(2));
}

// A child that waits for one descriptor over a Unix socket (SCM_RIGHTS), holds it, says so, and
// waits until this object goes.
class ReceivingChild {
 public:
  ReceivingChild() {
    int pair[2], control[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair) != 0 ||
        ::pipe2(control, O_CLOEXEC) != 0) {
      return;
    }
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(pair[0]);
      ::close(control[1]);
      char byte = 0;
      iovec data{&byte, 1};
      alignas(cmsghdr) char space[CMSG_SPACE(sizeof(int))];
      msghdr message{};
      message.msg_iov = &data;
      message.msg_iovlen = 1;
      message.msg_control = space;
      message.msg_controllen = sizeof space;
      if (::recvmsg(pair[1], &message, 0) != 1) ::_exit(1);
      static_cast<void>(::write(pair[1], &byte, 1));  // it holds the descriptor now
      static_cast<void>(::read(control[0], &byte, 1));
      ::_exit(0);
    }
    ::close(pair[1]);
    ::close(control[0]);
    socket_ = UniqueFd{pair[0]};
    control_ = UniqueFd{control[1]};
  }
  ~ReceivingChild() {
    control_ = UniqueFd{};
    if (pid_ > 0) ::waitpid(pid_, nullptr, 0);
  }
  pid_t pid() const { return pid_; }

  // Hands `fd` over and waits until the child holds it.
  bool take(const UniqueFd& fd) {
    char byte = 1;
    iovec data{&byte, 1};
    alignas(cmsghdr) char space[CMSG_SPACE(sizeof(int))] = {};
    msghdr message{};
    message.msg_iov = &data;
    message.msg_iovlen = 1;
    message.msg_control = space;
    message.msg_controllen = sizeof space;
    cmsghdr* header = CMSG_FIRSTHDR(&message);
    header->cmsg_level = SOL_SOCKET;
    header->cmsg_type = SCM_RIGHTS;
    header->cmsg_len = CMSG_LEN(sizeof(int));
    const int passed = fd.get();
    std::memcpy(CMSG_DATA(header), &passed, sizeof passed);
    return ::sendmsg(socket_.get(), &message, 0) == 1 && ::read(socket_.get(), &byte, 1) == 1;
  }

 private:
  pid_t pid_ = -1;
  UniqueFd socket_;
  UniqueFd control_;
};

// A listener handed to another process over a Unix socket, and closed by the one that opened it:
// the very next scan names its new holder, though the first runs on and the scan starts from what
// the last one found.
TEST(OwnerDetails, ASocketHandedOverShowsItsNewHolderInTheNextScan) {
  ReceivingChild child;  // first, so that it does not inherit the listener
  ASSERT_GT(child.pid(), 0);
  Listener listener = listenOnLoopback(false);
  ASSERT_TRUE(listener.fd.valid()) << std::strerror(errno);
  const RememberingScan before = socketRowsRemembering({}, nullptr);
  const PortRow* row = listenerRow(before.rows, listener.port);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->holderPids(), std::vector<std::int64_t>{::getpid()});

  ASSERT_TRUE(child.take(listener.fd));
  listener.fd = UniqueFd{};
  const RememberingScan after = socketRowsRemembering({}, before.memory);
  row = listenerRow(after.rows, listener.port);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->holderPids(), std::vector<std::int64_t>{child.pid()});
}

// Run as another user, a scan sees a listener of root's with its user and no PID, and no row
// anywhere reads as PID 0.
TEST(OwnerDetails, AnotherUserSeesTheSocketsUserInsteadOfAProcess) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to drop to another user";
  const passwd* nobody = ::getpwnam("nobody");
  const uid_t otherUid = nobody ? nobody->pw_uid : 65534;
  const gid_t otherGid = nobody ? nobody->pw_gid : 65534;
  const Listener listener = listenOnLoopback(false);
  ASSERT_TRUE(listener.fd.valid()) << std::strerror(errno);
  const std::string root = ::getpwuid(0)->pw_name;

  for (const bool netlink : {true, false}) {
    int report[2];
    ASSERT_EQ(::pipe(report), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // What the child found, as one line per finding; an empty report means all is well.
      std::string findings;
      ::close(listener.fd.get());  // the copy that fork gave; root's test process holds it
      if (::setgroups(0, nullptr) != 0 || ::setgid(otherGid) != 0 || ::setuid(otherUid) != 0) {
        findings = "cannot drop privileges\n";
      } else {
        try {
          const std::vector<PortRow> rows = socketRows({"/proc", netlink});
          const PortRow* row = listenerRow(rows, listener.port);
          if (!row) {
            findings += "the listener is not listed\n";
          } else {
            if (row->ownerStatus() != OwnerStatus::notVisible) findings += "owner seen\n";
            if (!row->details() || row->details()->user != root) findings += "no user root\n";
            if (row->processName()) findings += "a name\n";
            if (row->copyText().find("(process not visible)") == std::string::npos) {
              findings += "copy line: " + row->copyText() + "\n";
            }
          }
          for (const PortRow& any : rows) {
            if (any.ownerStatus() == OwnerStatus::known && any.pid() == 0) {
              findings += "a row of PID 0: " + any.copyText() + "\n";
            }
          }
        } catch (const std::exception& error) {
          findings += std::string("scan failed: ") + error.what() + "\n";
        }
      }
      static_cast<void>(::write(report[1], findings.data(), findings.size()));
      ::_exit(0);
    }
    ::close(report[1]);
    std::string findings;
    char buffer[512];
    for (ssize_t got; (got = ::read(report[0], buffer, sizeof buffer)) > 0;) {
      findings.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(report[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(findings, "") << (netlink ? "netlink" : "text tables");
  }
}

}  // namespace
}  // namespace velkin::linux_sockets
