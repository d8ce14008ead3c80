#pragma once

// Blocking work off the loop: a file write, a scan of the kernel's tables.
//
//   std::string text = co_await runInBackground([] { return readEverything(); });
//
// `work` runs on a thread of its own; its result, or the exception it threw, settles the returned
// future on the loop that called runInBackground (posted with EventLoop::post), like every other
// asynchronous result. The thread owns `work` and destroys it before it hands the result back;
// it touches nothing of the caller's beyond the loop, which must outlive it. The work cannot be
// cancelled: it runs to its end even when nobody waits for the future any more.
//
// Loop thread only. When no thread can be started, the future fails with std::system_error.

#include <exception>
#include <memory>
#include <optional>
#include <system_error>
#include <thread>
#include <type_traits>
#include <utility>

#include "runtime/async/event_loop.h"
#include "runtime/async/future.h"
#include "runtime/async/loop_post_box.h"

namespace runtime {

template <class Work>
auto runInBackground(Work work) -> Future<std::invoke_result_t<Work&>> {
  using T = std::invoke_result_t<Work&>;
  using Stored = typename detail::StoredValue<T>::type;

  // The outcome travels in one shared box, so that move-only results fit in a copyable task.
  struct Outcome {
    std::optional<Stored> value;
    std::exception_ptr error;
  };

  Promise<T> promise;
  Future<T> future = promise.future();
  std::shared_ptr<LoopPostBox> postBox = EventLoop::current().postBox();
  try {
    std::thread([postBox = std::move(postBox), promise,
                 work = std::optional<Work>(std::move(work))]() mutable {
      auto outcome = std::make_shared<Outcome>();
      try {
        if constexpr (std::is_void_v<T>) {
          (*work)();
          outcome->value.emplace();
        } else {
          outcome->value.emplace((*work)());
        }
      } catch (...) {
        outcome->error = std::current_exception();
      }
      work.reset();  // what the work captured goes away here, off the loop
      // The promise moves into the task, so the last handle on the future's state is dropped on
      // this thread only when the loop is gone, and with it everyone who could wait.
      postBox->post([promise = std::move(promise), outcome = std::move(outcome)] {
        if (outcome->error) {
          promise.reject(outcome->error);
        } else if constexpr (std::is_void_v<T>) {
          promise.resolve();
        } else {
          promise.resolve(std::move(*outcome->value));
        }
      });
    }).detach();
  } catch (const std::system_error&) {
    promise.reject(std::current_exception());
  }
  return future;
}

}  // namespace runtime
