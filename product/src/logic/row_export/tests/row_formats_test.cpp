#include "product/src/logic/row_export/row_formats.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "runtime/text/utf8.h"

namespace velkin {
namespace {

using namespace std::chrono;

std::vector<PortRow> sampleRows() {
  auto host = std::make_shared<const ProcessDetails>(
      ProcessDetails{.path = "C:\\Windows\\System32\\svchost.exe",
                     .commandLine = "C:\\Windows\\system32\\svchost.exe -k \"net, svcs\" -p",
                     .user = "NT AUTHORITY\\NETWORK SERVICE",
                     .startTime = sys_days{2026y / 12 / 16} + 8h + 1min + 2s,
                     .parentPid = 712,
                     .description = "Host Process for Windows Services",
                     .company = "Microsoft Corporation",
                     .services = {"Dnscache", "NlaSvc"}});
  auto unseen = std::make_shared<const ProcessDetails>(
      ProcessDetails{.pathGap = PathGap::notVisible, .user = "root"});
  return {
      PortRow("TCP", "0.0.0.0:135", 135, 1012, "LISTENING",
              std::make_shared<const std::string>("svchost.exe"), "0.0.0.0:0", host)
          .withPortName(std::make_shared<const std::string>("epmap")),
      // a socket of another user's process in a namespace whose inode only root may read, a
      // dual-stack one
      PortRow("UDP", "[::]:5353", 5353, 0, std::nullopt, nullptr, "*:*", unseen,
              OwnerStatus::notVisible, nullptr, false)
          .withPlace(std::make_shared<const NetworkPlace>(
              NetworkPlace{.key = 4026532257, .memberPid = 31932})),
      PortRow("TCP", "127.0.0.1:4000", 4000, 0, "TIME_WAIT", nullptr, "127.0.0.1:9", nullptr,
              OwnerStatus::noProcess)
          .withTraffic({.bytesSent = 1500, .bytesReceived = 0, .gap = TrafficGap::none}),
      PortRow("TCP", "127.0.0.1:80", 80, 7, "LISTENING",
              std::make_shared<const std::string>("n\xC3\xA4me, \"odd\"\nline"), "")
          .withOtherHolders(std::make_shared<const std::vector<SocketHolder>>(
              std::vector<SocketHolder>{{9}, {12}}))
          .withPlace(std::make_shared<const NetworkPlace>(
              NetworkPlace{.key = 4026532235,
                           .inode = 4026532235,
                           .memberPid = 7,
                           .container = ContainerRef{"docker", "3f2a1b9c0d4e5f60", "web"}})),
  };
}

std::string written(RowFormat format) {
  std::ostringstream out;
  writeRows(sampleRows(), format, out);
  return out.str();
}

TEST(RowFormatsTest, JsonHasEveryKeyWithNullForWhatIsUnknown) {
  const std::string json = written(RowFormat::json);
  const std::string first = R"([
  {
    "protocol": "TCP",
    "localAddress": "0.0.0.0:135",
    "foreignAddress": "0.0.0.0:0",
    "port": 135,
    "state": "LISTENING",
    "ipv6Only": null,
    "pid": 1012,
    "holders": [
      1012
    ],
    "processName": "svchost.exe",
    "path": "C:\\Windows\\System32\\svchost.exe",
    "commandLine": "C:\\Windows\\system32\\svchost.exe -k \"net, svcs\" -p",
    "user": "NT AUTHORITY\\NETWORK SERVICE",
    "description": "Host Process for Windows Services",
    "services": [
      "Dnscache",
      "NlaSvc"
    ],
    "startTime": "2026-12-16T08:01:02Z",
    "portName": "epmap",
    "netns": null,
    "container": null,
    "bytesSent": null,
    "bytesReceived": null
  },
  {
    "protocol": "UDP",
    "localAddress": "[::]:5353",
    "foreignAddress": "*:*",
    "port": 5353,
    "state": null,
    "ipv6Only": false,
    "pid": null,
    "holders": null,
    "processName": null,
    "path": null,
    "commandLine": null,
    "user": "root",
    "description": null,
    "services": [],
    "startTime": null,
    "portName": null,
    "netns": "pid:31932",
    "container": null,
    "bytesSent": null,
    "bytesReceived": null
  },
  {
    "protocol": "TCP",
    "localAddress": "127.0.0.1:4000",
    "foreignAddress": "127.0.0.1:9",
    "port": 4000,
    "state": "TIME_WAIT",
    "ipv6Only": null,
    "pid": null,
    "holders": [],
    "processName": null,
    "path": null,
    "commandLine": null,
    "user": null,
    "description": null,
    "services": null,
    "startTime": null,
    "portName": null,
    "netns": null,
    "container": null,
    "bytesSent": 1500,
    "bytesReceived": 0
  },
)";
  EXPECT_EQ(json.substr(0, first.size()), first);
  // UTF-8 as it is; quotes and line breaks escaped.
  EXPECT_NE(json.find("\"processName\": \"n\xC3\xA4me, \\\"odd\\\"\\nline\""), std::string::npos)
      << json;
  EXPECT_NE(json.find(R"("foreignAddress": null)"), std::string::npos);
  // Every process that holds the socket, the one the row names first.
  EXPECT_NE(json.find("\"pid\": 7,\n    \"holders\": [\n      7,\n      9,\n      12\n    ]"),
            std::string::npos)
      << json;
  EXPECT_EQ(json.substr(json.size() - 6), "  }\n]\n");
}

TEST(RowFormatsTest, NoRowsAreAnEmptyArrayAndAHeader) {
  std::ostringstream json, csv;
  writeRows({}, RowFormat::json, json);
  writeRows({}, RowFormat::csv, csv);
  EXPECT_EQ(json.str(), "[]\n");
  EXPECT_EQ(csv.str().find("\r\n"), csv.str().size() - 2) << "the header alone";
}

TEST(RowFormatsTest, CsvQuotesWhatNeedsItAndJoinsLists) {
  const std::string csv = written(RowFormat::csv);
  const std::string expected =
      "protocol,localAddress,foreignAddress,port,state,ipv6Only,pid,holders,processName,path,"
      "commandLine,user,description,services,startTime,portName,netns,container,bytesSent,"
      "bytesReceived\r\n"
      "TCP,0.0.0.0:135,0.0.0.0:0,135,LISTENING,,1012,1012,svchost.exe,"
      "C:\\Windows\\System32\\svchost.exe,"
      "\"C:\\Windows\\system32\\svchost.exe -k \"\"net, svcs\"\" -p\","
      "NT AUTHORITY\\NETWORK SERVICE,Host Process for Windows Services,Dnscache;NlaSvc,"
      "2026-12-16T08:01:02Z,epmap,,,,\r\n"
      "UDP,[::]:5353,*:*,5353,,false,,,,,,root,,,,,pid:31932,,,\r\n"
      "TCP,127.0.0.1:4000,127.0.0.1:9,4000,TIME_WAIT,,,,,,,,,,,,,,1500,0\r\n"
      "TCP,127.0.0.1:80,,80,LISTENING,,7,7;9;12,\"n\xC3\xA4me, \"\"odd\"\"\nline\",,,,,,,,"
      "net:[4026532235],web,,\r\n";
  EXPECT_EQ(csv, expected);
}

TEST(RowFormatsTest, JsonAndCsvReplaceBytesThatAreNotUtf8) {
  const std::vector<PortRow> rows = {{"TCP", "0.0.0.0:1", 1, 5, "LISTENING",
                                      std::make_shared<const std::string>("bad\xFF\xFEname"),
                                      "0.0.0.0:0",
                                      std::make_shared<const ProcessDetails>(ProcessDetails{
                                          .path = "/tmp/caf\xE9", .services = {"a\xC3.service"}})}};
  std::ostringstream json;
  writeRows(rows, RowFormat::json, json);
  EXPECT_NE(json.str().find("\"processName\": \"bad\xEF\xBF\xBD\xEF\xBF\xBDname\""),
            std::string::npos)
      << json.str();
  EXPECT_TRUE(runtime::isValidUtf8(json.str()));
  std::ostringstream csv;
  writeRows(rows, RowFormat::csv, csv);
  EXPECT_NE(csv.str().find(",bad\uFFFD\uFFFDname,/tmp/caf\uFFFD,"), std::string::npos) << csv.str();
  EXPECT_NE(csv.str().find(",a\uFFFD.service,"), std::string::npos) << csv.str();
  EXPECT_TRUE(runtime::isValidUtf8(csv.str()));
}

// The text format names each socket by its addresses and state, as the system's listing does, so
// that an IPv4 and an IPv6 listener, or a listener and its own connection, are two lines; whatever
// a name holds, each row is one line, and no byte of it steers a terminal.
TEST(RowFormatsTest, TextIsOneLinePerSocketWhateverTheNames) {
  const auto sshd = std::make_shared<const std::string>("sshd");
  const std::vector<PortRow> rows = {
      {"TCP", "0.0.0.0:2222", 2222, 8511, "LISTENING", sshd, "0.0.0.0:0"},
      {"TCP", "[::]:2222", 2222, 8511, "LISTENING", sshd, "[::]:0"},
      {"TCP", "127.0.0.1:2222", 2222, 8600, "ESTABLISHED", sshd, "127.0.0.1:50312"},
      {"UDP", "192.0.2.2:52304", 52304, 9, "ESTABLISHED", nullptr, "192.0.2.1:53"},
      {"TCP", "0.0.0.0:80", 80, 7, "LISTENING",
       std::make_shared<const std::string>("x\nTCP :22 \u2014 sshd (1)\r\x1b]0;owned\x07"),
       "0.0.0.0:0"},
      {"UDP", "0.0.0.0%lo:53", 53, 8, std::nullopt,
       std::make_shared<const std::string>("rlo\u202egpj.exe\xFF"), "*:*"},
      {"TCP", "10.0.0.1:22\n", 22, 0, "TIME_WAIT", nullptr, "", nullptr, OwnerStatus::noProcess}};
  std::ostringstream out;
  writeRows(rows, RowFormat::text, out);
  EXPECT_EQ(out.str(),
            "TCP 0.0.0.0:2222 0.0.0.0:0 LISTENING \u2014 sshd (8511)\n"
            "TCP [::]:2222 [::]:0 LISTENING \u2014 sshd (8511)\n"
            "TCP 127.0.0.1:2222 127.0.0.1:50312 ESTABLISHED \u2014 sshd (8600)\n"
            "UDP 192.0.2.2:52304 192.0.2.1:53 ESTABLISHED \u2014 PID 9 (9)\n"
            "TCP 0.0.0.0:80 0.0.0.0:0 LISTENING \u2014 x\\nTCP :22 \u2014 sshd "
            "(1)\\r\\x1b]0;owned\\x07 (7)\n"
            "UDP 0.0.0.0%lo:53 *:* \u2014 rlo\\u202egpj.exe\uFFFD (8)\n"
            "TCP 10.0.0.1:22\\n TIME_WAIT \u2014 no process\n");
}

// For a spreadsheet, a field that would start a formula is guarded with a leading ' in quotes;
// without the guard (velkin-scan), the value is exact.
TEST(RowFormatsTest, SpreadsheetCsvGuardsWhatWouldStartAFormula) {
  const struct {
    const char* name;
    const char* guarded;
  } cases[] = {
      {"=HYPERLINK(\"http://x\")", "\"'=HYPERLINK(\"\"http://x\"\")\""},
      {"+1", "\"'+1\""},
      {"-2+3", "\"'-2+3\""},
      {"@SUM(A1)", "\"'@SUM(A1)\""},
      {"\tcmd", "\"'\tcmd\""},
      {"\rcmd", "\"'\rcmd\""},
      {"nginx", "nginx"},
      {"a=b", "a=b"},  // only the first character starts a formula
  };
  for (const auto& c : cases) {
    const std::vector<PortRow> rows = {{"TCP", "0.0.0.0:1", 1, 5, "LISTENING",
                                        std::make_shared<const std::string>(c.name), "0.0.0.0:0"}};
    RowExtras spreadsheet;
    spreadsheet.guardFormulas = true;
    const std::string guarded = rowsText(rows, RowFormat::csv, spreadsheet);
    const std::string line = guarded.substr(guarded.find("\r\n") + 2);
    EXPECT_EQ(line, "TCP,0.0.0.0:1,0.0.0.0:0,1,LISTENING,,5,5," + std::string(c.guarded) +
                        ",,,,,,,,,,,\r\n")
        << c.name;
    const std::string exact = rowsText(rows, RowFormat::csv);
    EXPECT_EQ(exact.find('\''), std::string::npos) << c.name;
  }
}

// With host names asked for, each row has remoteName: in csv and json a key of its own, in the
// text after the line, marked as the name the remote side gives itself.
TEST(RowFormatsTest, RemoteNamesAreAKeyOfTheirOwnWhenAskedFor) {
  const std::vector<PortRow> rows = {{"TCP", "10.0.0.5:50000", 50000, 7, "ESTABLISHED",
                                      std::make_shared<const std::string>("b"), "140.82.112.3:443"},
                                     {"TCP", "10.0.0.5:50001", 50001, 7, "ESTABLISHED",
                                      std::make_shared<const std::string>("b"), "10.9.9.9:80"}};
  RowExtras names;
  names.remoteName = [](const PortRow& row) -> std::optional<std::string> {
    if (row.port() == 50000) return "lb-140.github.com";
    return std::nullopt;
  };
  const std::string csv = rowsText(rows, RowFormat::csv, names);
  EXPECT_TRUE(csv.starts_with("protocol,") &&
              csv.find(",portName,netns,container,bytesSent,bytesReceived,remoteName\r\n") !=
                  std::string::npos)
      << csv;
  EXPECT_NE(csv.find(",lb-140.github.com\r\n"), std::string::npos) << csv;
  const std::string json = rowsText(rows, RowFormat::json, names);
  EXPECT_NE(json.find("\"remoteName\": \"lb-140.github.com\""), std::string::npos) << json;
  EXPECT_NE(json.find("\"remoteName\": null"), std::string::npos) << json;
  EXPECT_EQ(rowsText(rows, RowFormat::text, names),
            "TCP 10.0.0.5:50000 140.82.112.3:443 (calls itself lb-140.github.com) ESTABLISHED "
            "\u2014 b (7)\n"
            "TCP 10.0.0.5:50001 10.9.9.9:80 ESTABLISHED \u2014 b (7)\n");
  EXPECT_EQ(rowsText(rows, RowFormat::json).find("remoteName"), std::string::npos)
      << "no key without the names";
}

}  // namespace
}  // namespace velkin
