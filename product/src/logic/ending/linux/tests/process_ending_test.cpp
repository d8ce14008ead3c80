// Ending real processes that this test starts, through the same code that the window's button
// uses.
#include <arpa/inet.h>
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "product/src/logic/ending/linux/process_ending.h"
#include "product/src/logic/ending/linux_process_ender.h"
#include "product/src/logic/service/linux/file_handles.h"
#include "product/src/logic/service/linux/process_reader.h"
#include "product/src/logic/service/linux/socket_tables.h"
#include "runtime/async/run_loop.h"

namespace velkin::linux_ending {
namespace {

using linux_sockets::UniqueFd;
using namespace std::chrono_literals;

// A shell started by this test that runs `script` with its standard input on a pipe it holds.
// Killed and reaped when it goes, whatever the test did to it.
class Shell {
 public:
  explicit Shell(const std::string& script) {
    int input[2];
    if (::pipe2(input, O_CLOEXEC) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::dup2(input[0], STDIN_FILENO);
      ::execl("/bin/sh", "/bin/sh", "-c", script.c_str(), nullptr);
      ::_exit(127);
    }
    ::close(input[0]);
    input_ = UniqueFd{input[1]};
  }
  ~Shell() {
    if (pid_ > 0) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
  }
  pid_t pid() const { return pid_; }

