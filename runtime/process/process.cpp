#include "runtime/process/process.h"

#include <utility>

namespace runtime {

Future<int> runProcess(ProcessOptions options) {
  // The coroutine frame owns the child, and with it the callbacks, until the run is settled.
  const std::unique_ptr<ChildProcess> child = ChildProcess::start(std::move(options));
  co_return co_await child->exited();
}

std::string timeLimitText(std::string_view what, std::chrono::milliseconds limit) {
  const auto count = limit.count();
  const std::string amount =
      count % 1000 == 0 ? std::to_string(count / 1000) + (count == 1000 ? " second" : " seconds")
                        : std::to_string(count) + " ms";
  return std::string(what) + " did not finish within " + amount + " and was stopped.";
}

}  // namespace runtime
