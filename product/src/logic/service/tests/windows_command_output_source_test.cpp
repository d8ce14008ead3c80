#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "product/src/logic/service/windows_command_output_source.h"
#include "runtime/async/run_loop.h"
#include "runtime/process/process.h"

namespace velkin {
namespace {

using namespace std::chrono_literals;
using ::testing::EndsWith;
using ::testing::HasSubstr;

// Reaches the private command runner the way the two operations use it.
class ExposedWindowsCommandOutputSource : public WindowsCommandOutputSource {
 public:
  using WindowsCommandOutputSource::_run;
};

TEST(WindowsCommandOutputSourceTest, StartsTheSystemDirectorysCommandInterpreter) {
  EXPECT_THAT(systemCommandInterpreter(), EndsWith("\\cmd.exe"));
  EXPECT_THAT(systemCommandInterpreter(), HasSubstr(":\\"));
}

TEST(WindowsCommandOutputSourceTest, RunsTheCommandAfterTheCodePageSwitchAndDecodesItsOutput) {
  runtime::RunLoop loop;
  const ExposedWindowsCommandOutputSource source;
  // Only standard output counts; standard error is drained and dropped.
  EXPECT_EQ(loop.wait(source._run("echo Grüße ✓ & echo noise 1>&2"), 120s), "Grüße ✓ \r\n");
  // A failing command that printed something keeps what it printed.
  EXPECT_EQ(loop.wait(source._run("echo partial & exit 5"), 120s), "partial \r\n");
  EXPECT_EQ(loop.wait(source._run("echo oops 1>&2"), 120s), "") << "exit code 0: no failure";
}

TEST(WindowsCommandOutputSourceTest, AFailedCommandWithoutOutputIsAFailedScan) {
  runtime::RunLoop loop;
  const ExposedWindowsCommandOutputSource source;
  auto denied = source._run("echo Access is denied. 1>&2 & exit 5");
  EXPECT_THROW(loop.wait(denied, 120s), CommandFailedError);
  EXPECT_EQ(runtime::errorText(denied.error()),
            "The command \"echo Access is denied. 1>&2 & exit 5\" failed with exit code 5: "
            "Access is denied.");

  auto silent = source._run("exit 3");
  EXPECT_THROW(loop.wait(silent, 120s), CommandFailedError);
  EXPECT_EQ(runtime::errorText(silent.error()),
            "The command \"exit 3\" failed with exit code 3 and printed no message.");

  // A missing tool: the command interpreter says so on standard error.
  auto missing = source._run("velkin-no-such-tool -ano");
  EXPECT_THROW(loop.wait(missing, 120s), CommandFailedError);
  EXPECT_THAT(runtime::errorText(missing.error()),
              HasSubstr("The command \"velkin-no-such-tool -ano\" failed with exit code "));
  EXPECT_THAT(runtime::errorText(missing.error()), HasSubstr(": "));
  EXPECT_THAT(runtime::errorText(missing.error()), HasSubstr("velkin-no-such-tool"));
}

TEST(WindowsCommandOutputSourceTest, TheFailureTextDecodesTheFirstLineOfStandardError) {
  const struct {
    int exitCode;
    std::string standardError;
    std::string expected;
  } cases[] = {
      {5, "Zugriff verweigert\r\nmore", "with exit code 5: Zugriff verweigert"},
      {1, "\r\n  \r\n  Fehler: Gr\u00FC\u00DFe  \r\n", "with exit code 1: Fehler: Grüße"},
      // Not UTF-8: the console's legacy code page (437 or 850 here: 0x9A is Ü, 0x81 is ü).
      {1,
       "\x9A"
       "berpr\x81"
       "fung fehlgeschlagen\r\n",
       "with exit code 1: Überprüfung fehlgeschlagen"},
      {1, "", "with exit code 1 and printed no message."},
      {1, " \r\n\t\n", "with exit code 1 and printed no message."},
      {static_cast<int>(0xC0000135u), "",
       "with exit code 3221225781 (0xC0000135) and printed no message."},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(commandFailureText("netstat -ano", c.exitCode, c.standardError),
              "The command \"netstat -ano\" failed " + c.expected);
  }
}

TEST(WindowsCommandOutputSourceTest, ATimeLimitThatStrikesNamesTheCommand) {
  runtime::RunLoop loop;
  auto run = runInCommandInterpreter("ping -n 30 127.0.0.1", 500ms);
  EXPECT_THROW(loop.wait(run, 120s), runtime::ProcessTimeoutError);
  EXPECT_EQ(runtime::errorText(run.error()),
            "The command \"ping -n 30 127.0.0.1\" did not finish within 500 ms and was stopped.");
}

}  // namespace
}  // namespace velkin
