#include <arpa/inet.h>
#include <errno.h>
#include <gtest/gtest.h>
#include <ifaddrs.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "product/src/logic/service/linux/file_handles.h"
#include "product/src/logic/service/linux/netlink_reader.h"
#include "product/src/logic/service/linux/socket_tables.h"

namespace velkin::linux_sockets {
namespace {

using Fields = std::vector<std::string>;

// A row as the fields of its listing line: protocol, local, foreign, state (TCP only), PID.
Fields fieldsOf(const PortRow& row) {
  Fields fields{row.protocol(), row.localAddress(), row.foreignAddress()};
  if (row.state()) fields.push_back(*row.state());
  fields.push_back(std::to_string(row.pid()));
  return fields;
}

// A socket of this process with the port the kernel chose for it.
struct OpenSocket {
  UniqueFd fd;
  std::uint16_t port = 0;
};

OpenSocket openBound(int family, int type, const char* address) {
  OpenSocket result{UniqueFd{::socket(family, type | SOCK_CLOEXEC, 0)}};
  if (!result.fd.valid()) return {};
  sockaddr_storage storage{};
  socklen_t length = 0;
  if (family == AF_INET) {
    auto& v4 = reinterpret_cast<sockaddr_in&>(storage);
    v4.sin_family = AF_INET;
    ::inet_pton(AF_INET, address, &v4.sin_addr);
    length = sizeof v4;
  } else {
    auto& v6 = reinterpret_cast<sockaddr_in6&>(storage);
    v6.sin6_family = AF_INET6;
    ::inet_pton(AF_INET6, address, &v6.sin6_addr);
    length = sizeof v6;
  }
  if (::bind(result.fd.get(), reinterpret_cast<sockaddr*>(&storage), length) != 0) return {};
  if (type == SOCK_STREAM && ::listen(result.fd.get(), 8) != 0) return {};
  length = sizeof storage;
  ::getsockname(result.fd.get(), reinterpret_cast<sockaddr*>(&storage), &length);
  result.port = ntohs(family == AF_INET ? reinterpret_cast<sockaddr_in&>(storage).sin_port
                                        : reinterpret_cast<sockaddr_in6&>(storage).sin6_port);
  return result;
}

// A connected loopback pair: the client's end and the end the listener accepted.
struct Connection {
  OpenSocket client;
  UniqueFd accepted;
};

Connection connectTo(const OpenSocket& listener) {
  Connection connection{{UniqueFd{::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)}}, {}};
  sockaddr_in target{};
  target.sin_family = AF_INET;
  target.sin_port = htons(listener.port);
  target.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::connect(connection.client.fd.get(), reinterpret_cast<sockaddr*>(&target), sizeof target) !=
      0) {
    return {};
  }
  connection.accepted = UniqueFd{::accept4(listener.fd.get(), nullptr, nullptr, SOCK_CLOEXEC)};
  sockaddr_in local{};
  socklen_t length = sizeof local;
  ::getsockname(connection.client.fd.get(), reinterpret_cast<sockaddr*>(&local), &length);
  connection.client.port = ntohs(local.sin_port);
  return connection;
}

// The table source (netlink or the text tables), and whether the tables are read while the
// descriptors are.
struct TableReading {
  bool netlink;
  bool atOnce;
};

class LiveSockets : public ::testing::TestWithParam<TableReading> {
 protected:
  static ScanOptions options() {
    ScanOptions options{"/proc", GetParam().netlink};
    if (GetParam().atOnce) options.tablesAtOnceFrom = 0;
    return options;
  }
};

