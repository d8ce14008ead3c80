#pragma once

// The loop-side end of one child process run (internal to runtime/process).
//
// The worker threads of a run never call user code: they post tasks to the loop, and those tasks
// call the callbacks and settle the exit future. Once the run is detached (its ChildProcess is
// gone), tasks still in the queue do nothing.

#include <exception>
#include <memory>
#include <string>

#include "runtime/async/event_loop.h"
#include "runtime/async/future.h"
#include "runtime/async/loop_post_box.h"
#include "runtime/process/process.h"

namespace runtime::detail {

class OutputDelivery {
 public:
  // Loop thread.
  OutputDelivery(EventLoop& loop, std::string program, OutputCallback onStdout,
                 OutputCallback onStderr);
  OutputDelivery(const OutputDelivery&) = delete;
  OutputDelivery& operator=(const OutputDelivery&) = delete;

  // Worker threads. Everything posted by one thread arrives in posting order.
  bool wantsStdout() const { return wantsStdout_; }
  bool wantsStderr() const { return wantsStderr_; }
  void postStdout(std::string chunk) const;
  void postStderr(std::string chunk) const;
  void postExit(int exitCode) const;
  void postFailure(std::exception_ptr error) const;

  // Loop thread.
  Future<int> exited();
  // Called once the worker threads are joined: no callback runs after this, and a pending
  // exited() fails.
  void detach();

 private:
  struct State {
    OutputCallback onStdout;
    OutputCallback onStderr;
    Promise<int> exit;
    bool exitRequested = false;
    bool detached = false;
  };

  std::shared_ptr<LoopPostBox> loop_;  // the workers may outlive the loop
  std::string program_;
  bool wantsStdout_;
  bool wantsStderr_;
  std::shared_ptr<State> state_;
};

}  // namespace runtime::detail
