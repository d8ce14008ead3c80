// The system's own tables and process snapshot, read for real (under Wine in the test runs):
// the sockets this test opens appear with their addresses, ports and states. Under Wine every
// owner PID is 0, so owners are not checked here; the join has its own tests.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "product/src/logic/service/sockets/socket_rows.h"
#include "product/src/logic/service/windows/ip_helper_tables.h"
#include "product/src/logic/service/windows/process_snapshot.h"
#include "product/src/logic/service/windows/socket_scan.h"
#include "product/src/logic/service/windows/tests/test_sockets.h"

namespace velkin::windows_sockets {
namespace {

using testing::BoundSocket;
using ::testing::Contains;
using ::testing::HasSubstr;
using testing::openBound;

// "protocol local foreign state" of every socket in the system's tables.
std::vector<std::string> tableRows() {
  std::vector<std::string> texts;
  for (const OwnedSocket& owned : readSocketTables()) {
    const PortRow row = sockets::portRowOf(owned.socket, owned.pid, nullptr);
    texts.push_back(row.protocol() + " " + row.localAddress() + " " + row.foreignAddress() + " " +
                    row.state().value_or("-"));
  }
  return texts;
}

std::string port(const BoundSocket& socket) {
  return std::to_string(socket.port);
}

TEST(LiveTablesTest, ListsTheListenersAndUdpSocketsOfThisProcess) {
  const testing::WinsockSession winsock;
  const auto tcp4 = openBound("127.0.0.1", SOCK_STREAM);
  const auto udp4 = openBound("0.0.0.0", SOCK_DGRAM);
  ASSERT_TRUE(tcp4 && udp4);
  const auto tcp6 = openBound("::1", SOCK_STREAM);
  const auto udp6 = openBound("::", SOCK_DGRAM);

  const std::vector<std::string> rows = tableRows();
  EXPECT_THAT(rows, Contains("TCP 127.0.0.1:" + port(*tcp4) + " 0.0.0.0:0 LISTENING"));
  EXPECT_THAT(rows, Contains("UDP 0.0.0.0:" + port(*udp4) + " *:* -"));
  if (tcp6) {
    EXPECT_THAT(rows, Contains("TCP [::1]:" + port(*tcp6) + " [::]:0 LISTENING"));
  } else {
    std::cout << "no IPv6 on this system: the IPv6 listener is not checked\n";
  }
  if (udp6) {
    EXPECT_THAT(rows, Contains("UDP [::]:" + port(*udp6) + " *:* -"));
  }
}

TEST(LiveTablesTest, ListsBothEndsOfAConnectionWithTheirForeignAddresses) {
  const testing::WinsockSession winsock;
  const auto server = openBound("127.0.0.1", SOCK_STREAM);
  ASSERT_TRUE(server);
  const BoundSocket client = testing::connectTo("127.0.0.1", server->port);
  const testing::TestSocket accepted(::accept(server->socket.get(), nullptr, nullptr));
  ASSERT_TRUE(accepted.valid());

  const std::vector<std::string> rows = tableRows();
  const std::string serverEnd = "127.0.0.1:" + port(*server);
  const std::string clientEnd = "127.0.0.1:" + port(client);
  EXPECT_THAT(rows, Contains("TCP " + clientEnd + " " + serverEnd + " ESTABLISHED"));
  EXPECT_THAT(rows, Contains("TCP " + serverEnd + " " + clientEnd + " ESTABLISHED"));
}

TEST(LiveTablesTest, TheSnapshotNamesThisProcess) {
  const std::vector<ProcessEntry> processes = snapshotProcesses();
  const DWORD self = ::GetCurrentProcessId();
  const auto found = std::find_if(processes.begin(), processes.end(),
                                  [&](const ProcessEntry& process) { return process.pid == self; });
  ASSERT_NE(found, processes.end());
  EXPECT_EQ(found->name, "velkin_windows_sockets_test.exe");
}

TEST(LiveTablesTest, TheSystemReadersMakeRowsWithTheStagesOfAScan) {
  const testing::WinsockSession winsock;
  const auto tcp4 = openBound("127.0.0.1", SOCK_STREAM);
  ASSERT_TRUE(tcp4);
  ScanTimings timings;
  const std::vector<PortRow> rows = scanSocketRows(systemReaders(), &timings);
  const std::string local = "127.0.0.1:" + port(*tcp4);
  const auto found = std::find_if(rows.begin(), rows.end(),
                                  [&](const PortRow& row) { return row.localAddress() == local; });
  ASSERT_NE(found, rows.end());
  EXPECT_EQ(found->state(), "LISTENING");
  EXPECT_TRUE(found->isListening());
  EXPECT_EQ(timings.size(), 4u);
}

}  // namespace
}  // namespace velkin::windows_sockets
