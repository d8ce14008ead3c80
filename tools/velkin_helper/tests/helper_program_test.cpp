#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <cerrno>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "runtime/system/unique_fd.h"
#include "tools/velkin_helper/helper_program.h"

namespace velkin::helper_tool {
namespace {

using Json = nlohmann::json;
using runtime::UniqueFd;

struct HelperResult {
  int exitCode;
  Json answer;
  std::string errors;
};

HelperResult helper(const std::vector<std::string>& arguments) {
  std::ostringstream out, err;
  const int exitCode = runHelper(arguments, out, err);
  return {exitCode, Json::parse(out.str(), nullptr, false), err.str()};
}

// A child of the test that sleeps until it is ended.
class Sleeper {
 public:
  Sleeper() : pid_(::fork()) {
    if (pid_ == 0) {
      ::pause();
      _exit(0);
    }
  }
  ~Sleeper() {
    if (running()) ::kill(pid_, SIGKILL);
    reap();
  }
  pid_t pid() const { return pid_; }
  bool running() {
    reap();
    return !reaped_ && ::kill(pid_, 0) == 0;
  }
  // Its start in clock ticks after boot, the 22nd field of its stat file.
  std::string start() const {
    std::ifstream stat("/proc/" + std::to_string(pid_) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    for (int i = 3; i <= 22; ++i) fields >> field;
    return field;
  }

 private:
  void reap() {
    if (!reaped_ && ::waitpid(pid_, nullptr, WNOHANG) == pid_) reaped_ = true;
  }
  pid_t pid_;
  bool reaped_ = false;
};

std::string word(const Sleeper& sleeper, const std::string& start) {
  return std::to_string(sleeper.pid()) + "," + start;
}

bool runsAsRoot() {
  return ::geteuid() == 0;
}

TEST(HelperProgramTest, BadRequestsAreRefusedAndNothingIsDone) {
  Sleeper sleeper;
  const std::string pid = std::to_string(sleeper.pid());
  const std::vector<std::vector<std::string>> refused = {
      {},
      {"end", "ask", pid},                          // its PID alone
      {"end", "force", pid + ",1;kill -9 " + pid},  // a shell's words
      {"end", "ask", "/proc/" + pid},
      {"end", "ask", "1,1"},                               // init
      {"end", "ask", std::to_string(::getpid()) + ",1"},   // itself
      {"end", "ask", std::to_string(::getppid()) + ",1"},  // what it runs under
      {"close", "127.0.0.1:1", "localhost:2"},
      {"owners", "/etc/shadow"},
      {"sh", "-c", "kill " + pid},
  };
  for (const auto& arguments : refused) {
    const HelperResult run = helper(arguments);
    EXPECT_EQ(run.exitCode, 2) << run.errors;
    EXPECT_TRUE(run.answer.contains("refused")) << run.answer.dump();
    EXPECT_TRUE(run.errors.starts_with("velkin-helper: ")) << run.errors;
  }
  EXPECT_TRUE(sleeper.running()) << "nothing was ended";
}

TEST(HelperProgramTest, AsRootItEndsAProcessByItsPidAndStartOnly) {
  if (!runsAsRoot()) GTEST_SKIP() << "the helper runs as root";
  Sleeper sleeper;
  // Another start: a process that got the PID again is not the one asked for.
  const HelperResult replaced = helper({"end", "ask", word(sleeper, sleeper.start() + "1")});
  EXPECT_EQ(replaced.exitCode, 0) << replaced.errors;
  EXPECT_EQ(replaced.answer["outcome"], "replaced");
  EXPECT_TRUE(sleeper.running());

  const HelperResult ended = helper({"end", "ask", word(sleeper, sleeper.start())});
  EXPECT_EQ(ended.exitCode, 0) << ended.errors;
  EXPECT_EQ(ended.answer["outcome"], "ended") << ended.answer.dump();
  EXPECT_EQ(ended.answer["about"], Json::array({sleeper.pid()}));
  EXPECT_FALSE(sleeper.running());
}

TEST(HelperProgramTest, AsRootItClosesAConnectionAndNamesTheOwnersOfEverySocket) {
  if (!runsAsRoot()) GTEST_SKIP() << "the helper runs as root";
  const UniqueFd listener{::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)};
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(::bind(listener.get(), reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ASSERT_EQ(::listen(listener.get(), 4), 0);
  socklen_t length = sizeof address;
  ::getsockname(listener.get(), reinterpret_cast<sockaddr*>(&address), &length);
  const std::string server = "127.0.0.1:" + std::to_string(ntohs(address.sin_port));
  const UniqueFd client{::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)};
  ASSERT_EQ(::connect(client.get(), reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  const UniqueFd accepted{::accept4(listener.get(), nullptr, nullptr, SOCK_CLOEXEC)};
  sockaddr_in local{};
  length = sizeof local;
  ::getsockname(client.get(), reinterpret_cast<sockaddr*>(&local), &length);
  const std::string clientEnd = "127.0.0.1:" + std::to_string(ntohs(local.sin_port));

  const HelperResult owners = helper({"owners"});
  ASSERT_EQ(owners.exitCode, 0) << owners.errors;
  bool found = false;
  for (const Json& socket : owners.answer["owners"]) {
    if (socket["localAddress"] == server && socket["foreignAddress"] == "0.0.0.0:0") {
      found = true;
      EXPECT_EQ(socket["holders"][0]["pid"], ::getpid());
      EXPECT_TRUE(socket["holders"][0]["startMark"].is_number());
    }
  }
  EXPECT_TRUE(found) << "the test's own listener " << server;

  const HelperResult closed = helper({"close", clientEnd, server});
  EXPECT_EQ(closed.exitCode, 0) << closed.errors;
  EXPECT_EQ(closed.answer["outcome"], "closed") << closed.answer.dump();
  char byte;
  EXPECT_EQ(::recv(client.get(), &byte, 1, MSG_DONTWAIT), -1);
  EXPECT_EQ(errno, ECONNABORTED);
  EXPECT_EQ(helper({"close", clientEnd, server}).answer["outcome"], "alreadyGone");
}

}  // namespace
}  // namespace velkin::helper_tool
