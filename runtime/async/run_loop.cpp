#include "runtime/async/run_loop.h"

namespace runtime {

RunLoop::RunLoop() {
  bindToCurrentThread(this);
}

RunLoop::~RunLoop() {
  closePostBox();
  // Let the work that is already queued finish, so its futures settle and report.
  runUntilIdle();
  bindToCurrentThread(nullptr);
}

void RunLoop::post(Task task) {
  {
    std::lock_guard lock(mutex_);
    tasks_.push_back(std::move(task));
  }
  wake_.notify_one();
}

void RunLoop::postMicrotask(Task task) {
  microtasks_.push_back(std::move(task));
}

void RunLoop::drainMicrotasks() {
  while (!microtasks_.empty()) {
    Task task = std::move(microtasks_.front());
    microtasks_.pop_front();
    task();
  }
}

bool RunLoop::runOne(Clock::time_point deadline) {
  drainMicrotasks();
  Task task;
  {
    std::unique_lock lock(mutex_);
    // No wait at all once the deadline has passed: libstdc++ on MinGW re-expresses a steady
    // deadline on the system clock, and one far in the past (runUntilIdle) overflows into one
    // far in the future.
    if (tasks_.empty() && Clock::now() >= deadline) return false;
    if (!wake_.wait_until(lock, deadline, [&] { return !tasks_.empty(); })) return false;
    task = std::move(tasks_.front());
    tasks_.pop_front();
  }
  task();
  drainMicrotasks();
  return true;
}

void RunLoop::runUntilIdle() {
  drainMicrotasks();
  while (runOne(Clock::time_point::min())) {
  }
}

bool RunLoop::runUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
  const auto deadline = Clock::now() + timeout;
  drainMicrotasks();
  while (!done()) {
    if (!runOne(deadline) && Clock::now() >= deadline) return done();
  }
  return true;
}

}  // namespace runtime