TEST_P(LiveSockets, ListsThisProcessSocketsWithItsNameAsTheListingWritesThem) {
  const OpenSocket listener4 = openBound(AF_INET, SOCK_STREAM, "127.0.0.1");
  ASSERT_TRUE(listener4.fd.valid()) << std::strerror(errno);
  const OpenSocket listener6 = openBound(AF_INET6, SOCK_STREAM, "::1");  // invalid without IPv6
  const Connection connection = connectTo(listener4);
  ASSERT_TRUE(connection.accepted.valid()) << std::strerror(errno);
  const OpenSocket udp = openBound(AF_INET, SOCK_DGRAM, "127.0.0.1");
  ASSERT_TRUE(udp.fd.valid()) << std::strerror(errno);

  ScanTimings timings;
  const std::vector<PortRow> rows = socketRows(options(), &timings);
  std::vector<Fields> lines;
  for (const PortRow& row : rows) lines.push_back(fieldsOf(row));

  const std::string pid = std::to_string(::getpid());
  const auto v4 = [](std::uint16_t port) { return "127.0.0.1:" + std::to_string(port); };
  std::vector<Fields> expected = {
      {"TCP", v4(listener4.port), "0.0.0.0:0", "LISTENING", pid},
      {"TCP", v4(connection.client.port), v4(listener4.port), "ESTABLISHED", pid},
      {"TCP", v4(listener4.port), v4(connection.client.port), "ESTABLISHED", pid},
      {"UDP", v4(udp.port), "*:*", pid},
  };
  if (listener6.fd.valid()) {
    expected.push_back(
        {"TCP", "[::1]:" + std::to_string(listener6.port), "[::]:0", "LISTENING", pid});
  }
  for (const Fields& line : expected) {
    EXPECT_EQ(std::count(lines.begin(), lines.end(), line), 1) << ::testing::PrintToString(line);
  }
  // This process's rows carry its executable's name, byte for byte.
  for (const PortRow& row : rows) {
    if (row.pid() != ::getpid()) continue;
    ASSERT_NE(row.processName(), nullptr);
    EXPECT_EQ(*row.processName(), program_invocation_short_name);
  }
  ASSERT_EQ(timings.size(), 4u);
  EXPECT_EQ(timings[0].name, "sockets");
  EXPECT_EQ(timings[1].name, "owners");
  EXPECT_EQ(timings[2].name, "processes");
  EXPECT_EQ(timings[3].name, "rows");
}

// A UDP socket connected to a peer shows the peer and that it is connected, as the system's own
// listing does: the row of a DNS query, a QUIC or a VPN session names where it goes.
TEST_P(LiveSockets, AConnectedUdpSocketShowsItsPeer) {
  const OpenSocket server = openBound(AF_INET, SOCK_DGRAM, "127.0.0.1");
  OpenSocket client = openBound(AF_INET, SOCK_DGRAM, "127.0.0.1");
  ASSERT_TRUE(server.fd.valid() && client.fd.valid()) << std::strerror(errno);
  sockaddr_in peer{};
  peer.sin_family = AF_INET;
  peer.sin_port = htons(server.port);
  peer.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(::connect(client.fd.get(), reinterpret_cast<sockaddr*>(&peer), sizeof peer), 0);

  std::vector<Fields> lines;
  for (const PortRow& row : socketRows(options())) lines.push_back(fieldsOf(row));
  const std::string pid = std::to_string(::getpid());
  const auto v4 = [](std::uint16_t port) { return "127.0.0.1:" + std::to_string(port); };
  EXPECT_EQ(std::count(lines.begin(), lines.end(),
                       Fields{"UDP", v4(client.port), v4(server.port), "ESTABLISHED", pid}),
            1);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), Fields{"UDP", v4(server.port), "*:*", pid}), 1);
}

INSTANTIATE_TEST_SUITE_P(BothTableSources, LiveSockets,
                         ::testing::Values(TableReading{true, false}, TableReading{false, false},
                                           TableReading{true, true}),
                         [](const auto& info) {
                           return std::string(info.param.netlink ? "Netlink" : "TextTables") +
                                  (info.param.atOnce ? "AtOnce" : "");
                         });

// The socket inode of an open descriptor, as the kernel's records name it.
std::uint64_t inodeOf(const UniqueFd& fd) {
  struct stat status {};
  if (::fstat(fd.get(), &status) != 0) return 0;
  return status.st_ino;
}

// What a record says of a socket, in the order of the records.
std::vector<std::string> recordsOf(const std::vector<SocketRecord>& records,
                                   const std::vector<std::uint64_t>& inodes) {
  std::vector<std::string> lines;
  for (const SocketRecord& record : records) {
    if (std::find(inodes.begin(), inodes.end(), record.inode) == inodes.end()) continue;
    lines.push_back(std::to_string(record.inode) + " " +
                    (record.family == AddressFamily::ipv4 ? "v4" : "v6") + " " +
                    std::to_string(static_cast<int>(record.state)) + " " +
                    std::to_string(record.localPort) + " " + std::to_string(record.remotePort));
  }
  return lines;
}

// A listener on the IPv6 unspecified address with IPV6_V6ONLY set to `only`.
OpenSocket listenOnAnyIpv6(bool only) {
  OpenSocket result{UniqueFd{::socket(AF_INET6, SOCK_STREAM | SOCK_CLOEXEC, 0)}};
  const int flag = only ? 1 : 0;
  sockaddr_in6 any{};
  any.sin6_family = AF_INET6;
  socklen_t length = sizeof any;
  if (!result.fd.valid() ||
      ::setsockopt(result.fd.get(), IPPROTO_IPV6, IPV6_V6ONLY, &flag, sizeof flag) != 0 ||
      ::bind(result.fd.get(), reinterpret_cast<sockaddr*>(&any), sizeof any) != 0 ||
      ::listen(result.fd.get(), 4) != 0 ||
      ::getsockname(result.fd.get(), reinterpret_cast<sockaddr*>(&any), &length) != 0) {
    return {};
  }
  result.port = ntohs(any.sin6_port);
  return result;
}

