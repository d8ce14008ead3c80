#pragma once

// How one run of a child program ended, and what the loop is told of it (internal to
// runtime/process; shared by the POSIX and the Windows ChildProcess).

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/process/output_delivery.h"

namespace runtime::detail {

enum class Outcome { finished, timedOut, stopped, readFailed };

// Posts the end of the run of `program` to the loop: `exitCode` when it finished; a
// ProcessTimeoutError when the time limit `limit` struck; a ProcessError with the system's
// reason `readError` when reading its output failed; nothing when it was stopped (its
// ChildProcess is going away, nobody is told). `exitCode` and `readError` are read only for the
// outcomes they belong to.
void postOutcome(const OutputDelivery& delivery, Outcome outcome, std::string_view program,
                 std::optional<std::chrono::milliseconds> limit, int exitCode,
                 std::string_view readError);

}  // namespace runtime::detail
