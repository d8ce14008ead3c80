#pragma once

#include <memory>

#include "product/src/logic/closing/close_request.h"
#include "runtime/async/future.h"

namespace velkin {

// Closes one TCP connection of any program, without ending the program: the system resets it.
// Each system has one; implementations are immutable and shared. The work runs off the loop and
// completes on it.
class ConnectionCloser {
 public:
  virtual ~ConnectionCloser() = default;

  // Asks the system to close `target`. Says `closed` when the system says so; only a scan
  // afterwards shows whether it really did (closeAndConfirm).
  virtual runtime::Future<CloseReport> close(CloseTarget target) const = 0;
};

// This system's closer: the same constant instance on every call.
std::shared_ptr<const ConnectionCloser> platformConnectionCloser();

}  // namespace velkin
