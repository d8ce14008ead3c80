#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "product/src/logic/ending/end_request.h"

// Ending processes on Linux, synchronously: each call may wait for a process to end.
namespace velkin::linux_ending {

// The descendants of `parents` in the process file system at `procRoot`: their children, theirs,
// and so on, each one started no earlier than its parent, parents before their children, each
// once and none of `parents` among them. A parent that is gone or whose start no longer matches
// its mark has none.
std::vector<EndTarget> descendantsOf(const std::vector<EndTarget>& parents,
                                     const std::string& procRoot = "/proc");

// The processes that process `pid` runs under: its parent, the parent's parent, and so on up to
// the first process, nearest first; a parent that started after its child ends the line (its PID
// was given again).
std::vector<EndTarget> ancestorsOf(std::int64_t pid, const std::string& procRoot = "/proc");

// Ends the request's targets: takes a pidfd for each PID first (so that the PID cannot pass to
// another process in between), then compares each process's start and program with the target's
// marks and makes sure the signal would be allowed, and only when every target passes signals
// them all (SIGTERM to ask, SIGKILL to force) and waits up to `patience` for them to end. Then,
// only when all ended, each of the children the same way; the children that did not end are
// counted in the report. This process and the ones it runs under are left out of the request.
// Without pidfd support the signals go through kill(), and the wait checks every 150 ms.
EndReport endRequested(const EndRequest& request,
                       std::chrono::milliseconds patience = std::chrono::seconds(3));

// endRequested for the one target.
EndReport endProcess(const EndTarget& target, EndManner manner,
                     std::chrono::milliseconds patience = std::chrono::seconds(3));

}  // namespace velkin::linux_ending
