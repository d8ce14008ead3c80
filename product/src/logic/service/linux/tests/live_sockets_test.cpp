#include <arpa/inet.h>
#include <errno.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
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

class LiveSockets : public ::testing::TestWithParam<bool> {};

TEST_P(LiveSockets, ListsThisProcessSocketsWithItsNameAsTheListingWritesThem) {
  const OpenSocket listener4 = openBound(AF_INET, SOCK_STREAM, "127.0.0.1");
  ASSERT_TRUE(listener4.fd.valid()) << std::strerror(errno);
  const OpenSocket listener6 = openBound(AF_INET6, SOCK_STREAM, "::1");  // invalid without IPv6
  const Connection connection = connectTo(listener4);
  ASSERT_TRUE(connection.accepted.valid()) << std::strerror(errno);
  const OpenSocket udp = openBound(AF_INET, SOCK_DGRAM, "127.0.0.1");
  ASSERT_TRUE(udp.fd.valid()) << std::strerror(errno);

  ScanTimings timings;
  const std::vector<PortRow> rows = socketRows({"/proc", GetParam()}, &timings);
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

INSTANTIATE_TEST_SUITE_P(BothTableSources, LiveSockets, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Netlink" : "TextTables"; });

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
