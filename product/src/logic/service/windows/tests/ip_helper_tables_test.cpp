#include "product/src/logic/service/windows/ip_helper_tables.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
// Winsock before iphlpapi.h
#include <winsock2.h>
#include <ws2tcpip.h>
// after the Winsock headers
#include <iphlpapi.h>

#include <cstddef>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "product/src/logic/service/sockets/socket_rows.h"

namespace velkin::windows_sockets {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// A port field as the tables hold it: network byte order in the low 16 bits. The high bits carry
// noise, which a reader must not take for part of the port.
DWORD portField(std::uint16_t port) {
  return 0xA5A50000u | ::htons(port);
}

DWORD ipv4Field(const char* text) {
  IN_ADDR address{};
  EXPECT_EQ(::inet_pton(AF_INET, text, &address), 1) << text;
  return address.S_un.S_addr;
}

void ipv6Field(const char* text, UCHAR (&field)[16]) {
  IN6_ADDR address{};
  EXPECT_EQ(::inet_pton(AF_INET6, text, &address), 1) << text;
  std::memcpy(field, &address, 16);
}

// The bytes of a table of `rows` as the system lays it out: the row count, then the rows.
template <typename Table, typename Row>
std::vector<DWORD> tableOf(const std::vector<Row>& rows) {
  const std::size_t bytes = offsetof(Table, table) + rows.size() * sizeof(Row);
  std::vector<DWORD> words((bytes + sizeof(DWORD) - 1) / sizeof(DWORD));
  words[0] = static_cast<DWORD>(rows.size());
  if (!rows.empty()) {
    std::memcpy(reinterpret_cast<char*>(words.data()) + offsetof(Table, table), rows.data(),
                rows.size() * sizeof(Row));
  }
  return words;
}

// The row text of each decoded socket: "protocol local foreign state pid".
std::vector<std::string> decodedRows(SocketTable table, const std::vector<DWORD>& words) {
  std::vector<OwnedSocket> sockets;
  decodeTable(table, words, sockets);
  std::vector<std::string> texts;
  for (const OwnedSocket& owned : sockets) {
    const PortRow row = sockets::portRowOf(owned.socket, owned.pid, nullptr);
    texts.push_back(row.protocol() + " " + row.localAddress() + " " + row.foreignAddress() + " " +
                    row.state().value_or("-") + " " + std::to_string(row.pid()));
  }
  return texts;
}

TEST(IpHelperTablesTest, DecodesIpv4TcpRowsWithTheirPortsAddressesAndOwners) {
  MIB_TCPROW_OWNER_PID listening{};
  listening.dwState = MIB_TCP_STATE_LISTEN;
  listening.dwLocalAddr = ipv4Field("0.0.0.0");
  listening.dwLocalPort = portField(135);
  listening.dwRemoteAddr = ipv4Field("0.0.0.0");
  listening.dwRemotePort = portField(0);
  listening.dwOwningPid = 1044;
  MIB_TCPROW_OWNER_PID connection{};
  connection.dwState = MIB_TCP_STATE_ESTAB;
  connection.dwLocalAddr = ipv4Field("192.168.1.20");
  connection.dwLocalPort = portField(50123);  // above 32767: both bytes matter
  connection.dwRemoteAddr = ipv4Field("140.82.112.3");
  connection.dwRemotePort = portField(443);
  connection.dwOwningPid = 7;
  EXPECT_THAT(decodedRows(SocketTable::tcp4,
                          tableOf<MIB_TCPTABLE_OWNER_PID>(std::vector{listening, connection})),
              ElementsAre("TCP 0.0.0.0:135 0.0.0.0:0 LISTENING 1044",
                          "TCP 192.168.1.20:50123 140.82.112.3:443 ESTABLISHED 7"));
}

TEST(IpHelperTablesTest, DecodesEveryTcpStateNumberToItsWord) {
  const std::map<DWORD, std::string> words = {
      {MIB_TCP_STATE_CLOSED, "CLOSED"},
      {MIB_TCP_STATE_LISTEN, "LISTENING"},
      {MIB_TCP_STATE_SYN_SENT, "SYN_SENT"},
      {MIB_TCP_STATE_SYN_RCVD, "SYN_RECEIVED"},
      {MIB_TCP_STATE_ESTAB, "ESTABLISHED"},
      {MIB_TCP_STATE_FIN_WAIT1, "FIN_WAIT_1"},
      {MIB_TCP_STATE_FIN_WAIT2, "FIN_WAIT_2"},
      {MIB_TCP_STATE_CLOSE_WAIT, "CLOSE_WAIT"},
      {MIB_TCP_STATE_CLOSING, "CLOSING"},
      {MIB_TCP_STATE_LAST_ACK, "LAST_ACK"},
      {MIB_TCP_STATE_TIME_WAIT, "TIME_WAIT"},
      {MIB_TCP_STATE_DELETE_TCB, "DELETE_TCB"},
      {0, "UNKNOWN"},
      {13, "UNKNOWN"},
  };
  ASSERT_EQ(words.begin()->first, 0u);
  for (const auto& [number, word] : words) {
    MIB_TCPROW_OWNER_PID row{};
    row.dwState = number;
    row.dwLocalAddr = ipv4Field("10.0.0.1");
    row.dwLocalPort = portField(8080);
    row.dwRemoteAddr = ipv4Field("10.0.0.2");
    row.dwRemotePort = portField(9090);
    std::vector<OwnedSocket> sockets;
    decodeTable(SocketTable::tcp4, tableOf<MIB_TCPTABLE_OWNER_PID>(std::vector{row}), sockets);
    ASSERT_EQ(sockets.size(), 1u);
    EXPECT_EQ(sockets::tcpStateWord(sockets[0].socket.state), word) << "state " << number;
  }
}

TEST(IpHelperTablesTest, DecodesIpv6RowsWithTheirScopes) {
  MIB_TCP6ROW_OWNER_PID linkLocal{};
  linkLocal.dwState = MIB_TCP_STATE_ESTAB;
  ipv6Field("fe80::1", linkLocal.ucLocalAddr);
  linkLocal.dwLocalScopeId = 12;
  linkLocal.dwLocalPort = portField(49800);
  ipv6Field("fe80::2:3", linkLocal.ucRemoteAddr);
  linkLocal.dwRemoteScopeId = 12;
  linkLocal.dwRemotePort = portField(22);
  linkLocal.dwOwningPid = 900;
  MIB_TCP6ROW_OWNER_PID listening{};
  listening.dwState = MIB_TCP_STATE_LISTEN;
  listening.dwLocalPort = portField(445);
  listening.dwOwningPid = 4;
  EXPECT_THAT(decodedRows(SocketTable::tcp6,
                          tableOf<MIB_TCP6TABLE_OWNER_PID>(std::vector{linkLocal, listening})),
              ElementsAre("TCP [fe80::1%12]:49800 [fe80::2:3%12]:22 ESTABLISHED 900",
                          "TCP [::]:445 [::]:0 LISTENING 4"));

  MIB_UDP6ROW_OWNER_PID mdns{};
  ipv6Field("fe80::1", mdns.ucLocalAddr);
  mdns.dwLocalScopeId = 12;
  mdns.dwLocalPort = portField(5353);
  mdns.dwOwningPid = 2200;
  MIB_UDP6ROW_OWNER_PID any{};
  any.dwLocalPort = portField(500);
  EXPECT_THAT(
      decodedRows(SocketTable::udp6, tableOf<MIB_UDP6TABLE_OWNER_PID>(std::vector{mdns, any})),
      ElementsAre("UDP [fe80::1%12]:5353 *:* - 2200", "UDP [::]:500 *:* - 0"));
}

TEST(IpHelperTablesTest, DecodesIpv4UdpRows) {
  MIB_UDPROW_OWNER_PID netbios{};
  netbios.dwLocalAddr = ipv4Field("192.168.1.20");
  netbios.dwLocalPort = portField(137);
  netbios.dwOwningPid = 4;
  EXPECT_THAT(decodedRows(SocketTable::udp4, tableOf<MIB_UDPTABLE_OWNER_PID>(std::vector{netbios})),
              ElementsAre("UDP 192.168.1.20:137 *:* - 4"));
}

TEST(IpHelperTablesTest, AnEmptyTableHasNoRowsAndACountBeyondTheBytesIsAnError) {
  EXPECT_THAT(decodedRows(SocketTable::udp4,
                          tableOf<MIB_UDPTABLE_OWNER_PID>(std::vector<MIB_UDPROW_OWNER_PID>{})),
              ElementsAre());

  MIB_TCP6ROW_OWNER_PID row{};
  std::vector<DWORD> words = tableOf<MIB_TCP6TABLE_OWNER_PID>(std::vector{row, row});
  words[0] = 3;  // one more row than the bytes hold
  std::vector<OwnedSocket> sockets;
  try {
    decodeTable(SocketTable::tcp6, words, sockets);
    ADD_FAILURE() << "a count beyond the table's bytes was read";
  } catch (const SocketTableError& error) {
    EXPECT_THAT(error.what(), HasSubstr("IPv6 TCP table"));
    EXPECT_TRUE(sockets.empty());
  }
}

// How many IPv4 TCP rows the first buffer holds.
constexpr std::size_t kFirstBufferRows =
    (kInitialTableBytes - offsetof(MIB_TCPTABLE_OWNER_PID, table)) / sizeof(MIB_TCPROW_OWNER_PID);

// An IPv4 TCP table behind the fetch seam whose row count is `rowsAtCall[n]` at the n-th call
// (the last entry for every later call), as a busy system's table grows between the calls.
struct GrowingTable {
  std::vector<std::size_t> rowsAtCall;
  int calls = 0;

