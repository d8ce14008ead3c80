#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "product/src/logic/service/platform_port_scan_source.h"
#include "tools/velkin_scan/scan_tool.h"

namespace velkin::scan_tool {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

const std::filesystem::path kFixtures = VELKIN_FIXTURES_DIR;

// Binary mode keeps the bytes as stored, so line ends reach the comparisons untranslated. A file
// that cannot be opened yields an empty string, not an error.
std::string readFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A CR directly before an LF is dropped and the LF becomes lineEnd, so the result is the same
// whether the text came with CRLF or LF: "a\r\nb" with "\r" gives "a\rb". A CR on its own is
// copied through.
std::string withLineEnds(const std::string& text, const std::string& lineEnd) {
  std::string converted;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    if (text[i] == '\n') {
      converted += lineEnd;
    } else {
      converted += text[i];
    }
  }
  return converted;
}

// Copies the UTF-8 bytes into a plain string, because u8string returns char8_t text in C++20 and
// string() may use another encoding on Windows.
std::string pathText(const std::filesystem::path& file) {
  const std::u8string text = file.u8string();
  return std::string(text.begin(), text.end());
}

struct ToolRun {
  int exitCode;
  std::string out;
  std::string err;
};

ToolRun scan(const std::vector<std::string>& arguments) {
  std::ostringstream out, err;
  const int exitCode = runScanTool(arguments, out, err);
  return {exitCode, out.str(), err.str()};
}

class ScanToolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test name gives each test of this fixture its own directory, so their files of the same
    // name do not collide.
    directory =
        std::filesystem::temp_directory_path() /
        ("velkin-scan-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(directory);
  }
  void TearDown() override { std::filesystem::remove_all(directory); }

  // `name` is UTF-8 on every system.
  std::filesystem::path fileNamed(const std::string& name) const {
    return directory / std::u8string(name.begin(), name.end());
  }
  std::string write(const std::string& name, const std::string& bytes) {
    const auto file = fileNamed(name);
    std::ofstream(file, std::ios::binary) << bytes;
    return pathText(file);
  }

  std::filesystem::path directory;
};

TEST_F(ScanToolTest, ARecordedWindowsScanReplaysInDisplayOrderWithAnyLineEnds) {
  const std::string netstat = readFile(kFixtures / "windows-netstat.txt");
  const std::string tasklist = readFile(kFixtures / "windows-tasklist.csv");
  const std::string expected = readFile(kFixtures / "windows-expected.txt");
  // Without this, a missing fixture would only show up as a confusing mismatch, since readFile
  // returns "" for it.
  ASSERT_FALSE(netstat.empty());
  ASSERT_FALSE(expected.empty());
  for (const std::string lineEnd : {"\r\n", "\n", "\r"}) {
    const ToolRun run =
        scan({"--netstat", write("netstat.txt", withLineEnds(netstat, lineEnd)), "--tasklist",
              write("tasklist.csv", withLineEnds(tasklist, lineEnd))});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, expected) << "line ends of " << lineEnd.size() << " bytes";
    EXPECT_EQ(run.err, "");
  }
}

