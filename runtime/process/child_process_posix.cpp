// ChildProcess on POSIX: posix_spawnp, pipes, one worker thread that polls both pipes.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>

#include "runtime/process/output_delivery.h"
#include "runtime/process/process.h"
#include "runtime/process/process_outcome.h"
#include "runtime/system/unique_fd.h"

extern char** environ;

namespace runtime {
namespace {

using Clock = std::chrono::steady_clock;
using detail::Outcome;

std::string systemErrorText(int code) {
  return std::generic_category().message(code);
}

struct Pipe {
  UniqueFd read;
  UniqueFd write;
};

// Both ends close on exec: the child gets only what the spawn actions hand it.
Pipe makePipe(const std::string& program) {
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) {
    throw ProcessStartError("Cannot start \"" + program + "\": " + systemErrorText(errno));
  }
  return Pipe{UniqueFd(fds[0]), UniqueFd(fds[1])};
}

class SpawnFileActions {
 public:
  SpawnFileActions() { ::posix_spawn_file_actions_init(&actions_); }
  ~SpawnFileActions() { ::posix_spawn_file_actions_destroy(&actions_); }
  SpawnFileActions(const SpawnFileActions&) = delete;
  SpawnFileActions& operator=(const SpawnFileActions&) = delete;
  posix_spawn_file_actions_t* get() { return &actions_; }

 private:
  posix_spawn_file_actions_t actions_;
};

class SpawnAttributes {
 public:
  SpawnAttributes() { ::posix_spawnattr_init(&attributes_); }
  ~SpawnAttributes() { ::posix_spawnattr_destroy(&attributes_); }
  SpawnAttributes(const SpawnAttributes&) = delete;
  SpawnAttributes& operator=(const SpawnAttributes&) = delete;
  posix_spawnattr_t* get() { return &attributes_; }