const PortRow* rowOn(const std::vector<PortRow>& rows, const char* protocol, std::uint16_t port) {
  for (const PortRow& row : rows) {
    if (row.protocol() == protocol && row.port() == port && row.pid() == ::getpid()) return &row;
  }
  return nullptr;
}

// A v6-only listener on [::] and a dual-stack one read alike, and the kernel says which is which;
// the text tables do not say it.
TEST(LiveSocketFacts, AnIpv6ListenerSaysWhetherItTakesIpv4Too) {
  const OpenSocket only = listenOnAnyIpv6(true);
  const OpenSocket dual = listenOnAnyIpv6(false);
  if (!only.fd.valid() || !dual.fd.valid()) GTEST_SKIP() << "no IPv6 here";
  const std::vector<PortRow> rows = socketRows();
  const PortRow* onlyRow = rowOn(rows, "TCP", only.port);
  const PortRow* dualRow = rowOn(rows, "TCP", dual.port);
  ASSERT_TRUE(onlyRow && dualRow);
  EXPECT_EQ(onlyRow->localAddress(), "[::]:" + std::to_string(only.port));
  EXPECT_EQ(dualRow->localAddress(), "[::]:" + std::to_string(dual.port));
  if (!NetlinkReader().valid()) GTEST_SKIP() << "no sock_diag netlink here";
  EXPECT_EQ(onlyRow->ipv6Only(), true);
  EXPECT_EQ(dualRow->ipv6Only(), false);
  const std::vector<PortRow> textRows = socketRows({"/proc", false});
  const PortRow* fromText = rowOn(textRows, "TCP", only.port);
  ASSERT_NE(fromText, nullptr);
  EXPECT_EQ(fromText->ipv6Only(), std::nullopt);
}

// A socket bound to one interface names it after its address, as the system's own listing does,
// so that a listener of the loopback interface does not read as open to the network.
TEST(LiveSocketFacts, ASocketBoundToOneInterfaceNamesIt) {
  if (::geteuid() != 0) GTEST_SKIP() << "binding to an interface needs root";
  if (!NetlinkReader().valid()) GTEST_SKIP() << "no sock_diag netlink here";
  struct Case {
    int family, type;
    const char* address;
    std::string expected;  // with {port} for the port
  };
  const Case cases[] = {
      {AF_INET, SOCK_STREAM, "0.0.0.0", "0.0.0.0%lo:{port}"},
      {AF_INET, SOCK_DGRAM, "0.0.0.0", "0.0.0.0%lo:{port}"},
      {AF_INET6, SOCK_STREAM, "::1", "[::1]%lo:{port}"},
  };
  for (const Case& c : cases) {
    OpenSocket socket{UniqueFd{::socket(c.family, c.type | SOCK_CLOEXEC, 0)}};
    ASSERT_TRUE(socket.fd.valid());
    ASSERT_EQ(::setsockopt(socket.fd.get(), SOL_SOCKET, SO_BINDTODEVICE, "lo", 3), 0)
        << std::strerror(errno);
    sockaddr_storage storage{};
    socklen_t length = c.family == AF_INET ? sizeof(sockaddr_in) : sizeof(sockaddr_in6);
    storage.ss_family = static_cast<sa_family_t>(c.family);
    ::inet_pton(c.family, c.address,
                c.family == AF_INET
                    ? static_cast<void*>(&reinterpret_cast<sockaddr_in&>(storage).sin_addr)
                    : static_cast<void*>(&reinterpret_cast<sockaddr_in6&>(storage).sin6_addr));
    if (::bind(socket.fd.get(), reinterpret_cast<sockaddr*>(&storage), length) != 0) {
      if (c.family == AF_INET6) continue;  // no IPv6 here
      FAIL() << std::strerror(errno);
    }
    if (c.type == SOCK_STREAM) {
      ASSERT_EQ(::listen(socket.fd.get(), 4), 0);
    }
    ::getsockname(socket.fd.get(), reinterpret_cast<sockaddr*>(&storage), &length);
    socket.port = ntohs(c.family == AF_INET ? reinterpret_cast<sockaddr_in&>(storage).sin_port
                                            : reinterpret_cast<sockaddr_in6&>(storage).sin6_port);
    const std::vector<PortRow> rows = socketRows();
    const PortRow* row = rowOn(rows, c.type == SOCK_STREAM ? "TCP" : "UDP", socket.port);
    ASSERT_NE(row, nullptr) << c.expected;
    std::string expected = c.expected;
    expected.replace(expected.find("{port}"), 6, std::to_string(socket.port));
    EXPECT_EQ(row->localAddress(), expected);
  }
}

