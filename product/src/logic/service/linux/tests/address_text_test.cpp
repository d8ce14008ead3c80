#include <arpa/inet.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "product/src/logic/service/linux/netstat_format.h"
#include "product/src/logic/service/linux/process_list.h"

namespace velkin::linux_sockets {
namespace {

struct EndpointCase {
  AddressFamily family;
  const char* address;
  std::uint16_t port;
  std::uint32_t interfaceIndex;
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
  constexpr auto v4 = AddressFamily::ipv4;
  constexpr auto v6 = AddressFamily::ipv6;
  const EndpointCase cases[] = {
      {v4, "127.0.0.1", 8080, 0, "127.0.0.1:8080"},
      {v4, "0.0.0.0", 0, 0, "0.0.0.0:0"},
      {v4, "255.255.255.255", 65535, 0, "255.255.255.255:65535"},
      {v6, "::", 0, 0, "[::]:0"},
      {v6, "::1", 445, 0, "[::1]:445"},
      {v6, "fe80::1", 5353, 2, "[fe80::1%2]:5353"},
      {v6, "febf::1", 1, 7, "[febf::1%7]:1"},                       // still link-local (fe80::/10)
      {v6, "fe80::1", 5353, 0, "[fe80::1]:5353"},                   // no interface known
      {v6, "2001:db8::1", 443, 3, "[2001:db8::1]:443"},             // scope only for link-local
      {v6, "2001:db8:0:0:1:0:0:1", 1, 0, "[2001:db8::1:0:0:1]:1"},  // first of equal runs
      {v6, "2001:0:0:1:0:0:0:1", 1, 0, "[2001:0:0:1::1]:1"},        // longest run wins
      {v6, "2001:db8:0:1:1:1:1:1", 1, 0, "[2001:db8:0:1:1:1:1:1]:1"},  // one zero stays
      {v6, "1::", 1, 0, "[1::]:1"},
      {v6, "2001:DB8:00AB:0:0:0:0:0", 1, 0, "[2001:db8:ab::]:1"},
      {v6, "::ffff:127.0.0.1", 22, 0, "[::ffff:127.0.0.1]:22"},
      {v6, "::10.11.12.13", 22, 0, "[::a0b:c0d]:22"},  // only mapped addresses keep dots
  };
  for (const EndpointCase& c : cases) {
    EXPECT_EQ(endpointText(c.family, addressBytes(c.family, c.address), c.port, c.interfaceIndex),
              c.expected)
        << c.address;
  }
}

TEST(CsvSafeName, ReplacesWhatWouldBreakTheQuotedLine) {
  EXPECT_EQ(csvSafeName("plain name.bin"), "plain name.bin");
  EXPECT_EQ(csvSafeName("say \"hi\""), "say 'hi'");
  EXPECT_EQ(csvSafeName("two\nlines\r\ttab\x7f"), "two?lines??tab?");
  EXPECT_EQ(csvSafeName("caf\xc3\xa9"), "caf\xc3\xa9");  // UTF-8 is kept as it is
}

}  // namespace
}  // namespace velkin::linux_sockets
