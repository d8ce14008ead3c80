#include <arpa/inet.h>
#include <errno.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include "product/src/logic/service/linux/file_handles.h"
#include "product/src/logic/service/linux/scan_options.h"
#include "product/src/logic/service/linux/socket_tables.h"

namespace velkin::linux_sockets {
namespace {

using Fields = std::vector<std::string>;

std::vector<Fields> splitLines(const std::string& text) {
  std::vector<Fields> lines;
  std::size_t pos = 0;
  while (pos <= text.size()) {
    std::size_t end = text.find("\r\n", pos);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(pos, end - pos);
    Fields fields;
    for (std::size_t at = line.find_first_not_of(' '); at != std::string::npos;) {
      const std::size_t stop = line.find(' ', at);
      fields.push_back(line.substr(at, stop - at));
      at = line.find_first_not_of(' ', stop);
    }
    lines.push_back(fields);
    pos = end + 2;
  }
  return lines;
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

TEST_P(LiveSockets, NetstatTextListsThisProcessSocketsInTheWindowsShape) {
  const OpenSocket listener4 = openBound(AF_INET, SOCK_STREAM, "127.0.0.1");
  ASSERT_TRUE(listener4.fd.valid()) << std::strerror(errno);
  const OpenSocket listener6 = openBound(AF_INET6, SOCK_STREAM, "::1");  // invalid without IPv6
  const Connection connection = connectTo(listener4);
  ASSERT_TRUE(connection.accepted.valid()) << std::strerror(errno);
  const OpenSocket udp = openBound(AF_INET, SOCK_DGRAM, "127.0.0.1");
  ASSERT_TRUE(udp.fd.valid()) << std::strerror(errno);

  const std::string text = netstatTextFrom({"/proc", GetParam()});
  const std::vector<Fields> lines = splitLines(text);
  ASSERT_GE(lines.size(), 4u) << text;
  EXPECT_EQ(lines[1], (Fields{"Active", "Connections"}));
  EXPECT_EQ(lines[3], (Fields{"Proto", "Local", "Address", "Foreign", "Address", "State", "PID"}));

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
    EXPECT_EQ(std::count(lines.begin(), lines.end(), line), 1)
        << ::testing::PrintToString(line) << "\n"
        << text;
  }
  for (std::size_t i = 4; i + 1 < lines.size(); ++i) {
    const Fields& line = lines[i];
    ASSERT_FALSE(line.empty()) << "blank line inside the table\n" << text;
    EXPECT_EQ(line.size(), line[0] == "TCP" ? 5u : 4u) << ::testing::PrintToString(line);
    EXPECT_TRUE(line[0] == "TCP" || line[0] == "UDP") << line[0];
  }
  EXPECT_TRUE(lines.back().empty()) << "the text ends with a line break";
}

INSTANTIATE_TEST_SUITE_P(BothTableSources, LiveSockets, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Netlink" : "TextTables"; });

TEST(LiveProcesses, TasklistTextHasThisProcessUnderItsExecutableName) {
  const std::string text = tasklistText();
  const std::string prefix = "\"" + std::string(program_invocation_short_name) + "\",\"" +
                             std::to_string(::getpid()) + "\",\"";
  std::size_t found = 0;
  for (std::size_t pos = 0, end; (end = text.find("\r\n", pos)) != std::string::npos;
       pos = end + 2) {
    const std::string line = text.substr(pos, end - pos);
    if (!line.starts_with(prefix)) continue;
    ++found;
    EXPECT_EQ(std::count(line.begin(), line.end(), '"'), 10) << line;  // five quoted fields
    EXPECT_TRUE(line.ends_with(" K\"")) << line;
  }
  EXPECT_EQ(found, 1u) << text;
}

}  // namespace
}  // namespace velkin::linux_sockets