// A link-local address names its scope by the interface's name, where the system gives one.
TEST(LiveSocketFacts, ALinkLocalScopeIsNamedByItsInterface) {
  if (!NetlinkReader().valid()) GTEST_SKIP() << "no sock_diag netlink here";
  ifaddrs* list = nullptr;
  if (::getifaddrs(&list) != 0) GTEST_SKIP() << "no interface list";
  std::optional<sockaddr_in6> linkLocal;
  std::string interface;
  for (const ifaddrs* entry = list; entry; entry = entry->ifa_next) {
    if (!entry->ifa_addr || entry->ifa_addr->sa_family != AF_INET6) continue;
    const auto& address = *reinterpret_cast<const sockaddr_in6*>(entry->ifa_addr);
    const std::uint8_t* bytes = address.sin6_addr.s6_addr;
    if (bytes[0] == 0xFE && (bytes[1] & 0xC0) == 0x80 && address.sin6_scope_id != 0) {
      linkLocal = address;
      interface = entry->ifa_name;
      break;
    }
  }
  ::freeifaddrs(list);
  if (!linkLocal) GTEST_SKIP() << "no link-local address here";

  OpenSocket socket{UniqueFd{::socket(AF_INET6, SOCK_DGRAM | SOCK_CLOEXEC, 0)}};
  linkLocal->sin6_port = 0;
  socklen_t length = sizeof *linkLocal;
  ASSERT_EQ(::bind(socket.fd.get(), reinterpret_cast<sockaddr*>(&*linkLocal), length), 0)
      << std::strerror(errno);
  ::getsockname(socket.fd.get(), reinterpret_cast<sockaddr*>(&*linkLocal), &length);
  char text[INET6_ADDRSTRLEN];
  ::inet_ntop(AF_INET6, &linkLocal->sin6_addr, text, sizeof text);
  const std::uint16_t port = ntohs(linkLocal->sin6_port);
  const std::vector<PortRow> rows = socketRows();
  const PortRow* row = rowOn(rows, "UDP", port);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->localAddress(),
            "[" + std::string(text) + "%" + interface + "]:" + std::to_string(port));
}

TEST(NetlinkTcpTables, OneDumpGivesEachFamilyInTheOrderOfItsOwnDump) {
  const OpenSocket listener4 = openBound(AF_INET, SOCK_STREAM, "127.0.0.1");
  ASSERT_TRUE(listener4.fd.valid()) << std::strerror(errno);
  const OpenSocket second4 = openBound(AF_INET, SOCK_STREAM, "127.0.0.1");
  const OpenSocket listener6 = openBound(AF_INET6, SOCK_STREAM, "::1");  // invalid without IPv6
  const OpenSocket second6 = openBound(AF_INET6, SOCK_STREAM, "::1");
  const Connection connection = connectTo(listener4);
  ASSERT_TRUE(connection.accepted.valid()) << std::strerror(errno);
  std::vector<std::uint64_t> inodes;
  for (const UniqueFd* fd : {&listener4.fd, &second4.fd, &listener6.fd, &second6.fd,
                             &connection.client.fd, &connection.accepted}) {
    if (fd->valid()) inodes.push_back(inodeOf(*fd));
  }

  NetlinkReader reader;
  if (!reader.valid()) GTEST_SKIP() << "no sock_diag netlink here";
  std::vector<SocketRecord> separate;
  if (!reader.readTable(Transport::tcp, AddressFamily::ipv4, separate)) GTEST_SKIP();
  reader.readTable(Transport::tcp, AddressFamily::ipv6, separate);
  // The records come after what the list held, which stays where it was.
  SocketRecord earlier;
  earlier.transport = Transport::udp;
  earlier.family = AddressFamily::ipv6;
  std::vector<SocketRecord> combined = {earlier};
  if (!reader.readTcpTables(combined)) GTEST_SKIP() << "the kernel refuses the older request";

  ASSERT_FALSE(combined.empty());
  EXPECT_EQ(combined.front().transport, Transport::udp);
  EXPECT_EQ(combined.front().family, AddressFamily::ipv6);
  const std::vector<std::string> expected = recordsOf(separate, inodes);
  EXPECT_EQ(expected.size(), inodes.size());
  EXPECT_EQ(recordsOf(combined, inodes), expected);
}

}  // namespace
}  // namespace velkin::linux_sockets
