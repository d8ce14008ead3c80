#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "runtime/async/run_loop.h"
#include "runtime/process/process.h"

#ifndef _WIN32
#include <signal.h>
#include <sys/types.h>

#include <fstream>
#endif

namespace runtime {
namespace {

using namespace std::chrono_literals;
using ::testing::HasSubstr;

struct Outcome {
  std::string out;
  std::string err;
  std::optional<int> exitCode;
  std::exception_ptr error;
  int stdoutChunks = 0;
  bool callbacksOnLoopThread = true;
};

// Runs one program on `loop` to its end and collects everything it reported.
Outcome run(RunLoop& loop, std::string program, std::vector<std::string> arguments,
            std::optional<std::chrono::milliseconds> timeLimit = std::nullopt,
            bool collectStderr = true) {
  Outcome outcome;
  const auto loopThread = std::this_thread::get_id();
  ProcessOptions options;
  options.program = std::move(program);
  options.arguments = std::move(arguments);
  options.timeLimit = timeLimit;
  options.onStdout = [&](std::string_view chunk) {
    outcome.out.append(chunk);
    ++outcome.stdoutChunks;
    outcome.callbacksOnLoopThread &= std::this_thread::get_id() == loopThread;
  };
  if (collectStderr) {
    options.onStderr = [&](std::string_view chunk) {
      outcome.err.append(chunk);
      outcome.callbacksOnLoopThread &= std::this_thread::get_id() == loopThread;
    };
  }
  auto exited = runProcess(std::move(options));
  try {
    outcome.exitCode = loop.wait(exited, 120s);
  } catch (const ProcessError&) {
    outcome.error = exited.error();
  }
  return outcome;
}

std::string errorTextOf(const Outcome& outcome) {
  return outcome.error ? errorText(outcome.error) : "(no error)";
}

TEST(ProcessTest, AMissingProgramFailsWithItsNameAndTheSystemsReason) {
  RunLoop loop;
  const Outcome outcome = run(loop, "velkin-no-such-program", {});
  ASSERT_TRUE(outcome.error);
  EXPECT_THROW(std::rethrow_exception(outcome.error), ProcessStartError);
  EXPECT_THAT(errorTextOf(outcome), HasSubstr("\"velkin-no-such-program\""));
#ifdef _WIN32
  EXPECT_THAT(errorTextOf(outcome), HasSubstr("Cannot start"));
#else
  EXPECT_THAT(errorTextOf(outcome), HasSubstr("No such file or directory"));
#endif
}

#ifdef _WIN32

// The command interpreter, as the port scan runs it: a code page switch, then the command.
Outcome runCmd(RunLoop& loop, const std::string& command) {
  return run(loop, "cmd", {"/c", "chcp 65001 >nul && " + command});
}

TEST(ProcessTest, CmdPrintsUtf8AfterTheCodePageSwitch) {
  RunLoop loop;
  const Outcome outcome = runCmd(loop, "echo Grüße — ½ ✓");
  EXPECT_EQ(outcome.exitCode, 0) << errorTextOf(outcome);
  EXPECT_EQ(outcome.out, "Grüße — ½ ✓\r\n");
  EXPECT_TRUE(outcome.callbacksOnLoopThread);
}

TEST(ProcessTest, ReportsANonZeroExitCodeWithTheOutput) {
  RunLoop loop;
  const Outcome outcome = runCmd(loop, "echo partial & exit 7");
  EXPECT_EQ(outcome.exitCode, 7) << errorTextOf(outcome);
  EXPECT_THAT(outcome.out, HasSubstr("partial"));
}

TEST(ProcessTest, StandardErrorStaysApartFromStandardOutput) {
  RunLoop loop;
  const Outcome onlyErr = runCmd(loop, "echo oops 1>&2");
  EXPECT_EQ(onlyErr.exitCode, 0) << errorTextOf(onlyErr);
  EXPECT_EQ(onlyErr.out, "");
  EXPECT_THAT(onlyErr.err, HasSubstr("oops"));

  const Outcome discarded = run(loop, "cmd", {"/c", "echo oops 1>&2 & echo fine"}, std::nullopt,
                                /*collectStderr=*/false);
  EXPECT_EQ(discarded.exitCode, 0) << errorTextOf(discarded);
  EXPECT_EQ(discarded.out, "fine\r\n");
}

TEST(ProcessTest, TheCommandTextReachesCmdAsOneArgument) {
  RunLoop loop;
  // cmd.exe re-reads its own command line: the quoted command must come back whole, blanks kept.
  const Outcome outcome = runCmd(loop, "echo a  b");
  EXPECT_EQ(outcome.out, "a  b\r\n") << errorTextOf(outcome);
}

#else

TEST(ProcessTest, ReportsANonZeroExitCodeWithTheOutput) {
  RunLoop loop;
  const Outcome outcome = run(loop, "sh", {"-c", "echo partial; exit 7"});
  EXPECT_EQ(outcome.exitCode, 7) << errorTextOf(outcome);
  EXPECT_EQ(outcome.out, "partial\n");

  const Outcome killed = run(loop, "sh", {"-c", "kill -9 $$"});
  EXPECT_EQ(killed.exitCode, 128 + 9) << errorTextOf(killed);
}

TEST(ProcessTest, ArgumentsReachTheProgramUnchangedWithoutAShell) {
  RunLoop loop;
  const Outcome outcome =
      run(loop, "printf", {"[%s]", "a  b", "$HOME", "\"quoted\"", "*", "", "ä;|&"});
  EXPECT_EQ(outcome.out, "[a  b][$HOME][\"quoted\"][*][][ä;|&]");
}

TEST(ProcessTest, StandardInputIsEmpty) {
  RunLoop loop;
  const Outcome outcome = run(loop, "cat", {});
  EXPECT_EQ(outcome.exitCode, 0);
  EXPECT_EQ(outcome.out, "");
}

TEST(ProcessTest, LargeOutputArrivesCompleteAndInOrder) {
  RunLoop loop;
  const Outcome outcome = run(loop, "seq", {"1", "500000"});
  std::string expected;
  for (int i = 1; i <= 500000; ++i) expected += std::to_string(i) + "\n";
  EXPECT_EQ(outcome.exitCode, 0) << errorTextOf(outcome);
  ASSERT_EQ(outcome.out.size(), expected.size());
  EXPECT_TRUE(outcome.out == expected);
  EXPECT_GT(outcome.stdoutChunks, 1) << "the output is streamed, not read in one piece";
  EXPECT_TRUE(outcome.callbacksOnLoopThread);
}

TEST(ProcessTest, AStandardErrorFloodDoesNotHoldUpTheChild) {
  RunLoop loop;
  const std::string script = "head -c 8000000 /dev/zero >&2; echo done";
  const Outcome discarded = run(loop, "sh", {"-c", script}, std::nullopt, false);
  EXPECT_EQ(discarded.exitCode, 0) << errorTextOf(discarded);
  EXPECT_EQ(discarded.out, "done\n");

  const Outcome collected = run(loop, "sh", {"-c", script});
  EXPECT_EQ(collected.out, "done\n");
  EXPECT_EQ(collected.err.size(), 8000000u);
}

bool processIsGone(pid_t pid) {
  // A killed process may linger as a zombie until its new parent reaps it.
  const auto deadline = std::chrono::steady_clock::now() + 5s;
  while (std::chrono::steady_clock::now() < deadline) {
    if (::kill(pid, 0) != 0) return true;
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string pidField, name, state;
    if (stat >> pidField >> name >> state && state == "Z") return true;
    std::this_thread::sleep_for(20ms);
  }
  return false;
}

TEST(ProcessTest, TheTimeLimitKillsTheChildAndWhatItStarted) {
  RunLoop loop;
  const auto started = std::chrono::steady_clock::now();
  const Outcome outcome = run(loop, "sh", {"-c", "sleep 30 & echo $!; wait"}, 300ms);
  EXPECT_LT(std::chrono::steady_clock::now() - started, 10s);
  ASSERT_TRUE(outcome.error);
  EXPECT_THROW(std::rethrow_exception(outcome.error), ProcessTimeoutError);
  EXPECT_EQ(errorTextOf(outcome),
            "The program \"sh\" did not finish within 300 ms and was stopped.");
  ASSERT_FALSE(outcome.out.empty());
  EXPECT_TRUE(processIsGone(static_cast<pid_t>(std::stol(outcome.out))));
}

TEST(ProcessTest, TheTimeLimitAlsoCoversAChildThatClosedItsOutput) {
  RunLoop loop;
  const Outcome outcome =
      run(loop, "sh", {"-c", "exec >/dev/null 2>&1; sleep 30"}, std::chrono::seconds(1));
  ASSERT_TRUE(outcome.error);
  EXPECT_EQ(errorTextOf(outcome),
            "The program \"sh\" did not finish within 1 second and was stopped.");
}

TEST(ProcessTest, DestroyingTheChildStopsItAndSilencesItsCallbacks) {
  RunLoop loop;
  int chunks = 0;
  ProcessOptions options;
  options.program = "sh";
  options.arguments = {"-c", "while true; do echo tick; sleep 0.01; done"};
  options.onStdout = [&](std::string_view) { ++chunks; };
  auto child = ChildProcess::start(std::move(options));
  auto exited = child->exited();
  ASSERT_TRUE(loop.runUntil([&] { return chunks > 0; }, 30s));

  const auto destroyed = std::chrono::steady_clock::now();
  child.reset();
  EXPECT_LT(std::chrono::steady_clock::now() - destroyed, 5s);
  const int chunksAtDestruction = chunks;
  loop.runUntilIdle();
  EXPECT_EQ(chunks, chunksAtDestruction);
  ASSERT_TRUE(exited.isReady());
  EXPECT_THAT(errorText(exited.error()), HasSubstr("was stopped before it finished"));
}

#endif

}  // namespace
}  // namespace runtime