 private:
  pid_t pid_ = -1;
  UniqueFd input_;
};

const UniqueFd kProc{::open("/proc", O_RDONLY | O_DIRECTORY | O_CLOEXEC)};

std::optional<linux_sockets::ProcessStat> statOf(std::int64_t pid) {
  return linux_sockets::processStatOf(kProc.get(), pid);
}

// Whether `pid` runs: present and not ended (a child of this test stays a zombie until reaped).
bool runs(std::int64_t pid) {
  const auto stat = statOf(pid);
  return stat && stat->state != 'Z' && stat->state != 'X';
}

// Waits until `pid` has exec'd `program` (its command name changes), so that its start and its
// signal handling are the program's.
bool waitForCommand(std::int64_t pid, const std::string& command) {
  for (int attempt = 0; attempt < 200; ++attempt) {
    const auto stat = statOf(pid);
    if (stat && stat->commandName == command) return true;
    std::this_thread::sleep_for(10ms);
  }
  return false;
}

EndTarget targetOf(std::int64_t pid) {
  const auto stat = statOf(pid);
  return {pid, stat ? std::optional(stat->startTicks) : std::nullopt, "sh"};
}

std::uint16_t listenInheritably(UniqueFd& fd) {
  fd = UniqueFd{::socket(AF_INET, SOCK_STREAM, 0)};  // no close-on-exec: the child holds it
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  if (::bind(fd.get(), reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      ::listen(fd.get(), 4) != 0 ||
      ::getsockname(fd.get(), reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    return 0;
  }
  return ntohs(address.sin_port);
}

bool listed(std::uint16_t port) {
  for (const PortRow& row : linux_sockets::socketRows()) {
    if (row.port() == port && row.protocol() == "TCP" && row.isListening()) return true;
  }
  return false;
}

TEST(ProcessEnding, AProcessHoldingAListenerEndsAndItsPortIsGone) {
  UniqueFd listener;
  const std::uint16_t port = listenInheritably(listener);
  ASSERT_NE(port, 0);
  Shell shell("read line");
  listener = UniqueFd{};  // the shell holds it alone
  ASSERT_TRUE(waitForCommand(shell.pid(), "sh"));
  ASSERT_TRUE(listed(port));

  runtime::RunLoop loop;
  const LinuxProcessEnder ender;
  const EndReport report = loop.wait(ender.end({.target = targetOf(shell.pid())}));
  EXPECT_EQ(report.outcome, EndOutcome::ended) << report.systemText;
  EXPECT_FALSE(runs(shell.pid()));
  EXPECT_FALSE(listed(port));
}

TEST(ProcessEnding, AProcessThatIgnoresTheRequestIsStillRunningUntilForced) {
  Shell shell("trap '' TERM; read line");
  ASSERT_TRUE(waitForCommand(shell.pid(), "sh"));
  std::this_thread::sleep_for(50ms);  // until the trap is set
  const EndTarget target = targetOf(shell.pid());

  EXPECT_EQ(endProcess(target, EndManner::ask, 400ms).outcome, EndOutcome::stillRunning);
  EXPECT_TRUE(runs(shell.pid()));
  EXPECT_EQ(endProcess(target, EndManner::force, 3s).outcome, EndOutcome::ended);
  EXPECT_FALSE(runs(shell.pid()));
}

TEST(ProcessEnding, APidThatNamesAnotherProcessOrNoneIsNotSignalled) {
  Shell canary("read line");
  ASSERT_TRUE(waitForCommand(canary.pid(), "sh"));
  EndTarget other = targetOf(canary.pid());
  *other.startMark += 1;  // the row's process started at another moment
  EXPECT_EQ(endProcess(other, EndManner::force).outcome, EndOutcome::replaced);
  std::this_thread::sleep_for(100ms);
  EXPECT_TRUE(runs(canary.pid()));

  // A PID that no process has.
  const pid_t gone = ::fork();
  if (gone == 0) ::_exit(0);
  ::waitpid(gone, nullptr, 0);
  EXPECT_EQ(endProcess({gone, std::nullopt, "gone"}, EndManner::ask).outcome,
            EndOutcome::alreadyGone);
}

TEST(ProcessEnding, AnotherUserIsNotAllowedAndTheTargetLives) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to become another user";
  Shell target("read line");
  ASSERT_TRUE(waitForCommand(target.pid(), "sh"));
  const EndTarget named = targetOf(target.pid());
  const passwd* nobody = ::getpwnam("nobody");
  const pid_t child = ::fork();
  if (child == 0) {
    if (::setgroups(0, nullptr) != 0 || ::setgid(nobody ? nobody->pw_gid : 65534) != 0 ||
        ::setuid(nobody ? nobody->pw_uid : 65534) != 0) {
      ::_exit(2);
    }
    const EndReport report = endProcess(named, EndManner::force);
    ::_exit(report.outcome == EndOutcome::notAllowed && !report.systemText.empty() ? 0 : 1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "not refused as not allowed";
  EXPECT_TRUE(runs(target.pid()));
}

TEST(ProcessEnding, ChildrenThatStartedAfterTheirParentEndWithIt) {
  // A parent with two children and a grandchild, as a development server has.
  Shell parent("sleep 60 & sh -c 'sleep 60 & sleep 60' & read line");
  ASSERT_TRUE(waitForCommand(parent.pid(), "sh"));
  runtime::RunLoop loop;
  const LinuxProcessEnder ender;
  // Once the shells have started their programs: a sleep, a shell and the shell's two sleeps.
  const auto allSleep = [](const std::vector<EndTarget>& found) {
    int sleeps = 0;
    for (const EndTarget& child : found) sleeps += child.name == "sleep";
    return found.size() == 4 && sleeps == 3;
  };
  std::vector<EndTarget> children;
  for (int attempt = 0; attempt < 300 && !allSleep(children); ++attempt) {
    std::this_thread::sleep_for(10ms);
    children = loop.wait(ender.childrenOf(targetOf(parent.pid())));
  }
  std::string found;
  for (const EndTarget& child : children) found += child.name + " ";
  ASSERT_TRUE(allSleep(children)) << found;
  for (const EndTarget& child : children) EXPECT_TRUE(child.startMark);

  const EndReport report = loop.wait(ender.end(
      {.target = targetOf(parent.pid()), .children = children, .manner = EndManner::ask}));
  EXPECT_EQ(report.outcome, EndOutcome::ended);
  EXPECT_EQ(report.childrenLeft, 0u);
  for (const EndTarget& child : children) EXPECT_FALSE(runs(child.pid)) << child.pid;
}

// A hand-made process file system: a process whose parent PID names the target but that started
// before it (the PID was given again) is no child of it.
TEST(ProcessEnding, AProcessOlderThanItsParentIsNoChild) {
  namespace fs = std::filesystem;
  const fs::path root = fs::temp_directory_path() / ("velkin-ending-" + std::to_string(::getpid()));
  fs::remove_all(root);
  const auto process = [&](int pid, int parent, int start, const char* name) {
    fs::create_directories(root / std::to_string(pid));
    std::string line = std::to_string(pid) + " (" + name + ") S " + std::to_string(parent);
    for (int field = 5; field < 22; ++field) line += " 0";
    std::ofstream(root / std::to_string(pid) / "stat") << line << " " << start << " 0\n";
  };
  process(100, 1, 500, "server");
  process(101, 100, 510, "worker");    // a child
  process(102, 101, 520, "helper");    // a grandchild
  process(103, 100, 400, "older");     // its parent PID is 100, but it is older than 100
  process(104, 103, 600, "of older");  // and so is not followed
  process(105, 1, 600, "stranger");

  std::vector<std::string> names;
  for (const EndTarget& child : descendantsOf({100, 500, "server"}, root.string())) {
    names.push_back(child.name);
  }
  EXPECT_EQ(names, (std::vector<std::string>{"worker", "helper"}));
  EXPECT_TRUE(descendantsOf({100, 499, "server"}, root.string()).empty()) << "another process";
  fs::remove_all(root);
}

}  // namespace
}  // namespace velkin::linux_ending
