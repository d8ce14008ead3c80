#include "product/src/logic/parser/netstat_parser.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "product/src/logic/parser/port_rows_builder.h"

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

std::string readFixture(const std::string& name) {
  std::ifstream in(std::filesystem::path(VELKIN_PARSER_FIXTURES_DIR) / name, std::ios::binary);
  EXPECT_TRUE(in) << name;
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Recorded outputs of Windows in other languages, as the scan reads them (UTF-8, after the
// console's switch to code page 65001): translated title and headings, translated state words.
// The state words differ per language; the foreign address of a listening socket does not.
TEST(ParseNetstatTest, ListeningSocketsAreFoundInEveryLanguage) {
  const struct {
    const char* file;
    std::string listening;
    std::string established;
    std::string closing;
  } languages[] = {
      {"netstat-de.txt", "ABH\u00D6REN", "HERGESTELLT", "WARTEND"},
      {"netstat-fr.txt", "\u00C0 L'\u00C9COUTE", "\u00C9TABLIE", "ATTENTE_FERMETURE"},
      {"netstat-ru.txt",
       "\u041F\u0420\u041E\u0421\u041B\u0423\u0428\u0418\u0412\u0410\u041D\u0418\u0415",
       "\u0423\u0421\u0422\u0410\u041D\u041E\u0412\u041B\u0415\u041D\u041E",
       "\u041E\u0416\u0418\u0414\u0410\u041D\u0418\u0415_"
       "\u0417\u0410\u041A\u0420\u042B\u0422\u0418\u042F"},
      {"netstat-ja.txt", "\u5F85\u3061\u53D7\u3051", "\u78BA\u7ACB", "\u6642\u9593\u5F85\u3061"},
  };
  for (const auto& language : languages) {
    SCOPED_TRACE(language.file);
    const std::vector<PortRow> rows = parseNetstat(readFixture(language.file));
    expectRows(rows, {
                         {"TCP", "0.0.0.0:135", 135, 1044, language.listening},
                         {"TCP", "0.0.0.0:445", 445, 4, language.listening},
                         {"TCP", "127.0.0.1:49670", 49670, 5120, language.established},
                         {"TCP", "192.168.178.20:50514", 50514, 7788, language.closing},
                         {"TCP", "[::]:135", 135, 1044, language.listening},
                         {"TCP", "[::1]:5939", 5939, 3312, language.listening},
                         {"UDP", "0.0.0.0:5353", 5353, 2948, std::nullopt},
                         {"UDP", "[::]:5355", 5355, 2212, std::nullopt},
                     });
    // Listening: every socket but the two connections, which go last in display order.
    const std::vector<PortRow> sorted = buildPortRows(rows, {});
    std::vector<std::pair<std::int64_t, bool>> order;
    for (const PortRow& row : sorted) order.emplace_back(row.port(), row.isListening());
    EXPECT_EQ(order, (std::vector<std::pair<std::int64_t, bool>>{{135, true},
                                                                 {135, true},
                                                                 {445, true},
                                                                 {5353, true},
                                                                 {5355, true},
                                                                 {5939, true},
                                                                 {49670, false},
                                                                 {50514, false}}));
  }
}

// The foreign address decides for a TCP row whose state word is not LISTENING; the state is
// still shown as printed.
TEST(ParseNetstatTest, AnUnspecifiedForeignAddressMakesATcpRowListening) {
  const struct {
    std::string line;
    bool listening;
  } cases[] = {
      {"TCP 0.0.0.0:80 0.0.0.0:0 ABH\u00D6REN 7", true},
      {"TCP [::]:80 [::]:0 ABH\u00D6REN 7", true},
      {"TCP 0.0.0.0:80 0.0.0.0:0 listening 7", true},
      {"TCP 10.0.0.1:80 10.0.0.2:0 HERGESTELLT 7", false},   // a real peer on port 0
      {"TCP 10.0.0.1:80 0.0.0.0:443 HERGESTELLT 7", false},  // only port 0 counts
      {"TCP 10.0.0.1:80 [::1]:0 HERGESTELLT 7", false},
      {"TCP 10.0.0.1:80 0.0.0.0:00 HERGESTELLT 7", false},  // never printed that way
      {"TCP 10.0.0.1:80 10.0.0.2:443 LISTENING 7", true},   // the state word still counts
  };
  for (const auto& c : cases) {
    const std::vector<PortRow> rows = parseNetstat(c.line);
    ASSERT_EQ(rows.size(), 1u) << c.line;
    EXPECT_EQ(rows[0].isListening(), c.listening) << c.line;
    const std::size_t stateEnd = c.line.rfind(' ');
    const std::size_t stateStart = c.line.rfind(' ', stateEnd - 1) + 1;
    EXPECT_EQ(rows[0].state(), c.line.substr(stateStart, stateEnd - stateStart)) << "as printed";
    const std::size_t foreignStart = c.line.find(' ', 4) + 1;
    EXPECT_EQ(rows[0].foreignAddress(),
              c.line.substr(foreignStart, c.line.find(' ', foreignStart) - foreignStart));
  }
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
        LineCase{"StateOfTwoWords", "TCP 0.0.0.0:80 0.0.0.0:0 \u00C0 L'\u00C9COUTE 7",
                 Expected{"TCP", "0.0.0.0:80", 80, 7, "\u00C0 L'\u00C9COUTE"}},
        LineCase{"StateOfThreeWordsKeepsItsBlanks", "TCP 0.0.0.0:80 0.0.0.0:0 A  B\tC 7",
                 Expected{"TCP", "0.0.0.0:80", 80, 7, "A  B\tC"}},
        LineCase{"StateOfTwoWordsWithoutPid", "TCP 0.0.0.0:80 0.0.0.0:0 IN ASCOLTO", std::nullopt},
        LineCase{"ByteOrderMarkStartsTheLine", "\uFEFFTCP 0.0.0.0:80 0.0.0.0:0 LISTENING 7",
                 Expected{"TCP", "0.0.0.0:80", 80, 7, "LISTENING"}},
        LineCase{"ByteOrderMarksAmongLeadingAndTrailingBlanks",
                 " \uFEFF \uFEFFUDP 0.0.0.0:53 *:* 9\uFEFF \uFEFF ",
                 Expected{"UDP", "0.0.0.0:53", 53, 9, {}}},
        LineCase{"ByteOrderMarkInsideALineIsPartOfItsField", "UDP 0.0.0.0:53 *:* 9\uFEFF1",
                 std::nullopt},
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

TEST(ParseNetstatTest, ARecordingThatStartsWithAByteOrderMarkKeepsItsFirstLine) {
  expectRows(
      parseNetstat("\uFEFF  TCP 0.0.0.0:135 0.0.0.0:0 LISTENING 1044\r\n"
                   "  UDP 0.0.0.0:53 *:* 9"),
      {{"TCP", "0.0.0.0:135", 135, 1044, "LISTENING"}, {"UDP", "0.0.0.0:53", 53, 9, std::nullopt}});
}

TEST(ParseNetstatTest, NoUsableLinesGiveNoRows) {
  EXPECT_TRUE(parseNetstat("").empty());
  EXPECT_TRUE(parseNetstat("\r\n\r\n   \n").empty());
  EXPECT_TRUE(parseNetstat("The requested operation requires elevation.\r\n").empty());
}

}  // namespace
}  // namespace velkin
