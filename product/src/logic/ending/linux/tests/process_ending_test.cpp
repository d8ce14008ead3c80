// Ending real processes that this test starts, through the same code that the window's button
// uses.
#include <arpa/inet.h>
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <linux/sched.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <optional>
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
  // Writes a line to the shell's standard input.
  void say(const std::string& line) {
    const std::string text = line + "\n";
    static_cast<void>(::write(input_.get(), text.data(), text.size()));
  }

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

// The target as a row names it: by its PID, its start and its program.
EndTarget targetOf(std::int64_t pid) {
  const auto stat = statOf(pid);
  return {pid, stat ? std::optional(stat->startTicks) : std::nullopt, "sh",
          linux_sockets::programMarkOf(kProc.get(), pid)};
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

// The row of the listener on `port`, if the scan lists one.
std::optional<PortRow> listenerRow(std::uint16_t port) {
  for (const PortRow& row : linux_sockets::socketRows()) {
    if (row.port() == port && row.protocol() == "TCP" && row.isListening()) return row;
  }
  return std::nullopt;
}

bool listed(std::uint16_t port) {
  return listenerRow(port).has_value();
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
  const EndReport report = loop.wait(ender.end({.targets = {targetOf(shell.pid())}}));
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

  // The same process, by PID and start, once it has started another program in its place: what
  // the user chose to end is not there any more.
  Shell execer("read line; exec sleep 30");
  ASSERT_TRUE(waitForCommand(execer.pid(), "sh"));
  const EndTarget confirmed = targetOf(execer.pid());
  ASSERT_TRUE(confirmed.programMark);
  execer.say("go");
  ASSERT_TRUE(waitForCommand(execer.pid(), "sleep"));
  ASSERT_EQ(targetOf(execer.pid()).startMark, confirmed.startMark);
  const EndReport report = endProcess(confirmed, EndManner::force);
  EXPECT_EQ(report.outcome, EndOutcome::replaced);
  EXPECT_EQ(report.about, std::vector<std::int64_t>{execer.pid()});
  // Of processes ended together, one that is not what was confirmed leaves all of them alone.
  const EndReport together = endRequested(
      {.targets = {targetOf(canary.pid()), confirmed}, .manner = EndManner::force});
  EXPECT_EQ(together.outcome, EndOutcome::replaced);
  std::this_thread::sleep_for(100ms);
  EXPECT_TRUE(runs(execer.pid()));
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
    children = loop.wait(ender.childrenOf({targetOf(parent.pid())}));
  }
  std::string found;
  for (const EndTarget& child : children) found += child.name + " ";
  ASSERT_TRUE(allSleep(children)) << found;
  for (const EndTarget& child : children) EXPECT_TRUE(child.startMark);

  const EndReport report = loop.wait(ender.end(
      {.targets = {targetOf(parent.pid())}, .children = children, .manner = EndManner::ask}));
  EXPECT_EQ(report.outcome, EndOutcome::ended);
  EXPECT_EQ(report.childrenLeft, 0u);
  for (const EndTarget& child : children) EXPECT_FALSE(runs(child.pid)) << child.pid;
}

// A child of this process with the PID `pid`, or -1 when that PID is taken or cannot be chosen
// (it takes root).
pid_t forkWithPid(pid_t pid) {
  clone_args args{};
  args.exit_signal = SIGCHLD;
  args.set_tid = reinterpret_cast<std::uint64_t>(&pid);
  args.set_tid_size = 1;
  return static_cast<pid_t>(::syscall(SYS_clone3, &args, sizeof args));
}

// A pre-forking server: a master that holds an inherited listener and forks two workers that
// share it, one of them with a lower PID than the master's (as after the PIDs wrapped around),
// all waiting until the control pipe closes. The master and its children are ended and reaped
// when this object goes.
class PreforkingServer {
 public:
  explicit PreforkingServer(UniqueFd listener) {
    int report[2], control[2];
    if (::pipe2(report, O_CLOEXEC) != 0 || ::pipe2(control, O_CLOEXEC) != 0) return;
    master_ = ::fork();
    if (master_ == 0) {
      ::close(report[0]);
      ::close(control[1]);
      pid_t workers[2] = {-1, -1};
      for (pid_t pid = ::getpid() - 1; pid > 300 && workers[0] < 0; --pid) {
        workers[0] = forkWithPid(pid);
        if (workers[0] == 0) waitAndExit(control[0]);
      }
      workers[1] = ::fork();
      if (workers[1] == 0) waitAndExit(control[0]);
      static_cast<void>(::write(report[1], workers, sizeof workers));
      waitAndExit(control[0]);
    }
    ::close(report[1]);
    ::close(control[0]);
    listener = UniqueFd{};  // the master and its workers hold it alone
    control_ = UniqueFd{control[1]};
    if (::read(report[0], workers_, sizeof workers_) != sizeof workers_) workers_[0] = -1;
    ::close(report[0]);
    // Held through pidfds, so that ending them later can never reach a process that got a PID
    // of theirs again.
    for (int i = 0; i < 2; ++i) {
      if (workers_[i] > 0) {
        workerFds_[i] = UniqueFd{static_cast<int>(::syscall(SYS_pidfd_open, workers_[i], 0))};
      }
    }
  }
  ~PreforkingServer() {
    if (master_ <= 0) return;
    for (const UniqueFd& worker : workerFds_) {
      if (worker.valid()) ::syscall(SYS_pidfd_send_signal, worker.get(), SIGKILL, nullptr, 0);
    }
    ::kill(master_, SIGKILL);
    ::waitpid(master_, nullptr, 0);
  }
  pid_t master() const { return master_; }
  pid_t lowWorker() const { return workers_[0]; }
  pid_t worker() const { return workers_[1]; }

