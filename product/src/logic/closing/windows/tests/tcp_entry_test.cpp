#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "product/src/logic/closing/close_offer.h"
#include "product/src/logic/closing/windows/tcp_entry.h"
#include "product/src/logic/closing/windows_connection_closer.h"
#include "product/src/logic/service/windows/socket_scan.h"
#include "product/src/logic/service/windows/tests/test_sockets.h"
#include "runtime/async/run_loop.h"

namespace velkin::windows_closing {
namespace {

CloseTarget targetOf(const std::string& local, const std::string& remote) {
  return {*parseEndpoint(local), *parseEndpoint(remote)};
}

bool underWine() {
  return ::GetProcAddress(::GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
}

TEST(TcpEntryTest, TheRowNamesBothEndsInNetworkOrderAndDeletesTheConnection) {
  const MIB_TCPROW row = deleteRowOf(targetOf("10.0.0.5:51000", "203.0.113.7:443"));
  EXPECT_EQ(row.dwState, DWORD(MIB_TCP_STATE_DELETE_TCB));
  in_addr local{}, remote{};
  std::memcpy(&local, &row.dwLocalAddr, 4);
  std::memcpy(&remote, &row.dwRemoteAddr, 4);
  char text[INET_ADDRSTRLEN];
  EXPECT_STREQ(::inet_ntop(AF_INET, &local, text, sizeof text), "10.0.0.5");
  EXPECT_STREQ(::inet_ntop(AF_INET, &remote, text, sizeof text), "203.0.113.7");
  EXPECT_EQ(::ntohs(static_cast<u_short>(row.dwLocalPort)), 51000);
  EXPECT_EQ(::ntohs(static_cast<u_short>(row.dwRemotePort)), 443);
}

TEST(TcpEntryTest, TheSystemsAnswersBecomeOutcomes) {
  struct Case {
    std::uint32_t error;
    CloseOutcome outcome;
    CloseObstacle obstacle;
  };
  const Case cases[] = {
      {NO_ERROR, CloseOutcome::closed, CloseObstacle::none},
      {ERROR_ACCESS_DENIED, CloseOutcome::notAllowed, CloseObstacle::needsAdministrator},
      {ERROR_MR_MID_NOT_FOUND, CloseOutcome::alreadyGone, CloseObstacle::none},
      {ERROR_NOT_FOUND, CloseOutcome::alreadyGone, CloseObstacle::none},
      {ERROR_INVALID_PARAMETER, CloseOutcome::failed, CloseObstacle::none},
  };
  for (const Case& c : cases) {
    int calls = 0;
    const ClosingCalls seam{.setTcpEntry = [&](MIB_TCPROW& row) {
      ++calls;
      EXPECT_EQ(row.dwState, DWORD(MIB_TCP_STATE_DELETE_TCB));
      return c.error;
    }};
    const CloseReport report = closeConnection(targetOf("10.0.0.5:51000", "203.0.113.7:443"), seam);
    EXPECT_EQ(report.outcome, c.outcome) << c.error;
    EXPECT_EQ(report.obstacle, c.obstacle) << c.error;
    EXPECT_EQ(calls, 1);
    if (c.outcome == CloseOutcome::failed) {
      EXPECT_FALSE(report.systemText.empty());
    }
  }
}

TEST(TcpEntryTest, AnIpv6ConnectionIsNotSupportedAndNothingIsCalled) {
  int calls = 0;
  const ClosingCalls seam{.setTcpEntry = [&](MIB_TCPROW&) -> std::uint32_t {
    ++calls;
    return NO_ERROR;
  }};
  const CloseReport report = closeConnection(targetOf("[::1]:5000", "[::1]:6000"), seam);
  EXPECT_EQ(report.outcome, CloseOutcome::notSupported);
  EXPECT_EQ(report.obstacle, CloseObstacle::ipv6);
  EXPECT_EQ(calls, 0);
}

// The system's own call on a connection of the test's, confirmed by the system's own tables.
// Wine says it closed it and closes nothing: that is said as "still there".
TEST(TcpEntryTest, TheRealCallIsConfirmedByAScanOfTheRealTables) {
  using namespace windows_sockets;
  const testing::WinsockSession winsock;
  const auto server = testing::openBound("127.0.0.1", SOCK_STREAM);
  ASSERT_TRUE(server);
  const testing::BoundSocket client = testing::connectTo("127.0.0.1", server->port);
  const testing::TestSocket accepted(::accept(server->socket.get(), nullptr, nullptr));
  ASSERT_TRUE(accepted.valid());
  const CloseTarget target = targetOf("127.0.0.1:" + std::to_string(client.port),
                                      "127.0.0.1:" + std::to_string(server->port));

  runtime::RunLoop loop;
  const Rescan rescan = [] { return runtime::makeReadyFuture(scanSocketRows(systemReaders())); };
  ASSERT_TRUE(listsConnection(scanSocketRows(systemReaders()), target));
  const CloseReport report = loop.wait(closeAndConfirm(platformConnectionCloser(), rescan, target));
  if (underWine()) {
    EXPECT_EQ(report.outcome, CloseOutcome::stillThere) << report.systemText;
    EXPECT_TRUE(listsConnection(scanSocketRows(systemReaders()), target));
  } else {
    // Windows closes it for an administrator and refuses it to anyone else.
    EXPECT_TRUE(report.outcome == CloseOutcome::closed ||
                report.outcome == CloseOutcome::notAllowed)
        << int(report.outcome) << " " << report.systemText;
  }
}

}  // namespace
}  // namespace velkin::windows_closing
