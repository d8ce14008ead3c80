#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "product/src/logic/ending/windows/wsl_process_ending.h"
#include "runtime/async/run_loop.h"

namespace velkin::windows_ending {
namespace {

using windows_relays::CommandRun;

std::string stat(std::int64_t pid, const char* name, std::uint64_t start, char state = 'S') {
  return std::to_string(pid) + " (" + name + ") " + state +
         " 1 1 1 0 -1 0 0 0 0 0 0 0 0 0 20 0 1 0 " + std::to_string(start) + " 0 0\n";
}

// A distribution as the test plays it: which processes run, what kill does to them.
struct Distribution {
  std::map<std::int64_t, std::string> running;  // pid -> stat line
  bool killAllowed = true;
  int termsIgnored = 0;  // how many looks after SIGTERM a process stays
  std::vector<std::vector<std::string>> calls;

  windows_relays::WslRun run() {
    return [this](std::vector<std::string> arguments) {
      calls.push_back(arguments);
      CommandRun done;
      if (arguments.size() >= 4 && arguments[3] == "cat") {
        if (termsIgnored > 0) --termsIgnored;
        for (std::size_t i = 4; i < arguments.size(); ++i) {
          const std::int64_t pid = std::stoll(arguments[i].substr(6));
          const auto found = running.find(pid);
          if (found != running.end()) done.output += found->second;
        }
      } else if (arguments.size() >= 4 && arguments[3] == "kill") {
        if (!killAllowed) {
          done.exitCode = 1;
          done.errors = "kill: (" + arguments.back() + ") - Operation not permitted\n";
        } else if (termsIgnored == 0 || arguments[5] == "KILL") {
          termsIgnored = 0;
          for (std::size_t i = 6; i < arguments.size(); ++i)
            running.erase(std::stoll(arguments[i]));
        }
      }
      return runtime::makeReadyFuture(std::move(done));
    };
  }
};

Pause noPause() {
  return [](std::chrono::milliseconds) { return runtime::makeReadyFuture(); };
}

EndRequest nginx(EndManner manner = EndManner::ask) {
  return {.targets = {{.pid = 812,
                       .startMark = 5123,
                       .name = "nginx",
                       .programMark = "nginx",
                       .distribution = "Ubuntu"}},
          .manner = manner};
}

TEST(WslProcessEndingTest, TheListedProcessIsCheckedThenSignalledAsDataAndWaitedFor) {
  runtime::RunLoop loop;
  Distribution ubuntu;
  ubuntu.running[812] = stat(812, "nginx", 5123);
  const EndReport report = loop.wait(endInWsl(nginx(), ubuntu.run(), noPause()));
  EXPECT_EQ(report.outcome, EndOutcome::ended);
  EXPECT_EQ(report.about, std::vector<std::int64_t>{812});
  ASSERT_GE(ubuntu.calls.size(), 3u);
  EXPECT_EQ(ubuntu.calls[0],
            (std::vector<std::string>{"-d", "Ubuntu", "-e", "cat", "/proc/812/stat"}));
  EXPECT_EQ(ubuntu.calls[1],
            (std::vector<std::string>{"-d", "Ubuntu", "-e", "kill", "-s", "TERM", "812"}));
}

TEST(WslProcessEndingTest, AProcessThatIsNoLongerTheListedOneIsLeftAlone) {
  runtime::RunLoop loop;
  struct Case {
    std::string stat;
    EndOutcome outcome;
  };
  const Case cases[] = {
      {stat(812, "nginx", 9999), EndOutcome::replaced},    // the PID was given again
      {stat(812, "python3", 5123), EndOutcome::replaced},  // it runs another program now
      {stat(812, "nginx", 5123, 'Z'), EndOutcome::alreadyGone},
      {"", EndOutcome::alreadyGone},
  };
  for (const Case& c : cases) {
    Distribution ubuntu;
    if (!c.stat.empty()) ubuntu.running[812] = c.stat;
    const EndReport report = loop.wait(endInWsl(nginx(), ubuntu.run(), noPause()));
    EXPECT_EQ(report.outcome, c.outcome) << c.stat;
    EXPECT_EQ(ubuntu.calls.size(), 1u) << "nothing signalled: " << c.stat;
  }
}

TEST(WslProcessEndingTest, ARefusalAndAProcessThatStaysAreSaid) {
  runtime::RunLoop loop;
  Distribution root;
  root.running[812] = stat(812, "nginx", 5123);
  root.killAllowed = false;
  EXPECT_EQ(loop.wait(endInWsl(nginx(), root.run(), noPause())).outcome, EndOutcome::notAllowed);

  Distribution stubborn;
  stubborn.running[812] = stat(812, "nginx", 5123);
  stubborn.termsIgnored = 1000;
  const EndReport asked =
      loop.wait(endInWsl(nginx(), stubborn.run(), noPause(), std::chrono::milliseconds(1000)));
  EXPECT_EQ(asked.outcome, EndOutcome::stillRunning);
  EXPECT_EQ(asked.about, std::vector<std::int64_t>{812});
  const EndReport forced = loop.wait(endInWsl(nginx(EndManner::force), stubborn.run(), noPause()));
  EXPECT_EQ(forced.outcome, EndOutcome::ended);
  EXPECT_EQ(stubborn.calls.back()[3], "cat");
  EXPECT_EQ(stubborn.calls[stubborn.calls.size() - 2][5], "KILL");

  const EndReport noWsl = loop.wait(endInWsl(
      nginx(),
      [](std::vector<std::string>) {
        return runtime::makeFailedFuture<CommandRun>(
            std::make_exception_ptr(std::runtime_error("Cannot start wsl.exe")));
      },
      noPause()));
  EXPECT_EQ(noWsl.outcome, EndOutcome::failed);
  EXPECT_EQ(noWsl.systemText, "Cannot start wsl.exe");
}

}  // namespace
}  // namespace velkin::windows_ending
