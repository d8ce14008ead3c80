#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "product/src/logic/relays/windows/wsl_commands.h"
#include "runtime/async/run_loop.h"

namespace velkin::windows_relays {
namespace {

std::string utf16le(std::u16string_view text) {
  std::string bytes;
  for (const char16_t unit : text) {
    bytes.push_back(static_cast<char>(unit & 0xFF));
    bytes.push_back(static_cast<char>(unit >> 8));
  }
  return bytes;
}

std::string joined(const std::vector<std::string>& arguments) {
  std::string text;
  for (const std::string& argument : arguments) text += (text.empty() ? "" : " ") + argument;
  return text;
}

// wsl.exe as the test scripts it: the output of each command line, every call recorded.
struct ScriptedWsl {
  std::map<std::string, CommandRun> answers;
  std::vector<std::vector<std::string>> calls;

  WslRun run() {
    return [this](std::vector<std::string> arguments) {
      calls.push_back(arguments);
      const auto found = answers.find(joined(arguments));
      if (found == answers.end()) {
        return runtime::makeReadyFuture(CommandRun{1, {}, "unexpected"});
      }
      return runtime::makeReadyFuture(found->second);
    };
  }
};

TEST(WslCommandsTest, EachRunningDistributionIsAskedForItsListenersAndTheirProcesses) {
  runtime::RunLoop loop;
  ScriptedWsl wsl;
  wsl.answers["-l -q --running"] = {0, utf16le(u"\uFEFFUbuntu\r\nDebian 12\r\n"), {}};
  wsl.answers["-d Ubuntu -u root -e ss -tlnpH"] = {
      0,
      "LISTEN 0 511 0.0.0.0:80 0.0.0.0:* users:((\"nginx\",pid=812,fd=6),(\"nginx\",pid=813,"
      "fd=6))\nLISTEN 0 511 [::]:80 [::]:* users:((\"nginx\",pid=812,fd=7))\n",
      {}};
  wsl.answers["-d Ubuntu -e cat /proc/812/stat /proc/813/stat"] = {
      0,
      "812 (nginx) S 1 812 812 0 -1 0 0 0 0 0 0 0 0 0 20 0 1 0 5123 0 0\n"
      "813 (nginx) S 812 812 812 0 -1 0 0 0 0 0 0 0 0 0 20 0 1 0 5124 0 0\n",
      {}};
  wsl.answers["-d Debian 12 -u root -e ss -tlnpH"] = {0, "LISTEN 0 5 0.0.0.0:80 0.0.0.0:*\n", {}};

  const relays::WslFacts facts = loop.wait(askWsl(wsl.run()));
  EXPECT_FALSE(facts.failure);
  ASSERT_EQ(facts.distributions.size(), 2u);
  EXPECT_EQ(facts.distributions[0].name, "Ubuntu");
  EXPECT_EQ(facts.distributions[0].listeners.size(), 2u);
  EXPECT_EQ(facts.distributions[0].processes,
            (std::vector<relays::LinuxProcessStat>{{812, "nginx", 5123, 'S'},
                                                   {813, "nginx", 5124, 'S'}}));
  EXPECT_EQ(facts.distributions[1].name, "Debian 12");
  EXPECT_TRUE(facts.distributions[1].processes.empty());
  // The distribution's name is one argument, whatever it holds; no process list is asked for
  // when no process was named.
  const std::vector<std::vector<std::string>> expected = {
      {"-l", "-q", "--running"},
      {"-d", "Ubuntu", "-u", "root", "-e", "ss", "-tlnpH"},
      {"-d", "Ubuntu", "-e", "cat", "/proc/812/stat", "/proc/813/stat"},
      {"-d", "Debian 12", "-u", "root", "-e", "ss", "-tlnpH"}};
  EXPECT_EQ(wsl.calls, expected);
}

TEST(WslCommandsTest, NoRunningDistributionAndNoWslAreToldApart) {
  runtime::RunLoop loop;
  ScriptedWsl none;
  none.answers["-l -q --running"] = {-1, utf16le(u"There is no distribution running.\r\n"), {}};
  const relays::WslFacts idle = loop.wait(askWsl(none.run()));
  EXPECT_FALSE(idle.failure);
  EXPECT_TRUE(idle.distributions.empty());
  EXPECT_EQ(none.calls.size(), 1u);

  const relays::WslFacts missing = loop.wait(askWsl([](std::vector<std::string>) {
    return runtime::makeFailedFuture<CommandRun>(
        std::make_exception_ptr(std::runtime_error("Cannot start wsl.exe: not found")));
  }));
  EXPECT_EQ(missing.failure, "Cannot start wsl.exe: not found");
}

TEST(WslCommandsTest, TheSystemsWslIsRunByItsFullPath) {
  const std::string program = wslProgram();
  EXPECT_TRUE(program.ends_with("\\wsl.exe")) << program;
  EXPECT_NE(program.find(":\\"), std::string::npos) << program;
}

}  // namespace
}  // namespace velkin::windows_relays
