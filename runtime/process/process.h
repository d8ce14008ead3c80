#pragma once

// Running a child program without blocking the loop.
//
//   ProcessOptions options;
//   options.program = "netstat";
//   options.arguments = {"-ano"};
//   options.onStdout = [&](std::string_view chunk) { output.append(chunk); };
//   options.timeLimit = std::chrono::seconds(60);
//   int exitCode = co_await runProcess(std::move(options));
//
// The program is started directly with its argument list; no shell stands in between:
//  - POSIX: posix_spawnp, so a bare name is searched in PATH and a name with a slash is a path.
//  - Windows: CreateProcessW. The command line is built from the program and the arguments with
//    the quoting that CommandLineToArgvW reverses (see windows_command_line.h). A program with a
//    path separator is started from exactly that file; a bare name goes through the Windows
//    search order, which looks in the program's folder and the working directory first, so
//    callers that run system programs should pass the full path.
// The child inherits the environment and the working directory; its standard input is the null
// device. It runs in a process group (POSIX) or a job object (Windows) of its own, so stopping it
// stops whatever it started too.
//
// Standard output arrives as byte chunks, in arrival order, through `onStdout`. Standard error is
// always read to its end so that the child never blocks on a full pipe; it goes to `onStderr`
// when one is given and is discarded otherwise. Both callbacks and the completion run on the loop
// that called start() (posted with EventLoop::post), never on another thread. Every chunk is
// delivered before the exit code.
//
// Reading and waiting happen on threads owned by the ChildProcess, which its destructor stops
// (killing a child that still runs) and joins; after the destructor no callback runs. The loop
// must outlive every ChildProcess started on it.

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/async/future.h"

namespace runtime {

// Every failure of a run: the output could not be read, or the run was stopped.
class ProcessError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The program could not be started; the text names the program and the system's reason.
class ProcessStartError : public ProcessError {
 public:
  using ProcessError::ProcessError;
};

// The time limit struck; the child (and whatever it started) was killed.
class ProcessTimeoutError : public ProcessError {
 public:
  using ProcessError::ProcessError;
};

using OutputCallback = std::function<void(std::string_view chunk)>;

struct ProcessOptions {
  // UTF-8. A bare name or a path (see above).
  std::string program;
  // UTF-8, without the program itself.
  std::vector<std::string> arguments;
  // Chunks of standard output, in order. May be empty (the output is read and discarded).
  OutputCallback onStdout;
  // Chunks of standard error, in order. Empty: standard error is drained and discarded.
  OutputCallback onStderr;
  // When set, a child that has not exited and closed its output by then is killed and the run
  // fails with ProcessTimeoutError.
  std::optional<std::chrono::milliseconds> timeLimit;
};

// One running child program.
class ChildProcess {
 public:
  // Starts the program. Throws ProcessStartError when it cannot be started. Loop thread only.
  static std::unique_ptr<ChildProcess> start(ProcessOptions options);

  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  // Kills the child if it still runs and joins the threads. A pending exited() fails.
  ~ChildProcess();

  // Completes with the exit code once the output has ended and the child has exited. On POSIX a
  // child ended by a signal reports 128 + the signal number. Fails with ProcessTimeoutError when
  // the time limit struck, with ProcessError when reading the output failed.
  Future<int> exited();

  struct Run;  // the platform's part, defined per platform
  class Key {  // keeps construction to start()
    friend class ChildProcess;
    Key() = default;
  };
  ChildProcess(Key, std::unique_ptr<Run> run);

 private:
  std::unique_ptr<Run> run_;
};

// Starts the program and completes with its exit code; fails with ProcessStartError when it
// cannot be started and as exited() does otherwise. The callbacks of `options` stay alive until
// the returned future is settled.
Future<int> runProcess(ProcessOptions options);

// The text of a time limit that struck: `what` followed by " did not finish within 60 seconds
// and was stopped." (whole seconds as seconds, anything else in milliseconds).
std::string timeLimitText(std::string_view what, std::chrono::milliseconds limit);

}  // namespace runtime