  DWORD operator()(SocketTable table, void* buffer, DWORD* size) {
    EXPECT_EQ(table, SocketTable::tcp4);
    const std::size_t rows = rowsAtCall[std::min<std::size_t>(calls, rowsAtCall.size() - 1)];
    ++calls;
    EXPECT_NE(buffer, nullptr);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(buffer) % alignof(DWORD), 0u);
    const DWORD needed =
        offsetof(MIB_TCPTABLE_OWNER_PID, table) + rows * sizeof(MIB_TCPROW_OWNER_PID);
    if (*size < needed) {
      *size = needed;
      return ERROR_INSUFFICIENT_BUFFER;
    }
    auto* filled = static_cast<MIB_TCPTABLE_OWNER_PID*>(buffer);
    filled->dwNumEntries = static_cast<DWORD>(rows);
    for (std::size_t i = 0; i < rows; ++i) {
      filled->table[i] = MIB_TCPROW_OWNER_PID{};
      filled->table[i].dwState = MIB_TCP_STATE_LISTEN;
      filled->table[i].dwLocalPort = portField(static_cast<std::uint16_t>(i + 1));
    }
    return NO_ERROR;
  }
};

TEST(IpHelperTablesTest, FetchesATableThatGrowsBetweenTheCalls) {
  const struct {
    const char* what;
    std::vector<std::size_t> rowsAtCall;
    int expectedCalls;
    std::size_t expectedRows;
  } cases[] = {
      {"a table that fits the first buffer: one call", {100}, 1, 100},
      {"empty table", {0}, 1, 0},
      {"the first buffer's worth exactly", {kFirstBufferRows}, 1, kFirstBufferRows},
      {"one row more than the first buffer holds", {kFirstBufferRows + 1}, 2, kFirstBufferRows + 1},
      {"a big table: asked again in the size it gave", {5000}, 2, 5000},
      {"a few sockets more fit in the room to spare", {5000, 5300}, 2, 5300},
      {"grown past the room to spare once: asked again", {5000, 8000, 8000}, 3, 8000},
      {"grown twice, then steady", {5000, 8000, 20000, 20000}, 4, 20000},
  };
  for (const auto& c : cases) {
    GrowingTable table{c.rowsAtCall};
    std::vector<OwnedSocket> sockets;
    decodeTable(SocketTable::tcp4, fetchTable(SocketTable::tcp4, std::ref(table)), sockets);
    EXPECT_EQ(table.calls, c.expectedCalls) << c.what;
    ASSERT_EQ(sockets.size(), c.expectedRows) << c.what;
    if (!sockets.empty()) {
      EXPECT_EQ(sockets.back().socket.localPort, c.expectedRows) << c.what;
    }
  }
}

