#pragma once

// Asynchronous results on the application's event loop.
//
// Future<T> is the one form of "completes later" in the program: with a value (T, or nothing for
// void) or with an exception. It is also a C++20 coroutine type: a function returning Future<T>
// may co_await other futures and co_return its value. A coroutine starts at once, runs
// synchronously until its first co_await of an unsettled future, and resumes on the loop.
//
// Everything here is for the loop thread only. Continuations (co_await resumptions and
// whenSettled callbacks) always run as microtasks of the current EventLoop, never inside
// resolve()/reject() and never on another thread. Background threads hand results back with
// EventLoop::post and settle the Promise there.
//
// A future that fails while nobody observes it (no co_await, no whenSettled, no error()/value()
// read) reaches reportUnhandledError when its last handle goes away.

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <variant>
#include <vector>

#include "runtime/async/event_loop.h"

namespace runtime {

template <class T>
class Future;

namespace detail {

template <class T>
struct StoredValue {
  using type = T;
};
template <>
struct StoredValue<void> {
  using type = std::monostate;
};

template <class T>
class SharedState {
 public:
  using Value = typename StoredValue<T>::type;

  SharedState() = default;
  SharedState(const SharedState&) = delete;
  SharedState& operator=(const SharedState&) = delete;
  ~SharedState() {
    if (error_ && !observed_) reportUnhandledError(error_);
  }

  bool settled() const { return value_.has_value() || error_ != nullptr; }
  bool failed() const { return error_ != nullptr; }

  void resolve(Value value) {
    ensurePending();
    value_.emplace(std::move(value));
    flush();
  }

  void reject(std::exception_ptr error) {
    ensurePending();
    if (!error) error = std::make_exception_ptr(std::logic_error("rejected without an error"));
    error_ = std::move(error);
    flush();
  }

  // Runs `callback` as a microtask once settled (at once if settled already).
  void onSettled(Task callback) {
    observed_ = true;
    if (settled()) {
      EventLoop::current().postMicrotask(std::move(callback));
    } else {
      callbacks_.push_back(std::move(callback));
    }
  }

  std::exception_ptr error() {
    observed_ = true;
    return error_;
  }

  Value& value() {
    observed_ = true;
    if (error_) std::rethrow_exception(error_);
    if (!value_) throw std::logic_error("Future is not settled yet");
    return *value_;
  }

 private:
  void ensurePending() const {
    if (settled()) throw std::logic_error("Future settled twice");
  }
  void flush() {
    auto callbacks = std::move(callbacks_);
    callbacks_.clear();
    for (auto& callback : callbacks) EventLoop::current().postMicrotask(std::move(callback));
  }

  std::optional<Value> value_;
  std::exception_ptr error_;
  bool observed_ = false;
  std::vector<Task> callbacks_;
};

template <class T>
struct PromiseBase;

}  // namespace detail

// The producer side of a Future: settle it once, on the loop thread.
template <class T>
class Promise {
 public:
  using Value = typename detail::StoredValue<T>::type;

  Promise() : state_(std::make_shared<detail::SharedState<T>>()) {}

  Future<T> future() const { return Future<T>(state_); }
  bool isSettled() const { return state_->settled(); }

  template <class U = T>
  requires(!std::is_void_v<U>) void resolve(U value) const { state_->resolve(std::move(value)); }
  template <class U = T>
  requires std::is_void_v<U>
  void resolve() const { state_->resolve(std::monostate{}); }
  void reject(std::exception_ptr error) const { state_->reject(std::move(error)); }

 private:
  std::shared_ptr<detail::SharedState<T>> state_;
};

template <class T>
class Future {
 public:
  using Value = typename detail::StoredValue<T>::type;
  using promise_type = detail::PromiseBase<T>;

  explicit Future(std::shared_ptr<detail::SharedState<T>> state) : state_(std::move(state)) {}

  bool isReady() const { return state_->settled(); }
  bool hasError() const { return state_->failed(); }

  // The value of a settled future; rethrows its error. Marks the future observed.
  template <class U = T>
  requires(!std::is_void_v<U>) const U& value() const { return state_->value(); }
  // Rethrows the error of a settled failed future; does nothing for a success.
  void check() const { (void)state_->value(); }
  // The error of a settled future, or null. Marks the future observed.
  std::exception_ptr error() const { return state_->error(); }

  // Calls `callback` with this future once it is settled (as a microtask).
  void whenSettled(std::function<void(const Future&)> callback) const {
    state_->onSettled([self = *this, callback = std::move(callback)] { callback(self); });
  }

  // co_await on an lvalue copies the value; on an rvalue it takes the value out.
  auto operator co_await() const& { return Awaiter<false>{state_}; }
  auto operator co_await() && { return Awaiter<true>{std::move(state_)}; }

 private:
  template <bool Take>
  struct Awaiter {
    std::shared_ptr<detail::SharedState<T>> state;
    bool await_ready() const noexcept { return state->settled(); }
    void await_suspend(std::coroutine_handle<> handle) {
      state->onSettled([handle] { handle.resume(); });
    }
    T await_resume() {
      if constexpr (std::is_void_v<T>) {
        state->value();
      } else if constexpr (Take) {
        return std::move(state->value());
      } else {
        return state->value();
      }
    }
  };

  std::shared_ptr<detail::SharedState<T>> state_;
};

template <class T>
Future<T> makeReadyFuture(T value) {
  Promise<T> promise;
  promise.resolve(std::move(value));
  return promise.future();
}
inline Future<void> makeReadyFuture() {
  Promise<void> promise;
  promise.resolve();
  return promise.future();
}
template <class T>
Future<T> makeFailedFuture(std::exception_ptr error) {
  Promise<T> promise;
  promise.reject(std::move(error));
  return promise.future();
}

namespace detail {

template <class T>
struct PromiseCommon {
  std::shared_ptr<SharedState<T>> state = std::make_shared<SharedState<T>>();
  Future<T> get_return_object() { return Future<T>(state); }
  std::suspend_never initial_suspend() noexcept { return {}; }
  std::suspend_never final_suspend() noexcept { return {}; }
  void unhandled_exception() { state->reject(std::current_exception()); }
};

template <class T>
struct PromiseBase : PromiseCommon<T> {
  template <class U>
  void return_value(U&& value) {
    this->state->resolve(T(std::forward<U>(value)));
  }
};

template <>
struct PromiseBase<void> : PromiseCommon<void> {
  void return_void() { this->state->resolve(std::monostate{}); }
};

}  // namespace detail

}  // namespace runtime
