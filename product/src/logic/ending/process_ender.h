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

  // The processes that `parents` started, and the ones those started, as they are now, each
  // once and none of `parents` among them. A process counts only if it started after its parent:
  // a PID that was given again after its first owner ended is no child.
  virtual runtime::Future<std::vector<EndTarget>> childrenOf(
      std::vector<EndTarget> parents) const = 0;

  // Checks that every target is still the process it names, then ends them and the children.
  // When a target's PID names another process, nothing is ended. This program and the processes
  // it runs under are never ended, whatever the request names.
  virtual runtime::Future<EndReport> end(EndRequest request) const = 0;
};

// This system's process ender: the same constant instance on every call.
std::shared_ptr<const ProcessEnder> platformProcessEnder();

// The processes this program runs under, as they are now: its parent, the parent's parent, and
// so on, nearest first, each with the mark of its start. Ending one of them may end this program
// too (a terminal that closes hangs up on what runs in it).
std::vector<EndTarget> thisProgramsAncestors();

}  // namespace velkin
