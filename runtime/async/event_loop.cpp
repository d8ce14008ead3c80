#include "runtime/async/event_loop.h"

#include <cstdio>
#include <stdexcept>

#include "runtime/async/loop_post_box.h"

namespace runtime {
namespace {

thread_local EventLoop* currentLoop = nullptr;

UnhandledErrorHandler& handler() {
  static UnhandledErrorHandler instance = [](std::exception_ptr error) {
    std::fprintf(stderr, "Unhandled asynchronous error: %s\n", errorText(error).c_str());
  };
  return instance;
}

}  // namespace

EventLoop::EventLoop() : postBox_(std::make_shared<LoopPostBox>(*this)) {}

EventLoop::~EventLoop() {
  closePostBox();  // in case a loop forgot to
}

void EventLoop::closePostBox() {
  postBox_->close();
}

EventLoop& EventLoop::current() {
  if (!currentLoop) throw std::logic_error("no event loop runs on this thread");
  return *currentLoop;
}

EventLoop* EventLoop::currentOrNull() {
  return currentLoop;
}

void EventLoop::bindToCurrentThread(EventLoop* loop) {
  currentLoop = loop;
}

UnhandledErrorHandler setUnhandledErrorHandler(UnhandledErrorHandler next) {
  auto previous = std::move(handler());
  handler() = std::move(next);
  return previous;
}

void reportUnhandledError(std::exception_ptr error) {
  if (handler()) handler()(std::move(error));
}

std::string errorText(const std::exception_ptr& error) {
  try {
    if (error) std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
  }
  return "Unknown error";
}

}  // namespace runtime
