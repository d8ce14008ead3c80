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

bool underWine() {
  return ::GetProcAddress(::GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
}

// velkin-scan.exe --close on a connection of this test: the system's own call runs, and the scan
// after it says what came of it. Wine answers that it closed it and closes nothing.
TEST(ScanToolNativeTest, CloseRunsTheSystemsCallAndSaysWhatTheScanShows) {
  const windows_sockets::testing::WinsockSession winsock;
  const auto server = windows_sockets::testing::openBound("127.0.0.1", SOCK_STREAM);
  ASSERT_TRUE(server);
  const windows_sockets::testing::BoundSocket client =
      windows_sockets::testing::connectTo("127.0.0.1", server->port);
  const windows_sockets::testing::TestSocket accepted(
      ::accept(server->socket.get(), nullptr, nullptr));
  const std::string local = "127.0.0.1:" + std::to_string(client.port);
  const std::string remote = "127.0.0.1:" + std::to_string(server->port);
  const ToolRun run = runScanTool({"--close", local, remote});
  if (underWine()) {
    EXPECT_EQ(run.exitCode, 1) << run.out << run.err;
    EXPECT_EQ(run.out, "The system said it closed the connection " + local + " \u2192 " + remote +
                           ", but it is still there.\n");
  } else {
    // Closed for an administrator; else it says what it takes.
    EXPECT_TRUE(run.exitCode == 0 || run.out.find("administrator") != std::string::npos)
        << run.out;
  }
  // An IPv6 connection: the system has no call for it.
  const ToolRun six = runScanTool({"--close", "[::1]:5000", "[::1]:6000"});
  EXPECT_EQ(six.exitCode, 1);
  EXPECT_THAT(six.out, HasSubstr("Windows cannot close an IPv6 connection"));
}

}  // namespace
}  // namespace velkin
