#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>

#include "runtime/async/event_loop.h"
#include "runtime/async/future.h"

namespace runtime {

// A plain event loop for tests and command-line tools. The thread that constructs it runs it.
class RunLoop final : public EventLoop {
 public:
  using Clock = std::chrono::steady_clock;

  RunLoop();
  ~RunLoop() override;

  void post(Task task) override;
  void postMicrotask(Task task) override;

  // Runs every task that is queued now or gets queued meanwhile, without waiting for tasks that
  // background work may post later.
  void runUntilIdle();

  // Runs tasks (waiting for posted ones) until `done` holds or `timeout` passes. Returns
  // whether `done` holds.
  bool runUntil(const std::function<bool()>& done,
                std::chrono::milliseconds timeout = std::chrono::minutes(5));

  // Runs the loop until `future` is settled, then returns its value or rethrows its error.
  // Throws std::runtime_error when it does not settle within `timeout`.
  template <class T>
  T wait(Future<T> future, std::chrono::milliseconds timeout = std::chrono::minutes(5)) {
    if (!runUntil([&] { return future.isReady(); }, timeout)) {
      throw std::runtime_error("timed out waiting for an asynchronous result");
    }
    if constexpr (std::is_void_v<T>) {
      future.check();
    } else {
      return future.value();
    }
  }

 private:
  bool runOne(Clock::time_point deadline);
  void drainMicrotasks();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Task> tasks_;       // guarded by mutex_
  std::deque<Task> microtasks_;  // loop thread only
};

}  // namespace runtime
