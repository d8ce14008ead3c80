#include "product/src/logic/parser/netstat_parser.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace velkin {
namespace {

// The fields a parsed row carries, for comparing whole lists.
struct Expected {
  std::string protocol;
  std::string localAddress;
  std::int64_t port;
  std::int64_t pid;
  std::optional<std::string> state;
};

void expectRows(const std::vector<PortRow>& rows, const std::vector<Expected>& expected) {
  ASSERT_EQ(rows.size(), expected.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE("row " + std::to_string(i));
    EXPECT_EQ(rows[i].protocol(), expected[i].protocol);
    EXPECT_EQ(rows[i].localAddress(), expected[i].localAddress);
    EXPECT_EQ(rows[i].port(), expected[i].port);
    EXPECT_EQ(rows[i].pid(), expected[i].pid);
    EXPECT_EQ(rows[i].state(), expected[i].state);
    EXPECT_EQ(rows[i].processName(), nullptr);
  }
}

std::string withLineEnds(const std::vector<std::string>& lines, const std::string& lineEnd) {
  std::string text;
  for (const std::string& line : lines) text += line + lineEnd;
  return text;
}

const std::vector<std::string> kEnglishOutput = {
    "",
    "Active Connections",
    "",
    "  Proto  Local Address          Foreign Address        State           PID",
    "  TCP    0.0.0.0:135            0.0.0.0:0              LISTENING       1044",
    "  TCP    192.168.1.20:49702     52.97.1.2:443          ESTABLISHED     7788",
    "  TCP    [::]:445               [::]:0                 LISTENING       4",
    "  UDP    0.0.0.0:5353           *:*                                    2948",
    "  UDP    [fe80::1%7]:5353       *:*                                    2948",
};

const std::vector<Expected> kEnglishRows = {
    {"TCP", "0.0.0.0:135", 135, 1044, "LISTENING"},
    {"TCP", "192.168.1.20:49702", 49702, 7788, "ESTABLISHED"},
    {"TCP", "[::]:445", 445, 4, "LISTENING"},
    {"UDP", "0.0.0.0:5353", 5353, 2948, std::nullopt},
    {"UDP", "[fe80::1%7]:5353", 5353, 2948, std::nullopt},
};

TEST(ParseNetstatTest, EveryLineBreakConventionGivesTheSameRows) {
  for (const char* lineEnd : {"\r\n", "\n", "\r"}) {
    SCOPED_TRACE(testing::PrintToString(lineEnd));
    expectRows(parseNetstat(withLineEnds(kEnglishOutput, lineEnd)), kEnglishRows);
  }
  // Mixed, and without a break after the last line.
  expectRows(parseNetstat("  TCP 0.0.0.0:1 0.0.0.0:0 LISTENING 1\r\n"
                          "  UDP 0.0.0.0:2 *:* 2\r"
                          "  UDP 0.0.0.0:3 *:* 3\n\n\r\r\n"
                          "  UDP 0.0.0.0:4 *:* 4"),
             {{"TCP", "0.0.0.0:1", 1, 1, "LISTENING"},
              {"UDP", "0.0.0.0:2", 2, 2, std::nullopt},
              {"UDP", "0.0.0.0:3", 3, 3, std::nullopt},
              {"UDP", "0.0.0.0:4", 4, 4, std::nullopt}});
}

TEST(ParseNetstatTest, TranslatedHeadingsAreSkippedAndStatesKeptAsPrinted) {
  const std::string german =
      "\r\nAktive Verbindungen\r\n\r\n"
      "  Proto  Lokale Adresse         Remoteadresse          Status           PID\r\n"
      "  TCP    0.0.0.0:135            0.0.0.0:0              ABH\xC3\x96REN         1044\r\n"
      "  TCP    10.0.0.2:50000         10.0.0.9:443           HERGESTELLT     3300\r\n";
  expectRows(parseNetstat(german), {{"TCP", "0.0.0.0:135", 135, 1044, "ABH\xC3\x96REN"},
                                    {"TCP", "10.0.0.2:50000", 50000, 3300, "HERGESTELLT"}});
}

struct LineCase {
  const char* name;
  std::string line;
  std::optional<Expected> row;  // absent: the line is skipped
};

class ParseNetstatLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(ParseNetstatLineTest, ReadsOrSkipsTheLine) {
  const LineCase& c = GetParam();
  std::vector<Expected> expected;
  if (c.row) expected.push_back(*c.row);
  expectRows(parseNetstat(c.line + "\r\n"), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ParseNetstatLineTest,
    ::testing::Values(
        LineCase{"Empty", "", std::nullopt},
        LineCase{"LowerCaseProtocol", "tcp 0.0.0.0:80 0.0.0.0:0 listening 7",
                 Expected{"TCP", "0.0.0.0:80", 80, 7, "listening"}},
        LineCase{"MixedCaseUdp", "uDp 0.0.0.0:53 *:* 9", Expected{"UDP", "0.0.0.0:53", 53, 9, {}}},
        LineCase{"FourColumnTcp", "TCP 0.0.0.0:80 0.0.0.0:0 7", std::nullopt},
        LineCase{"ThreeColumnUdp", "UDP 0.0.0.0:53 9", std::nullopt},
        LineCase{"FiveColumnUdpUsesFourth", "UDP 0.0.0.0:53 *:* 9 10",
                 Expected{"UDP", "0.0.0.0:53", 53, 9, {}}},
        LineCase{"SixColumnTcp", "TCP 0.0.0.0:80 0.0.0.0:0 LISTENING 7 extra",
                 Expected{"TCP", "0.0.0.0:80", 80, 7, "LISTENING"}},
        LineCase{"OtherProtocol", "TCPV6 [::]:80 [::]:0 LISTENING 7", std::nullopt},
        LineCase{"ScopedIpv6", "UDP [fe80::1%7]:5353 *:* 2948",
                 Expected{"UDP", "[fe80::1%7]:5353", 5353, 2948, {}}},
        LineCase{"AddressCaseKept", "UDP [FE80::A]:5353 *:* 1",
                 Expected{"UDP", "[FE80::A]:5353", 5353, 1, {}}},
        LineCase{"StarPort", "UDP 0.0.0.0:* *:* 2948", std::nullopt},
        LineCase{"NoColon", "TCP localhost 0.0.0.0:0 LISTENING 7", std::nullopt},
        LineCase{"EmptyPort", "TCP 0.0.0.0: 0.0.0.0:0 LISTENING 7", std::nullopt},
        LineCase{"PortOutOfRangeKept", "UDP 0.0.0.0:99999 *:* 1",
                 Expected{"UDP", "0.0.0.0:99999", 99999, 1, {}}},
        LineCase{"PortOverflow", "UDP 0.0.0.0:9223372036854775808 *:* 1", std::nullopt},
        LineCase{"PidNotNumeric", "TCP 0.0.0.0:80 0.0.0.0:0 LISTENING abc", std::nullopt},
        LineCase{"PidWithLetters", "TCP 0.0.0.0:80 0.0.0.0:0 LISTENING 12a", std::nullopt},
        LineCase{"PidLargest", "UDP 0.0.0.0:1 *:* 9223372036854775807",
                 Expected{"UDP", "0.0.0.0:1", 1, INT64_MAX, {}}},
        LineCase{"PidOverflow", "UDP 0.0.0.0:1 *:* 9223372036854775808", std::nullopt},
        LineCase{"PidHugeOverflow", "UDP 0.0.0.0:1 *:* 99999999999999999999999", std::nullopt},
        LineCase{"PidSigned", "UDP 0.0.0.0:1 *:* +7", Expected{"UDP", "0.0.0.0:1", 1, 7, {}}},
        LineCase{"PidNegative", "UDP 0.0.0.0:1 *:* -1", Expected{"UDP", "0.0.0.0:1", 1, -1, {}}},
        LineCase{"PidSmallest", "UDP 0.0.0.0:1 *:* -9223372036854775808",
                 Expected{"UDP", "0.0.0.0:1", 1, INT64_MIN, {}}},
        LineCase{"PidBareSign", "UDP 0.0.0.0:1 *:* -", std::nullopt},
        LineCase{"PidDoubleSign", "UDP 0.0.0.0:1 *:* --1", std::nullopt},
        LineCase{"PidArabicIndicDigits", "UDP 0.0.0.0:1 *:* \xD9\xA1\xD9\xA2", std::nullopt},
        LineCase{"PidFullwidthDigits", "UDP 0.0.0.0:1 *:* \xEF\xBC\x91", std::nullopt},
        LineCase{"TabsAndUnicodeSpaces",
                 "\tTCP\xC2\xA0"
                 "0.0.0.0:80\xE3\x80\x80\xE3\x80\x80"
                 "0.0.0.0:0\x0B"
                 "LISTENING\xE2\x80\x83"
                 "7\xC2\x85",
                 Expected{"TCP", "0.0.0.0:80", 80, 7, "LISTENING"}},
        LineCase{"ZeroWidthSpaceIsNotASeparator",
                 "UDP\xE2\x80\x8B"
                 "0.0.0.0:1 *:* 5 6",
                 std::nullopt},
        LineCase{"MalformedBytesInForeignAddress", "UDP 0.0.0.0:1 \xFF\xE2\x80 5",
                 Expected{"UDP", "0.0.0.0:1", 1, 5, {}}}),
    [](const ::testing::TestParamInfo<LineCase>& info) { return info.param.name; });

TEST(ParseNetstatTest, NoUsableLinesGiveNoRows) {
  EXPECT_TRUE(parseNetstat("").empty());
  EXPECT_TRUE(parseNetstat("\r\n\r\n   \n").empty());
  EXPECT_TRUE(parseNetstat("The requested operation requires elevation.\r\n").empty());
}

}  // namespace
}  // namespace velkin
