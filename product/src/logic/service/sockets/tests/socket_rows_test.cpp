#include "product/src/logic/service/sockets/socket_rows.h"

#include <gtest/gtest.h>

#ifdef _WIN32
#include <winsock2.h>
#include <ws2tcpip.h>
#else
#include <arpa/inet.h>
#endif

#include <array>
#include <cstdint>
#include <string>

namespace velkin::sockets {
namespace {

struct EndpointCase {
  AddressFamily family;
  const char* address;
  std::uint16_t port;
  std::uint32_t scope;
  const char* expected;
};

std::array<std::uint8_t, 16> addressBytes(AddressFamily family, const char* text) {
  std::array<std::uint8_t, 16> bytes{};
  const int parsed =
      ::inet_pton(family == AddressFamily::ipv4 ? AF_INET : AF_INET6, text, bytes.data());
  EXPECT_EQ(parsed, 1) << text;
  return bytes;
}

TEST(EndpointText, WritesAddressesTheWayNetstatPrintsThem) {
  constexpr auto kV4 = AddressFamily::ipv4;
  constexpr auto kV6 = AddressFamily::ipv6;
  const EndpointCase cases[] = {
      {kV4, "127.0.0.1", 8080, 0, "127.0.0.1:8080"},
      {kV4, "0.0.0.0", 0, 0, "0.0.0.0:0"},
      {kV4, "255.255.255.255", 65535, 0, "255.255.255.255:65535"},
      {kV6, "::", 0, 0, "[::]:0"},
      {kV6, "::1", 445, 0, "[::1]:445"},
      {kV6, "fe80::1", 5353, 2, "[fe80::1%2]:5353"},
      {kV6, "febf::1", 1, 7, "[febf::1%7]:1"},                       // still link-local (fe80::/10)
      {kV6, "fe80::1", 5353, 0, "[fe80::1]:5353"},                   // no scope known
      {kV6, "2001:db8::1", 443, 3, "[2001:db8::1]:443"},             // scope only for link-local
      {kV6, "2001:db8:0:0:1:0:0:1", 1, 0, "[2001:db8::1:0:0:1]:1"},  // first of equal runs
      {kV6, "2001:0:0:1:0:0:0:1", 1, 0, "[2001:0:0:1::1]:1"},        // longest run wins
      {kV6, "2001:db8:0:1:1:1:1:1", 1, 0, "[2001:db8:0:1:1:1:1:1]:1"},  // one zero stays
      {kV6, "1::", 1, 0, "[1::]:1"},
      {kV6, "2001:DB8:00AB:0:0:0:0:0", 1, 0, "[2001:db8:ab::]:1"},
      {kV6, "::ffff:127.0.0.1", 22, 0, "[::ffff:127.0.0.1]:22"},
      {kV6, "::10.11.12.13", 22, 0, "[::a0b:c0d]:22"},  // only mapped addresses keep dots
  };
  for (const EndpointCase& c : cases) {
    EXPECT_EQ(endpointText(c.family, addressBytes(c.family, c.address), c.port, c.scope),
              c.expected)
        << c.address;
  }
}

// Every state the systems report has the listing's English word, whatever the system's language.
TEST(TcpStateWord, NamesEveryStateAsTheListingDoes) {
  const std::pair<TcpState, std::string_view> cases[] = {
      {TcpState::closed, "CLOSED"},
      {TcpState::listening, "LISTENING"},
      {TcpState::synSent, "SYN_SENT"},
      {TcpState::synReceived, "SYN_RECEIVED"},
      {TcpState::established, "ESTABLISHED"},
      {TcpState::finWait1, "FIN_WAIT_1"},
      {TcpState::finWait2, "FIN_WAIT_2"},
      {TcpState::closeWait, "CLOSE_WAIT"},
      {TcpState::closing, "CLOSING"},
      {TcpState::lastAck, "LAST_ACK"},
      {TcpState::timeWait, "TIME_WAIT"},
      {TcpState::deleteTcb, "DELETE_TCB"},
      {TcpState::bound, "BOUND"},
      {TcpState::unknown, "UNKNOWN"},
  };
  for (const auto& [state, word] : cases) EXPECT_EQ(tcpStateWord(state), word);
}

SocketRecord record(Transport transport, AddressFamily family, const char* local,
                    std::uint16_t localPort, const char* remote, std::uint16_t remotePort,
                    TcpState state) {
  SocketRecord socket;
  socket.transport = transport;
  socket.family = family;
  socket.localAddress = addressBytes(family, local);
  socket.remoteAddress = addressBytes(family, remote);
  socket.localPort = localPort;
  socket.remotePort = remotePort;
  socket.state = state;
  return socket;
}

// A row from the tables reads like a row parsed from the listing: the listening socket's foreign
// address is the unspecified one whatever the table holds, a UDP socket's is "*:*".
TEST(PortRowOf, WritesTheRowAsTheListingWould) {
  constexpr auto kV4 = AddressFamily::ipv4;
  constexpr auto kV6 = AddressFamily::ipv6;
  const auto name = std::make_shared<const std::string>("svchost.exe");
  const struct {
    SocketRecord socket;
    std::string copyText, local, foreign;
    std::optional<std::string> state;
    bool listening;
  } cases[] = {
      {record(Transport::tcp, kV4, "0.0.0.0", 135, "0.0.0.0", 0, TcpState::listening),
       "TCP :135 \u2014 svchost.exe (1044)", "0.0.0.0:135", "0.0.0.0:0", "LISTENING", true},
      {record(Transport::tcp, kV6, "::", 445, "::1", 9, TcpState::listening),
       "TCP :445 \u2014 svchost.exe (1044)", "[::]:445", "[::]:0", "LISTENING", true},
      {record(Transport::tcp, kV4, "10.0.0.5", 52144, "140.82.112.3", 443, TcpState::established),
       "TCP :52144 \u2014 svchost.exe (1044)", "10.0.0.5:52144", "140.82.112.3:443", "ESTABLISHED",
       false},
      {record(Transport::udp, kV6, "::", 5353, "::", 0, TcpState::unknown),
       "UDP :5353 \u2014 svchost.exe (1044)", "[::]:5353", "*:*", std::nullopt, true},
      {record(Transport::udp, kV4, "0.0.0.0", 5353, "0.0.0.0", 0, TcpState::closed),
       "UDP :5353 \u2014 svchost.exe (1044)", "0.0.0.0:5353", "*:*", std::nullopt, true},
      // Connected: it talks to its peer alone, a connection rather than a listener.
      {record(Transport::udp, kV4, "192.0.2.2", 52304, "192.0.2.1", 53, TcpState::established),
       "UDP :52304 \u2014 svchost.exe (1044)", "192.0.2.2:52304", "192.0.2.1:53", "ESTABLISHED",
       false},
  };
  for (const auto& c : cases) {
    const PortRow row = portRowOf(c.socket, 1044, name);
    EXPECT_EQ(row.copyText(), c.copyText);
    EXPECT_EQ(row.localAddress(), c.local);
    EXPECT_EQ(row.foreignAddress(), c.foreign);
    EXPECT_EQ(row.state(), c.state);
    EXPECT_EQ(row.isListening(), c.listening) << c.local;
  }
  SocketRecord zoned = record(Transport::udp, kV6, "fe80::1", 5353, "::", 0, TcpState::unknown);
  zoned.localScope = 12;
  EXPECT_EQ(portRowOf(zoned, 7, nullptr).localAddress(), "[fe80::1%12]:5353");
  EXPECT_EQ(portRowOf(zoned, 7, nullptr).processName(), nullptr);
}

// Linux names the interface of a scope and of a socket bound to one interface, as its own listing
// does, after the address (inside the brackets for a link-local scope); an interface it has no
// name for is its number.
TEST(PortRowOf, NamesTheInterfaceItIsBoundTo) {
  constexpr auto kV4 = AddressFamily::ipv4;
  constexpr auto kV6 = AddressFamily::ipv6;
  const InterfaceNames names = {{1, "lo"}, {4, "eth0"}};
  const auto bound = [](SocketRecord socket, std::uint32_t index) {
    socket.localScope = socket.remoteScope = socket.boundInterface = index;
    return socket;
  };
  const struct {
    SocketRecord socket;
    std::string local, foreign;
  } cases[] = {
      {bound(record(Transport::tcp, kV4, "0.0.0.0", 20014, "0.0.0.0", 0, TcpState::listening), 1),
       "0.0.0.0%lo:20014", "0.0.0.0:0"},
      {bound(record(Transport::udp, kV6, "::", 5353, "::", 0, TcpState::closed), 4),
       "[::]%eth0:5353", "*:*"},
      {bound(record(Transport::tcp, kV6, "::1", 631, "::", 0, TcpState::listening), 1),
       "[::1]%lo:631", "[::]:0"},
      {bound(record(Transport::udp, kV6, "fe80::1", 546, "::", 0, TcpState::closed), 4),
       "[fe80::1%eth0]:546", "*:*"},
      {bound(record(Transport::tcp, kV6, "fe80::1", 22, "fe80::2", 50000, TcpState::established),
             4),
       "[fe80::1%eth0]:22", "[fe80::2%eth0]:50000"},
      {bound(record(Transport::tcp, kV4, "10.0.0.1", 22, "0.0.0.0", 0, TcpState::listening), 9),
       "10.0.0.1%9:22", "0.0.0.0:0"},
  };
  for (const auto& c : cases) {
    const PortRow row =
        portRowOf(c.socket, 1, nullptr, nullptr, OwnerStatus::known, nullptr, &names);
    EXPECT_EQ(row.localAddress(), c.local);
    EXPECT_EQ(row.foreignAddress(), c.foreign) << c.local;
  }
  SocketRecord dual = record(Transport::tcp, kV6, "::", 80, "::", 0, TcpState::listening);
  dual.ipv6Only = false;
  EXPECT_EQ(portRowOf(dual, 1, nullptr).ipv6Only(), false);
}

}  // namespace
}  // namespace velkin::sockets
