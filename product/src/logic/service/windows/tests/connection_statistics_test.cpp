// The bytes of each connection from the system's extended statistics: through a seam for what
// the system answers, and for real under Wine, whose reading call is a stub that ends the process
// and so must never be made.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "product/src/logic/service/windows/connection_statistics.h"
#include "product/src/logic/service/windows/ip_helper_tables.h"
#include "product/src/logic/service/windows/tests/test_sockets.h"

namespace velkin::windows_sockets {
namespace {

using sockets::AddressFamily;
using sockets::TcpState;
using sockets::Transport;

OwnedSocket tcp(TcpState state, AddressFamily family = AddressFamily::ipv4) {
  OwnedSocket owned;
  owned.socket.transport = Transport::tcp;
  owned.socket.family = family;
  owned.socket.state = state;
  owned.socket.localAddress = {10, 0, 0, 5};
  owned.socket.remoteAddress = {203, 0, 113, 7};
  owned.socket.localPort = 51000;
  owned.socket.remotePort = 443;
  return owned;
}

// Answers what the test set, and counts each call.
struct FakeStatistics {
  ULONG enableAnswer = NO_ERROR;
  int enables = 0;
  int reads = 0;

  StatisticsCalls calls() {
    return {.enable4 = [this](MIB_TCPROW& row) -> ULONG {
              ++enables;
              EXPECT_EQ(::ntohs(u_short(row.dwLocalPort)), 51000);
              return enableAnswer;
            },
            .enable6 = [this](MIB_TCP6ROW&) -> ULONG {
              ++enables;
              return enableAnswer;
            },
            .read4 = [this](MIB_TCPROW&, TCP_ESTATS_DATA_ROD_v0& counts) -> ULONG {
              ++reads;
              counts.DataBytesOut = 1200;
              counts.DataBytesIn = 34000;
              return NO_ERROR;
            },
            .read6 = [this](MIB_TCP6ROW&, TCP_ESTATS_DATA_ROD_v0& counts) -> ULONG {
              ++reads;
              counts.DataBytesOut = 5;
              counts.DataBytesIn = 6;
              return NO_ERROR;
            }};
  }
};

TEST(ConnectionStatisticsTest, CountingIsSwitchedOnThenReadForEachConnection) {
  FakeStatistics system;
  std::vector<OwnedSocket> sockets = {tcp(TcpState::established), tcp(TcpState::listening),
                                      tcp(TcpState::timeWait),
                                      tcp(TcpState::closeWait, AddressFamily::ipv6)};
  OwnedSocket udp;
  udp.socket.transport = Transport::udp;
  sockets.push_back(udp);
  readTraffic(sockets, system.calls());
  EXPECT_EQ(system.enables, 2) << "only the connections";
  EXPECT_EQ(system.reads, 2);
  EXPECT_EQ(sockets[0].socket.traffic,
            (ConnectionTraffic{.bytesSent = 1200, .bytesReceived = 34000, .gap = TrafficGap::none}));
  EXPECT_FALSE(sockets[1].socket.traffic.known());
  EXPECT_EQ(sockets[1].socket.traffic.gap, TrafficGap::notCounted);
  EXPECT_EQ(sockets[3].socket.traffic.bytesReceived, 6u);
  EXPECT_EQ(sockets[4].socket.traffic.gap, TrafficGap::notCounted);
}

TEST(ConnectionStatisticsTest, WithoutCountingSwitchedOnNothingIsReadAndTheReasonIsKept) {
  struct Case {
    ULONG answer;
    TrafficGap gap;
  };
  for (const Case c : {Case{ERROR_ACCESS_DENIED, TrafficGap::needsAdministrator},
                       Case{ERROR_NOT_SUPPORTED, TrafficGap::unknown}}) {
    FakeStatistics system{.enableAnswer = c.answer};
    std::vector<OwnedSocket> sockets = {tcp(TcpState::established), tcp(TcpState::established),
                                        tcp(TcpState::synSent, AddressFamily::ipv6)};
    readTraffic(sockets, system.calls());
    EXPECT_EQ(system.reads, 0) << "Get is never called unless Set succeeded";
    EXPECT_EQ(system.enables, 1) << "the system is not asked again in the same scan";
    for (const OwnedSocket& owned : sockets) {
      EXPECT_FALSE(owned.socket.traffic.known());
      EXPECT_EQ(owned.socket.traffic.gap, c.gap) << c.answer;
    }
  }
}

TEST(ConnectionStatisticsTest, TheRowsNameTheConnectionInNetworkOrder) {
  const MIB_TCPROW row = tcpRowOf(tcp(TcpState::established).socket);
  EXPECT_EQ(row.dwState, DWORD(MIB_TCP_STATE_ESTAB));
  EXPECT_EQ(::ntohs(u_short(row.dwRemotePort)), 443);
  EXPECT_EQ(reinterpret_cast<const std::uint8_t*>(&row.dwRemoteAddr)[0], 203);
  OwnedSocket six = tcp(TcpState::closeWait, AddressFamily::ipv6);
  six.socket.localScope = 12;
  const MIB_TCP6ROW row6 = tcp6RowOf(six.socket);
  EXPECT_EQ(row6.State, MIB_TCP_STATE_CLOSE_WAIT);
  EXPECT_EQ(row6.dwLocalScopeId, 12u);
  EXPECT_EQ(::ntohs(u_short(row6.dwLocalPort)), 51000);
}

bool underWine() {
  return ::GetProcAddress(::GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
}

// The system's own calls over its own tables, with a connection of the test's: under Wine the
// switch is refused and the stub that reads is never reached (this test would end if it were).
TEST(ConnectionStatisticsTest, TheRealCallsRunOverTheRealTables) {
  const testing::WinsockSession winsock;
  const auto server = testing::openBound("127.0.0.1", SOCK_STREAM);
  ASSERT_TRUE(server);
  const testing::BoundSocket client = testing::connectTo("127.0.0.1", server->port);
  const testing::TestSocket accepted(::accept(server->socket.get(), nullptr, nullptr));
  std::vector<OwnedSocket> sockets = readSocketTables();
  readTraffic(sockets, systemStatisticsCalls());
  bool found = false;
  for (const OwnedSocket& owned : sockets) {
    if (owned.socket.transport != Transport::tcp || owned.socket.localPort != client.port) continue;
    found = true;
    if (underWine()) {
      EXPECT_EQ(owned.socket.traffic.gap, TrafficGap::unknown);
    } else {
      // Counted for an administrator, from now on; else it takes one.
      EXPECT_NE(owned.socket.traffic.gap, TrafficGap::notCounted);
    }
  }
  EXPECT_TRUE(found);
}

}  // namespace
}  // namespace velkin::windows_sockets
