#include "runtime/process/process_outcome.h"

#include <exception>

#include "runtime/process/process.h"

namespace runtime::detail {

void postOutcome(const OutputDelivery& delivery, Outcome outcome, std::string_view program,
                 std::optional<std::chrono::milliseconds> limit, int exitCode,
                 std::string_view readError) {
  const std::string name(program);
  switch (outcome) {
    case Outcome::finished:
      delivery.postExit(exitCode);
      break;
    case Outcome::timedOut:
      delivery.postFailure(std::make_exception_ptr(
          ProcessTimeoutError(timeLimitText("The program \"" + name + "\"", *limit))));
      break;
    case Outcome::readFailed:
      delivery.postFailure(std::make_exception_ptr(ProcessError(
          "Reading the output of \"" + name + "\" failed: " + std::string(readError))));
      break;
    case Outcome::stopped:
      break;
  }
}

}  // namespace runtime::detail
