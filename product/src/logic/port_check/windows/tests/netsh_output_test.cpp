#include "product/src/logic/port_check/windows/netsh_output.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace velkin::windows_ports {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

std::string fixture(const char* name) {
  std::ifstream in(std::string(VELKIN_NETSH_FIXTURES_DIR) + "/" + name, std::ios::binary);
  EXPECT_TRUE(in) << name;
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(ExcludedPortRangesTest, RecordedOutputsInEnglishAndGerman) {
  EXPECT_THAT(
      parseExcludedPortRanges(fixture("excludedportrange-en.txt")),
      ElementsAre(ExcludedRange{{5357, 5357}, false}, ExcludedRange{{49990, 50089}, false},
                  ExcludedRange{{50100, 50199}, false}, ExcludedRange{{55000, 55000}, true}));
  EXPECT_THAT(parseExcludedPortRanges(fixture("excludedportrange-de.txt")),
              ElementsAre(ExcludedRange{{2869, 2869}, false}, ExcludedRange{{49990, 50089}, false},
                          ExcludedRange{{55000, 55009}, true}));
}

TEST(ExcludedPortRangesTest, LinesOfAnotherShapeAreSkipped) {
  const struct {
    const char* text;
    std::vector<ExcludedRange> ranges;
  } cases[] = {
      {"", {}},
      {"\r\n\r\n", {}},
      // Wine's netsh prints nothing; an error prints only words.
      {"The following command was not found: interface ipv4 show excludedportrange.\r\n", {}},
      {"      50000       50059\n", {{{50000, 50059}, false}}},
      {"      50000       50059     *\n", {{{50000, 50059}, true}}},
      {"\t1\t65535\t*", {{{1, 65535}, true}}},
      {"50000 50059 +\n", {}},    // a third field other than the mark
      {"50000 50059 * *\n", {}},  // four fields
      {"50059 50000\n", {}},      // backwards
      {"50000 65536\n", {}},      // beyond the ports
      {"050000 50001\n", {}},     // six digits
      {"-1 5\n", {}},
      {"Start Port    End Port\n", {}},  // the headings
      {"----------    --------\n", {}},
      {"* - Administered port exclusions.\n", {}},
      {"\xEF\xBB\xBF  80 80\r  81 81\r\n", {{{80, 80}, false}, {{81, 81}, false}}},
      {"\xFF\xFE 5 6\n7 8\n", {{{7, 8}, false}}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(parseExcludedPortRanges(c.text), c.ranges) << c.text;
  }
}

TEST(DynamicPortRangeTest, RecordedOutputsInEnglishAndGerman) {
  EXPECT_EQ(parseDynamicPortRange(fixture("dynamicport-en.txt")), (PortRange{49152, 65535}));
  EXPECT_EQ(parseDynamicPortRange(fixture("dynamicport-de.txt")), (PortRange{1025, 65535}));
}

TEST(DynamicPortRangeTest, TheFirstTwoNumberedLinesAreStartAndCount) {
  const struct {
    const char* text;
    std::optional<PortRange> range;
  } cases[] = {
      {"", std::nullopt},
      {"garbage\r\nmore garbage: words\r\n", std::nullopt},
      {"Start Port : 49152\r\n", std::nullopt},  // no count
      {"Protocol tcp Dynamic Port Range\n---\nStart: 10000\nCount: 1\n", PortRange{10000, 10000}},
      // Japanese writes a fullwidth colon.
      {"開始ポート\xEF\xBC\x9A 50000\nポート数\xEF\xBC\x9A 100\n", PortRange{50000, 50099}},
      {"Start : 0\nCount : 5\n", std::nullopt},
      {"Start : 65000\nCount : 536\n", PortRange{65000, 65535}},
      {"Start : 65000\nCount : 537\n", std::nullopt},  // beyond the ports
      {"Start : 1\nCount : 99999999999999999999999\n", std::nullopt},
      {"Start : 49152\nCount : 0\n", std::nullopt},
      {"Start : x\nStart : 49152\nCount : 16384\n", PortRange{49152, 65535}},
      // A byte-order mark counts as white space wherever a line is trimmed.
      {"Start :\xEF\xBB\xBF"
       "49152\xEF\xBB\xBF\nCount : 16384\n",
       PortRange{49152, 65535}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(parseDynamicPortRange(c.text), c.range) << c.text;
  }
}

TEST(RequestQueuesTest, RecordedOutputInEnglish) {
  const std::vector<RequestQueue> queues =
      parseRequestQueues(fixture("servicestate-requestq-en.txt"));
  ASSERT_EQ(queues.size(), 3u);
  EXPECT_EQ(queues[0].name, "Request queue is unnamed.");
  EXPECT_THAT(queues[0].urls, ElementsAre("HTTP://+:5357/WSDAPI/"));
  EXPECT_THAT(queues[0].processes,
              ElementsAre(QueueProcess{3212, R"(C:\Windows\System32\svchost.exe)"}));
  EXPECT_EQ(queues[1].name, "DefaultAppPool");
  EXPECT_THAT(queues[1].urls, ElementsAre("HTTP://*:80/", "HTTP://LOCALHOST:80/APP/"));
  EXPECT_EQ(queues[1].processes.size(), 2u);
  EXPECT_EQ(queues[1].processes[1].pid, 5188);
  EXPECT_THAT(queues[2].processes, IsEmpty());
  EXPECT_THAT(queues[2].urls,
              ElementsAre("HTTPS://+:443/SRA_{BA195980-CD49-458B-9E23-C84EE0ADCD75}/"));
}

TEST(RequestQueuesTest, RecordedOutputInGerman) {
  const std::vector<RequestQueue> queues =
      parseRequestQueues(fixture("servicestate-requestq-de.txt"));
  ASSERT_EQ(queues.size(), 1u);
  EXPECT_EQ(queues[0].name, "DefaultAppPool");
  EXPECT_THAT(queues[0].urls, ElementsAre("HTTP://*:80/"));
  EXPECT_THAT(queues[0].processes,
              ElementsAre(QueueProcess{5124, R"(C:\Windows\System32\inetsrv\w3wp.exe)"}));
}

TEST(RequestQueuesTest, OnlyWhatIsStableIsRead) {
  EXPECT_THAT(parseRequestQueues(""), IsEmpty());
  // A title and words, no queue.
  EXPECT_THAT(parseRequestQueues("Snapshot of HTTP service state (Request Queue View):\r\n"
                                 "------\r\nThe requested operation requires elevation.\r\n"),
              IsEmpty());
  // Addresses and processes before any queue belong to none.
  EXPECT_THAT(parseRequestQueues("    HTTP://+:80/\n    ID: 5, image: C:\\a.exe\n"), IsEmpty());
  const std::vector<RequestQueue> queues = parseRequestQueues(
      "Queue: one\n"
      "    HTTP://+:80/\n"
      "    HTTP://+:80/\n"           // listed twice, kept once
      "    http://+:80/ and more\n"  // not one address
      "    ftp://+:21/\n"
      "    ID: x, image: C:\\a.exe\n"
      "    ID: 12, image:\n"
      "    ID: 13 image: C:\\b.exe\n"
      "    ID: 14, image: C:\\Program Files\\c, d\\e.exe\n"
      "HTTP://+:81/\n"  // an address at the start of a row starts no queue
      "Queue: two\n");
  ASSERT_EQ(queues.size(), 2u);
  EXPECT_THAT(queues[0].urls, ElementsAre("HTTP://+:80/"));
  EXPECT_THAT(queues[0].processes, ElementsAre(QueueProcess{14, "C:\\Program Files\\c, d\\e.exe"}));
  EXPECT_EQ(queues[1].name, "two");
}

}  // namespace
}  // namespace velkin::windows_ports
