#pragma once

#include <memory>
#include <mutex>

#include "runtime/async/event_loop.h"

namespace runtime {

// The address of a loop for threads that may outlive it. A background job holds the post box,
// never the loop: once the loop has closed it (first thing in the loop's destructor), post()
// drops the task instead, so a job that ends after the window closed cannot reach freed memory.
class LoopPostBox {
 public:
  explicit LoopPostBox(EventLoop& loop) : loop_(&loop) {}
  LoopPostBox(const LoopPostBox&) = delete;
  LoopPostBox& operator=(const LoopPostBox&) = delete;

  // Any thread. Hands `task` to the loop and returns true; when the loop has closed, destroys
  // the task on the calling thread and returns false.
  bool post(Task task);

  // The loop's thread, from the loop's destructor. Waits for a post() that is handing a task
  // over at this moment; every later one drops its task.
  void close();

 private:
  std::mutex mutex_;
  EventLoop* loop_;  // guarded by mutex_; null once closed
};

}  // namespace runtime
