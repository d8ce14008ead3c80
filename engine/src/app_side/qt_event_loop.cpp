#include "engine/app_side/qt_event_loop.h"

#include <QCoreApplication>
#include <QEvent>
#include <memory>

namespace engine {
namespace {

const QEvent::Type kTaskEventType = static_cast<QEvent::Type>(QEvent::registerEventType());
const QEvent::Type kDrainEventType = static_cast<QEvent::Type>(QEvent::registerEventType());

class TaskEvent final : public QEvent {
 public:
  explicit TaskEvent(runtime::Task task) : QEvent(kTaskEventType), task(std::move(task)) {}
  runtime::Task task;
};

}  // namespace

class QtEventLoop::Receiver final : public QObject {
 public:
  explicit Receiver(QtEventLoop& loop) : loop_(loop) {}

  bool event(QEvent* event) override {
    if (event->type() == kTaskEventType) {
      loop_.runTask(static_cast<TaskEvent*>(event)->task);
      return true;
    }
    if (event->type() == kDrainEventType) {
      loop_.drainQueued_ = false;
      loop_.drainMicrotasks();
      return true;
    }
    return QObject::event(event);
  }

 private:
  QtEventLoop& loop_;
};

QtEventLoop::QtEventLoop() : receiver_(std::make_unique<Receiver>(*this)) {
  bindToCurrentThread(this);
}

QtEventLoop::~QtEventLoop() {
  closePostBox();
  if (currentOrNull() == this) bindToCurrentThread(nullptr);
  std::lock_guard lock(receiverMutex_);
  receiver_.reset();  // drops the events still queued for it
}

void QtEventLoop::post(runtime::Task task) {
  std::lock_guard lock(receiverMutex_);
  if (!receiver_) return;
  // Qt owns a posted event and deletes it after delivery or with its receiver.
  QCoreApplication::postEvent(receiver_.get(),
                              std::make_unique<TaskEvent>(std::move(task)).release());
}

void QtEventLoop::postMicrotask(runtime::Task task) {
  microtasks_.push_back(std::move(task));
  if (depth_ > 0 || drainQueued_) return;
  drainQueued_ = true;
  QCoreApplication::postEvent(receiver_.get(), std::make_unique<QEvent>(kDrainEventType).release(),
                              Qt::HighEventPriority);
}

void QtEventLoop::runTask(runtime::Task& task) {
  ++depth_;
  drainMicrotasks();
  runGuarded(task);
  drainMicrotasks();
  --depth_;
}

void QtEventLoop::drainMicrotasks() {
  ++depth_;
  while (!microtasks_.empty()) {
    runtime::Task next = std::move(microtasks_.front());
    microtasks_.pop_front();
    runGuarded(next);
  }
  --depth_;
}

void QtEventLoop::runGuarded(runtime::Task& task) {
  // An exception must not cross the Qt event loop; it counts as an unobserved failure.
  try {
    task();
  } catch (...) {
    runtime::reportUnhandledError(std::current_exception());
  }
}

}  // namespace engine
