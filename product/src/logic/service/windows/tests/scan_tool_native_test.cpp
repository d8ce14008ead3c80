// velkin-scan.exe --source native, run as a program: a listening socket of this test appears
// among its rows, read from the system's tables with no listing command at all.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "product/src/logic/service/windows/tests/test_sockets.h"
#include "runtime/async/run_loop.h"
#include "runtime/process/process.h"

namespace velkin {
namespace {

using namespace std::chrono_literals;
using ::testing::HasSubstr;
using ::testing::Not;

struct ToolRun {
  int exitCode = -1;
  std::string out;
  std::string err;
};

ToolRun runScanTool(std::vector<std::string> arguments) {
  runtime::RunLoop loop;
  ToolRun run;
  runtime::ProcessOptions options;
  // A path from the build, rooted on the drive the build tree is on (under Wine, Z:).
  options.program = VELKIN_SCAN_TOOL;
  options.arguments = std::move(arguments);
  options.onStdout = [&](std::string_view chunk) { run.out.append(chunk); };
  options.onStderr = [&](std::string_view chunk) { run.err.append(chunk); };
  options.timeLimit = 120s;
  run.exitCode = loop.wait(runtime::runProcess(std::move(options)), 150s);
  return run;
}

TEST(ScanToolNativeTest, ListsAListenerOfThisProgram) {
  const windows_sockets::testing::WinsockSession winsock;
  const auto listener = windows_sockets::testing::openBound("0.0.0.0", SOCK_STREAM);
  ASSERT_TRUE(listener);
  const std::string port = std::to_string(listener->port);

  const ToolRun run = runScanTool({"--source", "native"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  // The owner is PID 0 under Wine, and the PID of this test on Windows.
  EXPECT_THAT(run.out, HasSubstr("TCP 0.0.0.0:" + port + " 0.0.0.0:0 LISTENING \u2014 "))
      << run.out;
}

TEST(ScanToolNativeTest, RepeatedScansReportTheStagesOfTheTables) {
  const ToolRun run = runScanTool({"--source", "native", "--repeat", "3"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  for (const char* stage : {"sockets", "processes", "details", "rows", "sort"}) {
    EXPECT_THAT(run.err, HasSubstr(stage)) << run.err;
  }
  EXPECT_THAT(run.err, Not(HasSubstr("commands")));
}

}  // namespace
}  // namespace velkin
