#pragma once

#include <stdexcept>
#include <string>

#include "runtime/async/future.h"

namespace velkin {

// A listing command ran but failed: it exited with a non-zero code and printed nothing on its
// standard output. The text names the command, the exit code and the first line of what it
// printed on standard error.
class CommandFailedError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The raw text of the system's listing commands: the socket listing ("netstat -ano") and the
// process listing ("tasklist /fo csv /nh"), or text of the same shape (a recording). Each
// operation completes later with the whole text, or fails with an error that reaches the caller
// unchanged (CommandFailedError when the command ran and failed without output).
// Implementations are immutable and shared.
class CommandOutputSource {
 public:
  virtual ~CommandOutputSource() = default;

  virtual runtime::Future<std::string> netstat() const = 0;
  virtual runtime::Future<std::string> tasklist() const = 0;
};

}  // namespace velkin