TEST_F(ScanToolTest, RepeatedScansReportTheMedianOfEachStage) {
  const ToolRun run = scan({"--netstat", pathText(kFixtures / "windows-netstat.txt"), "--tasklist",
                            pathText(kFixtures / "windows-tasklist.csv"), "--repeat", "3"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, readFile(kFixtures / "windows-expected.txt")) << "the rows are printed once";
  EXPECT_THAT(run.err, StartsWith("median of 3 scans:\n"));
  // Only the stage names are checked, as the measured times differ from run to run.
  for (const char* stage : {"commands", "parse", "join and sort", "whole scan"}) {
    EXPECT_THAT(run.err, HasSubstr(std::string("  ") + stage + " ")) << stage;
  }
}

TEST_F(ScanToolTest, AnUnreadableRecordingFailsTheScanWithItsText) {
  const std::string missing = pathText(directory / "missing.txt");
  // The task list exists though empty, so the netstat file is the one that cannot be read.
  const ToolRun run = scan({"--netstat", missing, "--tasklist", write("tasklist.csv", "")});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_THAT(run.err, StartsWith("Cannot read \"" + missing + "\": "));
}

TEST_F(ScanToolTest, AMalformedCommandLineShowsTheUsage) {
  for (const std::vector<std::string>& arguments : std::vector<std::vector<std::string>>{
           {"--netstat", "a.txt"},
           {"--repeat", "0"},
           {"--repeat", "3x"},
           {"--tasklist"},
           {"--verbose"},
           {"--source", "kernel"},
           {"--source", "native", "--netstat", "a.txt", "--tasklist", "b.csv"},
           {"--interval", "500"},
           {"--watch", "--interval", "0"},
           {"--watch", "--repeat", "2"},
           {"--search"},
           {"--watch", "--resolve"}}) {
    const ToolRun run = scan(arguments);
    EXPECT_EQ(run.exitCode, 2) << arguments[0];
    EXPECT_EQ(run.out, "");
    EXPECT_THAT(run.err, HasSubstr("usage: velkin-scan"));
  }
}

// --search keeps the rows that the window's search finds: words and terms, all of which hold.
TEST_F(ScanToolTest, SearchKeepsWhatTheWindowsSearchFinds) {
  const std::vector<std::string> replay = {"--netstat", pathText(kFixtures / "windows-netstat.txt"),
                                           "--tasklist",
                                           pathText(kFixtures / "windows-tasklist.csv")};
  const struct {
    const char* query;
    const char* expected;
  } cases[] = {
      {"port:445",
       "TCP 0.0.0.0:445 0.0.0.0:0 LISTENING \u2014 System (4)\n"
       "TCP [::]:445 [::]:0 LISTENING \u2014 System (4)\n"},
      {"svchost -proto:udp -port:135",
       "TCP 0.0.0.0:5040 0.0.0.0:0 LISTENING \u2014 svchost.exe (6344)\n"},
      {"state:established",
       "TCP 192.168.1.23:52144 140.82.112.25:443 ESTABLISHED \u2014 Caf\uFFFDSync.exe (9120)\n"
       "TCP [fe80::9c4e:2f1a:77b0:1d3%12]:52210 [fe80::1%12]:445 ESTABLISHED \u2014 System (4)\n"},
      {"remote:140.82. pid:9120",
       "TCP 192.168.1.23:52144 140.82.112.25:443 ESTABLISHED \u2014 Caf\uFFFDSync.exe (9120)\n"},
      {"proto:tcp6 local:[::1]", "TCP [::1]:49670 [::]:0 LISTENING \u2014 PID 3888 (3888)\n"},
      {"nothing:here", ""},
  };
  for (const auto& c : cases) {
    std::vector<std::string> arguments = replay;
    arguments.insert(arguments.end(), {"--search", c.query});
    const ToolRun run = scan(arguments);
    EXPECT_EQ(run.exitCode, 0) << c.query << ": " << run.err;
    EXPECT_EQ(run.out, c.expected) << c.query;
  }
}

// --resolve names the remote addresses; loopback ones are "localhost" without asking anyone.
TEST_F(ScanToolTest, ResolveAddsTheRemoteNameToEachFormat) {
  const std::string netstat =
      "  Proto  Local Address          Foreign Address        State           PID\r\n"
      "  TCP    127.0.0.1:50000        127.0.0.1:9            ESTABLISHED     7\r\n"
      "  TCP    0.0.0.0:80             0.0.0.0:0              LISTENING       7\r\n";
  const std::string tasklist = "\"web.exe\",\"7\",\"Console\",\"1\",\"1 K\"\r\n";
  const std::vector<std::string> replay = {"--netstat", write("netstat.txt", netstat), "--tasklist",
                                           write("tasklist.csv", tasklist), "--resolve"};
  const auto run = [&](const char* format) {
    std::vector<std::string> arguments = replay;
    arguments.insert(arguments.end(), {"--format", format});
    return scan(arguments);
  };
  const ToolRun text = run("text");
  EXPECT_EQ(text.exitCode, 0) << text.err;
  EXPECT_EQ(text.out,
            "TCP 0.0.0.0:80 0.0.0.0:0 LISTENING \u2014 web.exe (7)\n"
            "TCP 127.0.0.1:50000 127.0.0.1:9 (calls itself localhost) ESTABLISHED \u2014 web.exe "
            "(7)\n");
  const ToolRun json = run("json");
  EXPECT_THAT(json.out, HasSubstr("\"remoteName\": \"localhost\""));
  EXPECT_THAT(json.out, HasSubstr("\"remoteName\": null"));
  const ToolRun csv = run("csv");
  EXPECT_THAT(csv.out,
              HasSubstr(",portName,netns,container,bytesSent,bytesReceived,remoteName\r\n"));
  EXPECT_THAT(csv.out, HasSubstr(",localhost\r\n"));
  // Without --resolve there is no such key.
  const ToolRun plain = scan({"--netstat", write("n2.txt", netstat), "--tasklist",
                              write("t2.csv", tasklist), "--format", "json"});
  EXPECT_THAT(plain.out, ::testing::Not(HasSubstr("remoteName")));
}

// Without recordings the command source needs the system's own listing commands; where there
// are none the tool says so instead of scanning something else.
TEST_F(ScanToolTest, TheCommandSourceWithoutRecordingsNeedsTheSystemsListingCommands) {
  if (platformCommandOutputSource()) GTEST_SKIP() << "this system has listing commands";
  const ToolRun run = scan({"--source", "commands"});
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_THAT(run.err, StartsWith("velkin-scan: this system has no listing commands"));
}

// The watch prints the list, then one line for each row that appears or goes away, and ends
// with 0 when asked to stop; a failed scan in between keeps the list it compares with. Names
// (and the words of a failure) that would steer the terminal are spelled out: each row is one
// line.
TEST_F(ScanToolTest, WatchPrintsTheListThenWhatAppearsAndGoesAway) {
  const std::string heading = "  Proto  Local Address  Foreign Address  State  PID\r\n";
  const std::string before = heading +
                             "  TCP    0.0.0.0:80     0.0.0.0:0        LISTENING  10\r\n"
                             "  UDP    0.0.0.0:53     *:*                         11\r\n";
  const std::string after = heading +
                            "  UDP    0.0.0.0:53     *:*                         11\r\n"
                            "  TCP    0.0.0.0:8080   0.0.0.0:0        LISTENING  12\r\n";
  const std::string netstat = write("net\u202estat.txt", before);
  const std::string tasklist = write("tasklist.csv",
                                     "\"web\x1b[2K\",\"10\"\r\n\"dns\",\"11\"\r\n\"d\xe2\x80\xae"
                                     "ev\xff\",\"12\"\r\n");
  std::ostringstream out, err;
  const int exitCode =
      runScanTool({"--netstat", netstat, "--tasklist", tasklist, "--watch", "--interval", "1"}, out,
                  err, [&](int scans) {
                    if (scans == 1) write("net\u202estat.txt", after);
                    if (scans == 2)
                      std::filesystem::remove(fileNamed("net\u202estat.txt"));  // fails the scan
                    if (scans == 3) write("net\u202estat.txt", after);          // nothing new
                    return scans == 4;
                  });
  EXPECT_EQ(exitCode, 0) << err.str();
  EXPECT_EQ(out.str(),
            "UDP 0.0.0.0:53 *:* \u2014 dns (11)\n"
            "TCP 0.0.0.0:80 0.0.0.0:0 LISTENING \u2014 web\\x1b[2K (10)\n"
            "- TCP 0.0.0.0:80 0.0.0.0:0 LISTENING \u2014 web\\x1b[2K (10)\n"
            "+ TCP 0.0.0.0:8080 0.0.0.0:0 LISTENING \u2014 d\\u202eev\uFFFD (12)\n");
  EXPECT_THAT(err.str(), StartsWith("Cannot read \""));
  EXPECT_THAT(err.str(), HasSubstr("net\\u202estat.txt"));
  EXPECT_EQ(err.str().find("\u202e"), std::string::npos);
}

}  // namespace
}  // namespace velkin::scan_tool
