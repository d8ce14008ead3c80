#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "product/src/logic/service/windows_port_scan_source.h"
#include "runtime/async/run_loop.h"
#include "runtime/process/process.h"

namespace velkin {
namespace {

using namespace std::chrono_literals;
using ::testing::EndsWith;
using ::testing::HasSubstr;

// Reaches the private command runner the way the two operations use it.
class ExposedWindowsPortScanSource : public WindowsPortScanSource {
 public:
  using WindowsPortScanSource::_run;
};

TEST(WindowsPortScanSourceTest, StartsTheSystemDirectorysCommandInterpreter) {
  EXPECT_THAT(systemCommandInterpreter(), EndsWith("\\cmd.exe"));
  EXPECT_THAT(systemCommandInterpreter(), HasSubstr(":\\"));
}

TEST(WindowsPortScanSourceTest, RunsTheCommandAfterTheCodePageSwitchAndDecodesItsOutput) {
  runtime::RunLoop loop;
  const ExposedWindowsPortScanSource source;
  // Only standard output counts; standard error is drained and dropped.
  EXPECT_EQ(loop.wait(source._run("echo Grüße ✓ & echo noise 1>&2"), 120s), "Grüße ✓ \r\n");
  // A failing command is not an error: whatever it printed is the result.
  EXPECT_EQ(loop.wait(source._run("echo partial & exit 5"), 120s), "partial \r\n");
  EXPECT_EQ(loop.wait(source._run("echo oops 1>&2"), 120s), "");
}

TEST(WindowsPortScanSourceTest, ATimeLimitThatStrikesNamesTheCommand) {
  runtime::RunLoop loop;
  auto run = runInCommandInterpreter("ping -n 30 127.0.0.1", 500ms);
  EXPECT_THROW(loop.wait(run, 120s), runtime::ProcessTimeoutError);
  EXPECT_EQ(runtime::errorText(run.error()),
            "The command \"ping -n 30 127.0.0.1\" did not finish within 500 ms and was stopped.");
}

}  // namespace
}  // namespace velkin