TEST(IpHelperTablesTest, ATableThatOutgrowsEveryBufferFailsAfterBoundedAttempts) {
  // Each call finds three times the sockets of the last: past any room to spare.
  std::vector<std::size_t> rowsAtCall = {kFirstBufferRows + 1};
  for (int call = 1; call < 2 * kTableFetchAttempts; ++call) {
    rowsAtCall.push_back(rowsAtCall.back() * 3);
  }
  GrowingTable table{rowsAtCall};
  try {
    fetchTable(SocketTable::tcp4, std::ref(table));
    ADD_FAILURE() << "an ever-growing table was read";
  } catch (const SocketTableError& error) {
    EXPECT_EQ(error.error(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
    EXPECT_EQ(error.table(), SocketTable::tcp4);
    EXPECT_THAT(error.what(), HasSubstr("IPv4 TCP table"));
    EXPECT_THAT(error.what(), HasSubstr("ERROR_INSUFFICIENT_BUFFER"));
  }
  EXPECT_EQ(table.calls, kTableFetchAttempts);
}

TEST(IpHelperTablesTest, AnyOtherFetchErrorFailsAtOnceNamingTheTableAndTheError) {
  int calls = 0;
  const auto denied = [&](SocketTable, void*, DWORD*) -> DWORD {
    ++calls;
    return ERROR_ACCESS_DENIED;
  };
  try {
    fetchTable(SocketTable::udp6, denied);
    ADD_FAILURE() << "a failed fetch gave a table";
  } catch (const SocketTableError& error) {
    EXPECT_EQ(error.error(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
    EXPECT_THAT(error.what(), HasSubstr("Cannot read the IPv6 UDP table: error 5"));
  }
  EXPECT_EQ(calls, 1);
}

// Four tables behind the fetch seam, each with one listening socket on its own port (1 to 4 in
// the order tcp4, tcp6, udp4, udp6); `failing` answers `error` instead.
struct FourTables {
  SocketTable failing;
  DWORD error;

  DWORD operator()(SocketTable table, void* buffer, DWORD* size) const {
    if (table == failing) return error;
    std::vector<DWORD> words;
    switch (table) {
      case SocketTable::tcp4: {
        MIB_TCPROW_OWNER_PID row{};
        row.dwState = MIB_TCP_STATE_LISTEN;
        row.dwLocalPort = portField(1);
        words = tableOf<MIB_TCPTABLE_OWNER_PID>(std::vector{row});
        break;
      }
      case SocketTable::tcp6: {
        MIB_TCP6ROW_OWNER_PID row{};
        row.dwState = MIB_TCP_STATE_LISTEN;
        row.dwLocalPort = portField(2);
        words = tableOf<MIB_TCP6TABLE_OWNER_PID>(std::vector{row});
        break;
      }
      case SocketTable::udp4: {
        MIB_UDPROW_OWNER_PID row{};
        row.dwLocalPort = portField(3);
        words = tableOf<MIB_UDPTABLE_OWNER_PID>(std::vector{row});
        break;
      }
      case SocketTable::udp6: {
        MIB_UDP6ROW_OWNER_PID row{};
        row.dwLocalPort = portField(4);
        words = tableOf<MIB_UDP6TABLE_OWNER_PID>(std::vector{row});
        break;
      }
    }
    const auto needed = static_cast<DWORD>(words.size() * sizeof(DWORD));
    if (*size < needed) {
      *size = needed;
      return ERROR_INSUFFICIENT_BUFFER;
    }
    std::memcpy(buffer, words.data(), needed);
    return NO_ERROR;
  }
};

TEST(IpHelperTablesTest, OnlyTheIpv4TcpTableIsIndispensable) {
  const struct {
    SocketTable failing;
    DWORD error;
    bool scanFails;
    std::vector<std::uint16_t> ports;  // of the sockets read, in table order
  } cases[] = {
      {SocketTable::tcp4, ERROR_NOT_SUPPORTED, true, {}},
      {SocketTable::tcp4, ERROR_ACCESS_DENIED, true, {}},
      // IPv6 or UDP not there: the other tables still make the list.
      {SocketTable::tcp6, ERROR_NOT_SUPPORTED, false, {1, 3, 4}},
      {SocketTable::udp4, ERROR_NOT_SUPPORTED, false, {1, 2, 4}},
      {SocketTable::udp6, ERROR_NOT_SUPPORTED, false, {1, 2, 3}},
      // There, but failing: no list that silently lacks a table.
      {SocketTable::tcp6, ERROR_NOT_ENOUGH_MEMORY, true, {}},
      {SocketTable::udp6, ERROR_ACCESS_DENIED, true, {}},
  };
  for (const auto& c : cases) {
    const std::string what =
        std::string(tableName(c.failing)) + " answering error " + std::to_string(c.error);
    if (c.scanFails) {
      try {
        readSocketTables(FourTables{c.failing, c.error});
        ADD_FAILURE() << what << ": the scan went on";
      } catch (const SocketTableError& error) {
        EXPECT_THAT(error.what(), HasSubstr(std::string(tableName(c.failing)))) << what;
      }
      continue;
    }
    std::vector<std::uint16_t> ports;
    for (const OwnedSocket& owned : readSocketTables(FourTables{c.failing, c.error})) {
      ports.push_back(owned.socket.localPort);
    }
    EXPECT_EQ(ports, c.ports) << what;
  }
}

}  // namespace
}  // namespace velkin::windows_sockets
