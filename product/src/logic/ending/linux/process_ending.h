#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "product/src/logic/ending/end_request.h"

// Ending processes on Linux, synchronously: each call may wait for a process to end.
namespace velkin::linux_ending {

// The descendants of `parent` in the process file system at `procRoot`: its children, theirs,
// and so on, each one started no earlier than its parent, parents before their children. None
// when `parent` is gone or its start no longer matches its mark.
std::vector<EndTarget> descendantsOf(const EndTarget& parent,
                                     const std::string& procRoot = "/proc");

// Ends `target`: takes a pidfd for its PID first (so that the PID cannot pass to another process
// in between), then compares the process's start with the target's mark, then signals it (SIGTERM
// to ask, SIGKILL to force) and waits up to `patience` for it to end. Without pidfd support the
// signal goes through kill(), and the wait checks the process every 150 ms.
EndReport endProcess(const EndTarget& target, EndManner manner,
                     std::chrono::milliseconds patience = std::chrono::seconds(3));

// Ends the request's target, then, only when it ended, each of its children; the children that
// did not end are counted in the report.
EndReport endRequested(const EndRequest& request,
                       std::chrono::milliseconds patience = std::chrono::seconds(3));

}  // namespace velkin::linux_ending
