#pragma once

#include <QObject>
#include <deque>
#include <memory>
#include <mutex>

#include "runtime/async/event_loop.h"

namespace engine {

// The application's event loop on top of the Qt event loop of the UI thread.
//
// Tasks are Qt events; each runs with the microtasks it queued right after it. Microtasks
// queued outside a task (from a Qt signal, a QML handler, an engine reply) run in a drain that
// comes before any other posted event. Constructed on the UI thread, it becomes that thread's
// current loop for the module that constructs it; tasks still queued at destruction are
// dropped.
class QtEventLoop final : public runtime::EventLoop {
 public:
  QtEventLoop();
  ~QtEventLoop() override;

  void post(runtime::Task task) override;
  void postMicrotask(runtime::Task task) override;

 private:
  class Receiver;

  void runTask(runtime::Task& task);
  void drainMicrotasks();
  static void runGuarded(runtime::Task& task);

  std::mutex receiverMutex_;  // post() may come from any thread
  std::unique_ptr<Receiver> receiver_;
  std::deque<runtime::Task> microtasks_;
  bool drainQueued_ = false;
  int depth_ = 0;  // > 0 while a task or a drain runs
};

}  // namespace engine
