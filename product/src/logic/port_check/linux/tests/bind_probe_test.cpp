#include "product/src/logic/port_check/linux/bind_probe.h"

#include <arpa/inet.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <string>

#include "runtime/system/unique_fd.h"

namespace velkin::linux_ports {
namespace {

using runtime::UniqueFd;

// A socket of this test on the any-address of `family`, on a port the kernel chose.
struct Held {
  UniqueFd fd;
  std::uint16_t port = 0;
};

Held hold(int family, int type, bool listen) {
  Held held{UniqueFd(::socket(family, type | SOCK_CLOEXEC, 0))};
  sockaddr_storage storage{};
  socklen_t length = 0;
  if (family == AF_INET) {
    auto& v4 = reinterpret_cast<sockaddr_in&>(storage);
    v4.sin_family = AF_INET;
    length = sizeof v4;
  } else {
    const int only = 1;
    ::setsockopt(held.fd.get(), IPPROTO_IPV6, IPV6_V6ONLY, &only, sizeof only);
    auto& v6 = reinterpret_cast<sockaddr_in6&>(storage);
    v6.sin6_family = AF_INET6;
    length = sizeof v6;
  }
  if (::bind(held.fd.get(), reinterpret_cast<sockaddr*>(&storage), length) != 0) return {};
  if (listen && ::listen(held.fd.get(), 4) != 0) return {};
  length = sizeof storage;
  ::getsockname(held.fd.get(), reinterpret_cast<sockaddr*>(&storage), &length);
  held.port = ntohs(family == AF_INET ? reinterpret_cast<sockaddr_in&>(storage).sin_port
                                      : reinterpret_cast<sockaddr_in6&>(storage).sin6_port);
  return held;
}

TEST(BindProbeTest, ErrorNumbersSayWhatHoldsThePort) {
  EXPECT_EQ(bindOutcomeOf(AddressFamily::ipv4, 0), BindOutcome::free);
  EXPECT_EQ(bindOutcomeOf(AddressFamily::ipv4, EADDRINUSE), BindOutcome::inUse);
  EXPECT_EQ(bindOutcomeOf(AddressFamily::ipv6, EACCES), BindOutcome::refused);
  EXPECT_EQ(bindOutcomeOf(AddressFamily::ipv4, EPERM), BindOutcome::refused);
  EXPECT_EQ(bindOutcomeOf(AddressFamily::ipv6, EAFNOSUPPORT), BindOutcome::familyUnavailable);
  EXPECT_EQ(bindOutcomeOf(AddressFamily::ipv6, EADDRNOTAVAIL), BindOutcome::familyUnavailable);
  EXPECT_EQ(bindOutcomeOf(AddressFamily::ipv4, EADDRNOTAVAIL), BindOutcome::failed);
  EXPECT_EQ(bindOutcomeOf(AddressFamily::ipv4, ENOBUFS), BindOutcome::failed);
}

TEST(BindProbeTest, AListenerKeepsOnlyItsOwnProtocolAndFamily) {
  const Held listener = hold(AF_INET, SOCK_STREAM, true);
  ASSERT_TRUE(listener.fd.valid()) << std::strerror(errno);
  const BindResult tcp4 = tryBind(PortProtocol::tcp, AddressFamily::ipv4, listener.port);
  EXPECT_EQ(tcp4.outcome, BindOutcome::inUse);
  EXPECT_EQ(tcp4.code, EADDRINUSE);
  EXPECT_FALSE(tcp4.systemText.empty());
  EXPECT_EQ(tryBind(PortProtocol::tcp, AddressFamily::ipv6, listener.port).outcome,
            BindOutcome::free);
  EXPECT_EQ(tryBind(PortProtocol::udp, AddressFamily::ipv4, listener.port).outcome,
            BindOutcome::free);

  const Held udp6 = hold(AF_INET6, SOCK_DGRAM, false);
  ASSERT_TRUE(udp6.fd.valid()) << std::strerror(errno);
  EXPECT_EQ(tryBind(PortProtocol::udp, AddressFamily::ipv6, udp6.port).outcome, BindOutcome::inUse);
  EXPECT_EQ(tryBind(PortProtocol::udp, AddressFamily::ipv4, udp6.port).outcome, BindOutcome::free);
}

TEST(BindProbeTest, AFreePortIsClosedAgainAtOnce) {
  std::uint16_t port = 0;
  {
    const Held chosen = hold(AF_INET, SOCK_STREAM, false);
    ASSERT_TRUE(chosen.fd.valid());
    port = chosen.port;
  }
  const BindResult result = tryBind(PortProtocol::tcp, AddressFamily::ipv4, port);
  EXPECT_EQ(result, BindResult{});
  // Nothing of the probe is left on the port: this test binds it right after.
  UniqueFd again(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(port);
  EXPECT_EQ(::bind(again.get(), reinterpret_cast<sockaddr*>(&address), sizeof address), 0)
      << std::strerror(errno);
}

TEST(BindProbeTest, APortBelowTheUnprivilegedStartIsRefusedToAnotherUser) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to drop to another user";
  int start = 1024;
  std::ifstream("/proc/sys/net/ipv4/ip_unprivileged_port_start") >> start;
  if (start <= 1) GTEST_SKIP() << "every port is unprivileged here";
  // A port nothing holds, below the start: one this test frees by holding and closing it.
  const std::uint16_t port = std::uint16_t(start - 1);
  if (tryBind(PortProtocol::tcp, AddressFamily::ipv4, port).outcome != BindOutcome::free) {
    GTEST_SKIP() << "port " << port << " is in use";
  }
  const passwd* nobody = ::getpwnam("nobody");
  int report[2];
  ASSERT_EQ(::pipe(report), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    std::string found = "cannot drop privileges";
    if (::setgroups(0, nullptr) == 0 && ::setgid(nobody ? nobody->pw_gid : 65534) == 0 &&
        ::setuid(nobody ? nobody->pw_uid : 65534) == 0) {
      const BindResult result = tryBind(PortProtocol::tcp, AddressFamily::ipv4, port);
      found = std::to_string(int(result.outcome)) + " " + std::to_string(result.code);
    }
    static_cast<void>(::write(report[1], found.data(), found.size()));
    ::_exit(0);
  }
  ::close(report[1]);
  std::string found;
  char buffer[128];
  for (ssize_t got; (got = ::read(report[0], buffer, sizeof buffer)) > 0;) {
    found.append(buffer, std::size_t(got));
  }
  ::close(report[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  EXPECT_EQ(found, std::to_string(int(BindOutcome::refused)) + " " + std::to_string(EACCES));
}

}  // namespace
}  // namespace velkin::linux_ports
