// The restart with administrator rights: what is handed to the shell, and that this window
// closes only once the elevated program has started. The consent prompt goes through the seam;
// the shell's own call is tried on a harmless program.
#include "product/src/logic/ending/windows/elevated_restart.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <stdexcept>
#include <string>

#include "runtime/async/run_loop.h"

namespace velkin::windows_ending {
namespace {

TEST(ElevatedRestart, ArgumentsAreTheCommandLineAfterTheProgramsName) {
  const struct {
    std::wstring_view line;
    std::wstring_view arguments;
  } cases[] = {
      {LR"("C:\Program Files\Velkin\velkin.exe" --lang de "a b")", LR"(--lang de "a b")"},
      {LR"(velkin.exe   -x  "y z"  )", LR"(-x  "y z"  )"},
      {LR"("C:\Program Files\Velkin\velkin.exe")", L""},
      {LR"(C:\Velkin\velkin.exe)", L""},
      // A quoted name runs to its closing quote, blanks and all, even without a blank after it.
      {LR"("C:\a b\velkin.exe"--flag)", L"--flag"},
      {LR"("unclosed quote --flag)", L""},
      {L"", L""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(argumentsOf(c.line), c.arguments);
  }
}

// The shell's stand-in: records what it was given and whether the window had closed by then.
struct FakeShell {
  std::uint32_t error = 0;
  std::optional<ShellStart> given;
  std::atomic<int> closesAtCall{-1};
  std::atomic<int> closes{0};

  RestartCalls calls() {
    return {.programPath = [] { return std::wstring(LR"(C:\Program Files\Velkin\velkin.exe)"); },
            .commandLine =
                [] { return std::wstring(LR"("C:\Program Files\Velkin\velkin.exe" --x "y z")"); },
            .shellExecute =
                [this](const ShellStart& start) {
                  given = start;
                  closesAtCall = closes.load();
                  return ShellStarted{.error = error};
                }};
  }
};

TEST(ElevatedRestart, TheSameProgramRunsAsAdministratorAndOnlyThenTheWindowCloses) {
  runtime::RunLoop loop;
  FakeShell shell;
  const RestartOutcome outcome =
      loop.wait(restartAsAdministrator(shell.calls(), [&shell] { ++shell.closes; }));
  EXPECT_EQ(outcome, RestartOutcome::started);
  ASSERT_TRUE(shell.given);
  EXPECT_EQ(shell.given->verb, L"runas");
  EXPECT_EQ(shell.given->file, LR"(C:\Program Files\Velkin\velkin.exe)");
  EXPECT_EQ(shell.given->parameters, LR"(--x "y z")");
  EXPECT_EQ(shell.closesAtCall, 0);
  EXPECT_EQ(shell.closes, 1);
}

TEST(ElevatedRestart, ADeclinedPromptOrAFailureLeavesTheWindowOpen) {
  runtime::RunLoop loop;
  FakeShell declining;
  declining.error = ERROR_CANCELLED;
  EXPECT_EQ(loop.wait(restartAsAdministrator(declining.calls(), [&] { ++declining.closes; })),
            RestartOutcome::declined);
  EXPECT_TRUE(declining.given);
  EXPECT_EQ(declining.closes, 0);

  FakeShell failing;
  failing.error = ERROR_FILE_NOT_FOUND;
  std::string text;
  try {
    loop.wait(restartAsAdministrator(failing.calls(), [&] { ++failing.closes; }));
  } catch (const std::runtime_error& error) {
    text = error.what();
  }
  EXPECT_FALSE(text.empty()) << "a failure other than a declined prompt fails the result";
  EXPECT_EQ(failing.closes, 0);
}

TEST(ElevatedRestart, TheShellStartsTheProgramAndHandsOverItsProcess) {
  // The system's own call, on cmd.exe rather than this program; Wine asks no consent.
  wchar_t system[MAX_PATH];
  ASSERT_GT(::GetSystemDirectoryW(system, MAX_PATH), 0u);
  const ShellStart start{
      .verb = L"runas", .file = std::wstring(system) + L"\\cmd.exe", .parameters = L"/c exit 7"};
  const ShellStarted started = systemRestartCalls().shellExecute(start);
  ASSERT_EQ(started.error, 0u);
  ASSERT_TRUE(started.process.valid());
  ASSERT_EQ(::WaitForSingleObject(started.process.get(), 30000), WAIT_OBJECT_0);
  DWORD code = 0;
  ASSERT_TRUE(::GetExitCodeProcess(started.process.get(), &code));
  EXPECT_EQ(code, 7u);

  const ShellStarted missing = systemRestartCalls().shellExecute(
      {.verb = L"runas", .file = std::wstring(system) + L"\\no-such-program.exe"});
  EXPECT_NE(missing.error, 0u);
  EXPECT_FALSE(missing.process.valid());
}

}  // namespace
}  // namespace velkin::windows_ending
