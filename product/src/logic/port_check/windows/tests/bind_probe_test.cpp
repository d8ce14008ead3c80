// The bind on Windows, against real sockets of this test: a port held is in use (10048), each
// protocol and family is tried on its own, and the probe leaves nothing bound. Wine never
// refuses a bind (10013): that reading is checked on the error codes.
#include "product/src/logic/port_check/windows/bind_probe.h"

#include <winsock2.h>
#include <ws2tcpip.h>

#include <gtest/gtest.h>

#include <cstdint>

namespace velkin::windows_ports {
namespace {

class Winsock {
 public:
  Winsock() { ::WSAStartup(MAKEWORD(2, 2), &data_); }
  Winsock(const Winsock&) = delete;
  Winsock& operator=(const Winsock&) = delete;
  ~Winsock() { ::WSACleanup(); }

 private:
  WSADATA data_{};
};

// A socket of this test on 0.0.0.0, on a port the system chose.
class Held {
 public:
  Held(int type, bool listen)
      : socket_(::socket(AF_INET, type, type == SOCK_STREAM ? IPPROTO_TCP : IPPROTO_UDP)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    if (::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) return;
    if (listen && ::listen(socket_, 4) != 0) return;
    int length = sizeof address;
    ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ::ntohs(address.sin_port);
  }
  Held(const Held&) = delete;
  Held& operator=(const Held&) = delete;
  ~Held() { close(); }
  void close() {
    if (socket_ != INVALID_SOCKET) ::closesocket(socket_);
    socket_ = INVALID_SOCKET;
  }
  std::uint16_t port() const { return port_; }

 private:
  SOCKET socket_;
  std::uint16_t port_ = 0;
};

TEST(WindowsBindProbeTest, ErrorCodesSayWhatHoldsThePort) {
  EXPECT_EQ(bindOutcomeOf(AddressFamily::ipv4, 0), BindOutcome::free);
  EXPECT_EQ(bindOutcomeOf(AddressFamily::ipv4, 10048), BindOutcome::inUse);
  EXPECT_EQ(bindOutcomeOf(AddressFamily::ipv6, 10013), BindOutcome::refused);
  EXPECT_EQ(bindOutcomeOf(AddressFamily::ipv6, WSAEAFNOSUPPORT), BindOutcome::familyUnavailable);
  EXPECT_EQ(bindOutcomeOf(AddressFamily::ipv6, WSAEADDRNOTAVAIL), BindOutcome::familyUnavailable);
  EXPECT_EQ(bindOutcomeOf(AddressFamily::ipv4, WSAEADDRNOTAVAIL), BindOutcome::failed);
  EXPECT_EQ(bindOutcomeOf(AddressFamily::ipv4, WSAENOBUFS), BindOutcome::failed);
  const BindResult refused = bindResultOf(AddressFamily::ipv4, 10013);
  EXPECT_EQ(refused.outcome, BindOutcome::refused);
  EXPECT_EQ(refused.code, 10013);
  EXPECT_FALSE(refused.systemText.empty());
}

TEST(WindowsBindProbeTest, AHeldPortIsInUseInItsOwnProtocolAndFamilyOnly) {
  const Winsock winsock;
  const Held listener(SOCK_STREAM, true);
  ASSERT_NE(listener.port(), 0);
  const BindResult tcp4 = tryBind(PortProtocol::tcp, AddressFamily::ipv4, listener.port());
  EXPECT_EQ(tcp4.outcome, BindOutcome::inUse);
  EXPECT_EQ(tcp4.code, 10048);
  EXPECT_EQ(tryBind(PortProtocol::udp, AddressFamily::ipv4, listener.port()).outcome,
            BindOutcome::free);
  const BindOutcome tcp6 = tryBind(PortProtocol::tcp, AddressFamily::ipv6, listener.port()).outcome;
  EXPECT_TRUE(tcp6 == BindOutcome::free || tcp6 == BindOutcome::familyUnavailable);

  const Held udp(SOCK_DGRAM, false);
  ASSERT_NE(udp.port(), 0);
  EXPECT_EQ(tryBind(PortProtocol::udp, AddressFamily::ipv4, udp.port()).outcome,
            BindOutcome::inUse);
}

TEST(WindowsBindProbeTest, AFreePortIsFreeAndLeftFree) {
  const Winsock winsock;
  Held chosen(SOCK_STREAM, false);
  const std::uint16_t port = chosen.port();
  ASSERT_NE(port, 0);
  chosen.close();
  EXPECT_EQ(tryBind(PortProtocol::tcp, AddressFamily::ipv4, port), BindResult{});
  EXPECT_EQ(tryBind(PortProtocol::tcp, AddressFamily::ipv4, port), BindResult{});
}

}  // namespace
}  // namespace velkin::windows_ports