 private:
  [[noreturn]] static void waitAndExit(int control) {
    char byte;
    static_cast<void>(::read(control, &byte, 1));  // until the test closes its end
    ::_exit(0);
  }

  pid_t master_ = -1;
  pid_t workers_[2] = {-1, -1};
  UniqueFd workerFds_[2];
  UniqueFd control_;
};

// The pre-forking server's listener is named by its master, though a worker has a lower PID; every
// holder is a target, and when all of them have ended the port is free.
TEST(ProcessEnding, EveryHolderOfASharedListenerEndsAndThePortIsFreed) {
  if (::geteuid() != 0) GTEST_SKIP() << "choosing a worker's PID takes root";
  UniqueFd listener;
  const std::uint16_t port = listenInheritably(listener);
  ASSERT_NE(port, 0);
  PreforkingServer server(std::move(listener));
  ASSERT_GT(server.master(), 0);
  ASSERT_GT(server.lowWorker(), 0) << "no free PID below the master's";
  ASSERT_LT(server.lowWorker(), server.master());

  const std::optional<PortRow> row = listenerRow(port);
  ASSERT_TRUE(row);
  EXPECT_EQ(row->pid(), server.master());
  std::vector<std::int64_t> holders = row->holderPids();
  std::sort(holders.begin() + 1, holders.end());
  EXPECT_EQ(holders,
            (std::vector<std::int64_t>{server.master(), server.lowWorker(), server.worker()}));

  EndRequest request;
  for (const std::int64_t pid : row->holderPids()) request.targets.push_back(targetOf(pid));
  runtime::RunLoop loop;
  const EndReport report = loop.wait(LinuxProcessEnder().end(request));
  EXPECT_EQ(report.outcome, EndOutcome::ended) << report.systemText;
  EXPECT_EQ(report.about.size(), 3u);
  EXPECT_FALSE(listed(port));
}

// Whatever a request names, neither this process nor one it runs under is signalled: here a
// grandchild of the test runs the ender for a request that names itself and its parent beside a
// process that may be ended, and reports what it found.
TEST(ProcessEnding, ThisProcessAndTheOnesItRunsUnderAreNeverEnded) {
  Shell other("read line");
  ASSERT_TRUE(waitForCommand(other.pid(), "sh"));
  const EndTarget otherTarget = targetOf(other.pid());
  const pid_t test = ::getpid();
  int report[2], control[2];
  ASSERT_EQ(::pipe2(report, O_CLOEXEC), 0);
  ASSERT_EQ(::pipe2(control, O_CLOEXEC), 0);
  const pid_t parent = ::fork();
  ASSERT_GE(parent, 0);
  if (parent == 0) {
    ::close(control[1]);
    const pid_t child = ::fork();
    if (child == 0) {
      const EndTarget self = targetOf(::getpid());
      const EndTarget itsParent = targetOf(::getppid());
      std::string found;
      const std::vector<EndTarget> ancestors = ancestorsOf(::getpid());
      if (ancestors.size() < 2 || ancestors[0].pid != itsParent.pid ||
          ancestors[0].startMark != itsParent.startMark || ancestors[1].pid != test) {
        found += "ancestors ";
      }
      const EndReport ended = endRequested(
          {.targets = {itsParent, otherTarget, self}, .children = {self, itsParent}}, 3s);
      if (ended.outcome != EndOutcome::ended) found += "outcome ";
      if (ended.about != std::vector<std::int64_t>{otherTarget.pid}) found += "about ";
      if (endRequested({.targets = {itsParent, self}}, 1s).outcome != EndOutcome::failed) {
        found += "alone ";
      }
      found += "done";
      static_cast<void>(::write(report[1], found.data(), found.size()));
      ::_exit(0);
    }
    ::close(report[1]);
    int status = 0;
    ::waitpid(child, &status, 0);
    char byte;
    static_cast<void>(::read(control[0], &byte, 1));  // until the test has looked
    ::_exit(WIFEXITED(status) && WEXITSTATUS(status) == 0 ? 0 : 1);
  }
  ::close(report[1]);
  ::close(control[0]);
  std::string found;
  char buffer[256];
  for (ssize_t got; (got = ::read(report[0], buffer, sizeof buffer)) > 0;) {
    found.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(report[0]);
  EXPECT_EQ(found, "done") << "the ending process ended itself, or found otherwise";
  EXPECT_TRUE(runs(parent)) << "the parent of the ending process was ended";
  ::close(control[1]);
  int status = 0;
  ::waitpid(parent, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_FALSE(runs(other.pid()));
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
  for (const EndTarget& child : descendantsOf({{100, 500, "server"}}, root.string())) {
    names.push_back(child.name);
  }
  EXPECT_EQ(names, (std::vector<std::string>{"worker", "helper"}));
  EXPECT_TRUE(descendantsOf({{100, 499, "server"}}, root.string()).empty()) << "another process";
  // Of two parents, each child once, and neither parent among them.
  names.clear();
  for (const EndTarget& child :
       descendantsOf({{100, 500, "server"}, {101, 510, "worker"}}, root.string())) {
    names.push_back(child.name);
  }
  EXPECT_EQ(names, (std::vector<std::string>{"helper"}));
  fs::remove_all(root);
}

}  // namespace
}  // namespace velkin::linux_ending