 private:
  posix_spawnattr_t attributes_;
};

int exitCodeOf(int status) {
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return -1;
}

int reap(pid_t pid) {
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  return exitCodeOf(status);
}

// Milliseconds until `deadline` for poll(), rounded up; -1 without a deadline.
int pollTimeout(const std::optional<Clock::time_point>& deadline) {
  if (!deadline) return -1;
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(*deadline - Clock::now());
  return static_cast<int>(std::clamp<std::chrono::milliseconds::rep>(left.count(), 0, 60'000));
}

bool passed(const std::optional<Clock::time_point>& deadline) {
  return deadline && Clock::now() >= *deadline;
}

}  // namespace

struct ChildProcess::Run {
  Run(EventLoop& loop, ProcessOptions& options)
      : delivery(loop, options.program, std::move(options.onStdout), std::move(options.onStderr)) {}

  ~Run() {
    if (worker.joinable()) {
      // Wakes the worker, which kills the child if it still runs.
      const char stop = 's';
      while (::write(wakeWrite.get(), &stop, 1) < 0 && errno == EINTR) {
      }
      worker.join();
    }
    delivery.detach();
  }

  // The worker: reads both pipes to their end, waits for the child, posts the outcome.
  void watch(pid_t pid, UniqueFd out, UniqueFd err, std::string program,
             std::optional<std::chrono::milliseconds> limit) {
    const UniqueFd& wake = wakeRead;
    const std::optional<Clock::time_point> deadline =
        limit ? std::optional(Clock::now() + *limit) : std::nullopt;
    Outcome outcome = Outcome::finished;
    int readError = 0;
    std::array<char, 65536> buffer;

    while ((out.valid() || err.valid()) && outcome == Outcome::finished) {
      if (passed(deadline)) {
        outcome = Outcome::timedOut;
        break;
      }
      std::array<pollfd, 3> fds{pollfd{wake.get(), POLLIN, 0}, pollfd{out.get(), POLLIN, 0},
                                pollfd{err.get(), POLLIN, 0}};  // fd -1 is ignored by poll
      const int ready = ::poll(fds.data(), fds.size(), pollTimeout(deadline));
      if (ready < 0 && errno != EINTR) {
        outcome = Outcome::readFailed;
        readError = errno;
      }
      if (ready <= 0) continue;
      if (fds[0].revents) {
        outcome = Outcome::stopped;
        break;
      }
      for (int stream : {1, 2}) {
        if (!fds[stream].revents) continue;
        UniqueFd& fd = stream == 1 ? out : err;
        const ssize_t count = ::read(fd.get(), buffer.data(), buffer.size());
        if (count > 0) {
          std::string chunk(buffer.data(), static_cast<std::size_t>(count));
          if (stream == 1 && delivery.wantsStdout()) delivery.postStdout(std::move(chunk));
          if (stream == 2 && delivery.wantsStderr()) delivery.postStderr(std::move(chunk));
        } else if (count == 0) {
          fd.reset();
        } else if (errno != EINTR && errno != EAGAIN) {
          outcome = Outcome::readFailed;
          readError = errno;
          break;
        }
      }
    }

    int exitCode = -1;
    if (outcome == Outcome::finished) {
      // The output has ended; the child may still be running. Poll for its exit with a short
      // back-off so that the deadline and a stop request still count.
      std::chrono::milliseconds pause(1);
      while (true) {
        int status = 0;
        const pid_t done = ::waitpid(pid, &status, WNOHANG);
        if (done == pid || (done < 0 && errno != EINTR)) {
          exitCode = done == pid ? exitCodeOf(status) : -1;
          break;
        }
        if (passed(deadline)) {
          outcome = Outcome::timedOut;
          break;
        }
        int wait = static_cast<int>(pause.count());
        if (deadline) wait = std::min(wait, pollTimeout(deadline));
        pollfd wakeFd{wake.get(), POLLIN, 0};
        if (::poll(&wakeFd, 1, wait) > 0) {
          outcome = Outcome::stopped;
          break;
        }
        pause = std::min(pause * 2, std::chrono::milliseconds(50));
      }
    }
    if (outcome != Outcome::finished) {
      // The child leads its own process group: this also stops what it started.
      ::kill(-pid, SIGKILL);
      out.reset();
      err.reset();
      reap(pid);
    }

    detail::postOutcome(delivery, outcome, program, limit, exitCode,
                        outcome == Outcome::readFailed ? systemErrorText(readError) : "");
  }

  detail::OutputDelivery delivery;
  // Both ends live as long as the Run, so the stop request never writes into a closed pipe.
  UniqueFd wakeRead;
  UniqueFd wakeWrite;
  std::thread worker;  // last: joined before the descriptors above close
};

std::unique_ptr<ChildProcess> ChildProcess::start(ProcessOptions options) {
  const std::string program = options.program;
  auto run = std::make_unique<Run>(EventLoop::current(), options);

  Pipe out = makePipe(program);
  Pipe err = makePipe(program);
  Pipe wake = makePipe(program);

  SpawnFileActions actions;
  ::posix_spawn_file_actions_addopen(actions.get(), STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  ::posix_spawn_file_actions_adddup2(actions.get(), out.write.get(), STDOUT_FILENO);
  ::posix_spawn_file_actions_adddup2(actions.get(), err.write.get(), STDERR_FILENO);

  // A process group of its own (so a kill reaches its children too), no blocked signals, and
  // default dispositions (an ignored SIGPIPE would otherwise be inherited).
  SpawnAttributes attributes;
  sigset_t noSignals;
  sigemptyset(&noSignals);
  sigset_t defaults;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGPIPE);
  ::posix_spawnattr_setflags(
      attributes.get(), POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  ::posix_spawnattr_setpgroup(attributes.get(), 0);
  ::posix_spawnattr_setsigmask(attributes.get(), &noSignals);
  ::posix_spawnattr_setsigdefault(attributes.get(), &defaults);

  std::vector<char*> argv;
  argv.push_back(options.program.data());
  for (std::string& argument : options.arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);

  pid_t pid = 0;
  const int error = ::posix_spawnp(&pid, options.program.c_str(), actions.get(), attributes.get(),
                                   argv.data(), environ);
  if (error != 0) {
    throw ProcessStartError("Cannot start \"" + program + "\": " + systemErrorText(error));
  }
  // The child has its copies; ours would keep the pipes open after it exits.
  out.write.reset();
  err.write.reset();

  run->wakeRead = std::move(wake.read);
  run->wakeWrite = std::move(wake.write);
  Run& self = *run;
  try {
    run->worker =
        std::thread([&self, pid, outRead = std::move(out.read), errRead = std::move(err.read),
                     program, limit = options.timeLimit]() mutable {
          self.watch(pid, std::move(outRead), std::move(errRead), std::move(program), limit);
        });
  } catch (const std::system_error& failure) {
    ::kill(-pid, SIGKILL);
    reap(pid);
    throw ProcessStartError("Cannot start \"" + program + "\": " + failure.what());
  }
  return std::make_unique<ChildProcess>(Key{}, std::move(run));
}

ChildProcess::ChildProcess(Key, std::unique_ptr<Run> run) : run_(std::move(run)) {}

ChildProcess::~ChildProcess() = default;

Future<int> ChildProcess::exited() {
  return run_->delivery.exited();
}

}  // namespace runtime
