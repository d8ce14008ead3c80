#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>

namespace runtime {

class LoopPostBox;

// A unit of work for the loop.
using Task = std::function<void()>;

// The application's single event loop. All application code runs on the thread that runs the
// loop; background work exists only inside platform facilities (process runner, file writes),
// which hand their results back with post().
//
// Two queues:
//  - tasks, run one after another in posting order;
//  - microtasks, run right after the task that is running now (before the next task), in
//    posting order. A microtask posted outside any task runs before the next task.
class EventLoop {
 public:
  EventLoop();
  EventLoop(const EventLoop&) = delete;
  EventLoop& operator=(const EventLoop&) = delete;
  virtual ~EventLoop();

  // Thread-safe: any thread may post a task while the loop exists. A thread that may outlive the
  // loop posts through postBox() instead.
  virtual void post(Task task) = 0;

  // Loop thread only. The loop's post box, for work on other threads: it drops what arrives
  // after the loop has begun to go away.
  const std::shared_ptr<LoopPostBox>& postBox() const { return postBox_; }

  // Loop thread only.
  virtual void postMicrotask(Task task) = 0;

  // The loop that runs on the calling thread. Throws std::logic_error when there is none.
  static EventLoop& current();
  static EventLoop* currentOrNull();

 protected:
  // A loop binds itself to the thread that runs it; nullptr unbinds.
  static void bindToCurrentThread(EventLoop* loop);

  // Every loop calls this first in its destructor, while its own members still exist: from then
  // on, tasks that reach the post box are dropped.
  void closePostBox();

 private:
  std::shared_ptr<LoopPostBox> postBox_;
};

// Receives the errors of asynchronous operations that failed and that nobody awaited or
// observed (fire-and-forget operations: a settings write, opening a link). The default handler
// writes the error's text to standard error.
using UnhandledErrorHandler = std::function<void(std::exception_ptr)>;

// Installs a handler and returns the previous one. Loop thread only.
UnhandledErrorHandler setUnhandledErrorHandler(UnhandledErrorHandler handler);
void reportUnhandledError(std::exception_ptr error);

// The text form of an error: what() of a std::exception, else "Unknown error".
std::string errorText(const std::exception_ptr& error);

}  // namespace runtime
