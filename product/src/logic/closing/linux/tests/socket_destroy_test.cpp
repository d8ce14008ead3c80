#include <arpa/inet.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "product/src/logic/closing/close_offer.h"
#include "product/src/logic/closing/connection_closer.h"
#include "product/src/logic/closing/linux/socket_destroy.h"
#include "product/src/logic/service/linux/socket_tables.h"
#include "runtime/async/run_loop.h"
#include "runtime/system/unique_fd.h"

namespace velkin::linux_closing {
namespace {

using runtime::UniqueFd;

std::uint16_t portOf(int fd) {
  sockaddr_in address{};
  socklen_t length = sizeof address;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
  return ntohs(address.sin_port);
}

// A listener of the test's on the loopback, and one connection to it: both ends are the test's.
struct LoopbackConnection {
  UniqueFd listener;
  UniqueFd client;
  UniqueFd accepted;
  std::uint16_t listenerPort = 0;
  std::uint16_t clientPort = 0;

  static LoopbackConnection open() {
    LoopbackConnection c;
    c.listener = UniqueFd{::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)};
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    EXPECT_EQ(::bind(c.listener.get(), reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    EXPECT_EQ(::listen(c.listener.get(), 4), 0);
    c.listenerPort = portOf(c.listener.get());
    c.client = UniqueFd{::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)};
    address.sin_port = htons(c.listenerPort);
    EXPECT_EQ(::connect(c.client.get(), reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    c.accepted = UniqueFd{::accept4(c.listener.get(), nullptr, nullptr, SOCK_CLOEXEC)};
    c.clientPort = portOf(c.client.get());
    return c;
  }

  // The client's end, as its row names it.
  CloseTarget clientSide() const {
    return {*parseEndpoint("127.0.0.1:" + std::to_string(clientPort)),
            *parseEndpoint("127.0.0.1:" + std::to_string(listenerPort))};
  }
};

bool runsAsRoot() {
  return ::geteuid() == 0;
}

// The error a read of `fd` gets, 0 for data or the end of the stream.
int readError(int fd) {
  char byte;
  return ::recv(fd, &byte, 1, MSG_DONTWAIT) < 0 ? errno : 0;
}

TEST(SocketDestroyTest, AsRootTheConnectionIsResetAndGoneFromTheTables) {
  if (!runsAsRoot()) GTEST_SKIP() << "closing a connection takes CAP_NET_ADMIN";
  LoopbackConnection connection = LoopbackConnection::open();
  const CloseTarget target = connection.clientSide();

  const CloseReport report = destroyConnection(target);
  ASSERT_EQ(report.outcome, CloseOutcome::closed) << report.systemText;
  // The client's own socket sees it aborted, the other end the reset; this process lives on.
  EXPECT_EQ(readError(connection.client.get()), ECONNABORTED);
  EXPECT_EQ(readError(connection.accepted.get()), ECONNRESET);
  EXPECT_FALSE(listsConnection(linux_sockets::socketRows(), target));

  // A connection that is no longer there is gone; the listener on its port is never taken for
  // it.
  EXPECT_EQ(destroyConnection(target).outcome, CloseOutcome::alreadyGone);
  const CloseTarget toListener{
      *parseEndpoint("127.0.0.1:" + std::to_string(connection.listenerPort)),
      *parseEndpoint("127.0.0.1:1")};
  EXPECT_EQ(destroyConnection(toListener).outcome, CloseOutcome::alreadyGone);
  UniqueFd again{::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)};
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(connection.listenerPort);
  EXPECT_EQ(::connect(again.get(), reinterpret_cast<sockaddr*>(&address), sizeof address), 0)
      << "the listener still listens: " << std::strerror(errno);
}

TEST(SocketDestroyTest, ThePlatformCloserConfirmsWithAScan) {
  if (!runsAsRoot()) GTEST_SKIP() << "closing a connection takes CAP_NET_ADMIN";
  runtime::RunLoop loop;
  LoopbackConnection connection = LoopbackConnection::open();
  const Rescan rescan = [] { return runtime::makeReadyFuture(linux_sockets::socketRows()); };
  const CloseReport report =
      loop.wait(closeAndConfirm(platformConnectionCloser(), rescan, connection.clientSide()));
  EXPECT_EQ(report.outcome, CloseOutcome::closed) << report.systemText;
}

TEST(SocketDestroyTest, WithoutTheRightTheRefusalNamesIt) {
  if (!runsAsRoot()) GTEST_SKIP() << "the test becomes another user to lose the right";
  LoopbackConnection connection = LoopbackConnection::open();
  const CloseTarget target = connection.clientSide();
  // A child that is nobody, without any capability, tries it; its exit code carries the report.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0) _exit(99);
    const CloseReport report = destroyConnection(target);
    _exit(int(report.outcome) * 16 + int(report.obstacle));
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status),
            int(CloseOutcome::notAllowed) * 16 + int(CloseObstacle::needsNetAdmin));
  EXPECT_EQ(readError(connection.client.get()), EAGAIN) << "the connection is as it was";
}

}  // namespace
}  // namespace velkin::linux_closing
