#pragma once

#include <memory>
#include <vector>

#include "product/src/logic/ending/end_request.h"
#include "runtime/async/future.h"

namespace velkin {

// Ends processes for the user. Each system has one; implementations are immutable and shared.
// Both operations run off the loop and complete on it.
class ProcessEnder {
 public:
  virtual ~ProcessEnder() = default;

  // The processes that `parent` started, and the ones those started, as they are now. A process
  // counts only if it started after its parent: a PID that was given again after its first
  // owner ended is no child.
  virtual runtime::Future<std::vector<EndTarget>> childrenOf(EndTarget parent) const = 0;

  // Checks that the target is still the process it names, then ends it and its children. When
  // the target is gone or its PID names another process, nothing is ended.
  virtual runtime::Future<EndReport> end(EndRequest request) const = 0;
};

// This system's process ender: the same constant instance on every call.
std::shared_ptr<const ProcessEnder> platformProcessEnder();

}  // namespace velkin
