#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "product/src/logic/relays/wsl_output.h"

namespace velkin::relays {
namespace {

// `text` (ASCII or UTF-8 of the BMP) as wsl.exe writes it: UTF-16LE.
std::string utf16le(std::u16string_view text) {
  std::string bytes;
  for (const char16_t unit : text) {
    bytes.push_back(static_cast<char>(unit & 0xFF));
    bytes.push_back(static_cast<char>(unit >> 8));
  }
  return bytes;
}

TEST(WslOutputTest, TheRunningDistributionsAreReadInEachEncodingWslWrites) {
  struct Case {
    std::string output;
    std::vector<std::string> names;
  };
  const Case cases[] = {
      {utf16le(u"Ubuntu\r\nDebian\r\n"), {"Ubuntu", "Debian"}},
      {utf16le(u"\uFEFFUbuntu-22.04\r\n\r\n  docker-desktop  \r\n"),
       {"Ubuntu-22.04", "docker-desktop"}},
      {utf16le(u"Ub\u00FCntu \u4E2D\n"), {"Ub\u00FCntu \u4E2D"}},  // any name, by its characters
      {utf16le(u"Ubuntu\r\n") + "x", {"Ubuntu"}},                  // an odd last byte: cut short
      {utf16le(u"\xD800Kali\r\n"), {"\uFFFDKali"}},                // a lone surrogate
      {"Ubuntu\nAlpine\n", {"Ubuntu", "Alpine"}},                  // WSL_UTF8=1
      {"", {}},
      {utf16le(u"\r\n"), {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(parseWslDistributions(c.output), c.names);
  }
}

TEST(WslOutputTest, SsListenersNameTheirProcesses) {
  const std::string output =
      "LISTEN 0      511          0.0.0.0:80        0.0.0.0:*    "
      "users:((\"nginx\",pid=1234,fd=6),(\"nginx\",pid=1233,fd=6),(\"nginx\",pid=1234,fd=9))\n"
      "LISTEN 0      4096   127.0.0.53%lo:53        0.0.0.0:*    "
      "users:((\"systemd-resolve\",pid=200,fd=14))\n"
      "LISTEN 0      511             [::]:80           [::]:*    users:((\"my app\",pid=7,fd=7))\n"
      "LISTEN 0      128                *:22              *:*\n"
      "udp   UNCONN 0 0 0.0.0.0:5353 0.0.0.0:* users:((\"avahi\",pid=9,fd=12))\n"
      "tcp   LISTEN 0 10 [fe80::1%eth0]:8080 [::]:*\n"
      "State  Recv-Q Send-Q Local Address:Port Peer Address:Port Process\n"  // a heading
      "LISTEN 0 511 0.0.0.0:http 0.0.0.0:*\n"                                // a service name
      "LISTEN 0 511 0.0.0.0:99999 0.0.0.0:*\n"
      "LISTEN 0 511 nocolon 0.0.0.0:*\n"
      "LISTEN 0 511\n"
      "\n";
  const std::vector<LinuxListener> expected = {
      {"TCP", "0.0.0.0:80", 80, {{"nginx", 1234}, {"nginx", 1233}}},
      {"TCP", "127.0.0.53%lo:53", 53, {{"systemd-resolve", 200}}},
      {"TCP", "[::]:80", 80, {{"my app", 7}}},
      {"TCP", "*:22", 22, {}},
      {"UDP", "0.0.0.0:5353", 5353, {{"avahi", 9}}},
      {"TCP", "[fe80::1%eth0]:8080", 8080, {}},
  };
  EXPECT_EQ(parseSsListeners(output), expected);
}

TEST(WslOutputTest, ProcessUsersOfAnOddShapeArePassedOver) {
  const auto listeners = parseSsListeners(
      "LISTEN 0 5 0.0.0.0:80 0.0.0.0:* users:((\"a\",pid=,fd=1),(\"b\",pid=99999999999999999999,"
      "fd=2),(\"c\",pid=3,fd=3),(\"unterminated");
  ASSERT_EQ(listeners.size(), 1u);
  EXPECT_EQ(listeners[0].processes, (std::vector<ListenerProcess>{{"c", 3}}));
}

TEST(WslOutputTest, StatLinesGiveTheNameAndTheStart) {
  const std::string output =
      "1234 (nginx) S 1 1234 1234 0 -1 4194560 100 0 0 0 1 2 0 0 20 0 1 0 5123 10000 200\n"
      "77 (a) b (c)) R 1 77 77 0 -1 0 0 0 0 0 0 0 0 0 20 0 1 0 99 0 0\n"
      "88 (short) S 1 2 3\n"
      "cat: /proc/99/stat: No such file or directory\n";
  const std::vector<LinuxProcessStat> expected = {{1234, "nginx", 5123, 'S'},
                                                  {77, "a) b (c)", 99, 'R'}};
  EXPECT_EQ(parseProcStats(output), expected);
}

}  // namespace
}  // namespace velkin::relays
