// velkin-scan run as a program, as a shell or a script runs it: what reaches its standard output
// is the bytes the tool means, on every system (a C runtime's text mode on Windows would turn
// each CR LF of csv into CR CR LF).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "product/main/velkin_app_spec.h"
#include "runtime/async/run_loop.h"
#include "runtime/process/process.h"

namespace velkin {
namespace {

using namespace std::chrono_literals;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

const std::filesystem::path kFixtures = VELKIN_FIXTURES_DIR;

struct ToolRun {
  int exitCode = -1;
  std::string out;
  std::string err;
};

ToolRun run(const std::string& program, std::vector<std::string> arguments) {
  runtime::RunLoop loop;
  ToolRun result;
  runtime::ProcessOptions options;
  options.program = program;
  options.arguments = std::move(arguments);
  options.onStdout = [&](std::string_view chunk) { result.out.append(chunk); };
  options.onStderr = [&](std::string_view chunk) { result.err.append(chunk); };
  options.timeLimit = 60s;
  result.exitCode = loop.wait(runtime::runProcess(std::move(options)), 90s);
  return result;
}

ToolRun scanTool(std::vector<std::string> arguments) {
  // A path from the build, rooted on the drive the build tree is on (under Wine, Z:).
  return run(VELKIN_SCAN_TOOL, std::move(arguments));
}

std::vector<std::string> replay(std::vector<std::string> more = {}) {
  std::vector<std::string> arguments = {"--netstat", (kFixtures / "windows-netstat.txt").string(),
                                        "--tasklist",
                                        (kFixtures / "windows-tasklist.csv").string()};
  arguments.insert(arguments.end(), more.begin(), more.end());
  return arguments;
}

TEST(ScanProgramTest, CsvLinesEndInOneCrLfAndTextLinesInOneLf) {
  const ToolRun csv = scanTool(replay({"--format", "csv"}));
  ASSERT_EQ(csv.exitCode, 0) << csv.err;
  ASSERT_THAT(csv.out, StartsWith("protocol,localAddress,"));
  EXPECT_THAT(csv.out, Not(HasSubstr("\r\r"))) << "a line end written twice";
  std::size_t lines = 0;
  for (std::size_t at = csv.out.find('\n'); at != std::string::npos;
       at = csv.out.find('\n', at + 1), ++lines) {
    ASSERT_GT(at, 0u);
    EXPECT_EQ(csv.out[at - 1], '\r') << "line " << lines;
  }
  EXPECT_GT(lines, 10u);
  EXPECT_EQ(csv.out.back(), '\n');

  const ToolRun text = scanTool(replay());
  ASSERT_EQ(text.exitCode, 0) << text.err;
  EXPECT_THAT(text.out,
              StartsWith("TCP 0.0.0.0:135 0.0.0.0:0 LISTENING \u2014 svchost.exe (1052)\n"));
  EXPECT_THAT(text.out, Not(HasSubstr("\r")));
}

TEST(ScanProgramTest, HelpAndVersionAnswerWithZero) {
  const ToolRun version = scanTool({"--version"});
  EXPECT_EQ(version.exitCode, 0);
  EXPECT_EQ(version.out, "velkin-scan " + velkinAppSpec()->version + "\n");
  for (const char* help : {"--help", "-h"}) {
    const ToolRun usage = scanTool({help});
    EXPECT_EQ(usage.exitCode, 0) << help;
    EXPECT_THAT(usage.out, StartsWith("usage: velkin-scan ")) << help;
    EXPECT_EQ(usage.err, "") << help;
  }
}

TEST(ScanProgramTest, AReplayOfSomethingElseFailsWithOneSentence) {
  // Any text file that is not a recording: the build script beside the fixtures.
  const std::string other = (kFixtures.parent_path() / "CMakeLists.txt").string();
  const ToolRun done = scanTool({"--netstat", other, "--tasklist", other});
  EXPECT_EQ(done.exitCode, 1);
  EXPECT_EQ(done.out, "");
  EXPECT_THAT(done.err, HasSubstr("is not a recording of \"netstat -ano\""));
}

#ifndef _WIN32
TEST(ScanProgramTest, AListThatCannotBeWrittenEndsWithOne) {
  const ToolRun full =
      run("/bin/sh", {"-c", "exec \"$0\" \"$@\" >/dev/full", VELKIN_SCAN_TOOL, "--netstat",
                      (kFixtures / "windows-netstat.txt").string(), "--tasklist",
                      (kFixtures / "windows-tasklist.csv").string()});
  EXPECT_EQ(full.exitCode, 1);
  EXPECT_EQ(full.err, "velkin-scan: the list could not be written: " +
                          std::make_error_code(std::errc::no_space_on_device).message() + ".\n");
}
#endif

}  // namespace
}  // namespace velkin
