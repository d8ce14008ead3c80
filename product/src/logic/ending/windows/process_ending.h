#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "product/src/logic/ending/end_request.h"

// Ending processes on Windows, synchronously: each call may wait for a process to end.
namespace velkin::windows_ending {

// What opening a process for ending found: its handle (owned by the caller through
// `close`), or the system's error code.
struct OpenedProcess {
  void* handle = nullptr;
  std::uint32_t error = 0;
};

// The system calls that ending goes through. The system's own by default; tests replace them,
// since Wine refuses nothing.
struct EndingCalls {
  // OpenProcess with PROCESS_TERMINATE | SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION.
  std::function<OpenedProcess(std::uint32_t pid)> open;
  // TerminateProcess(handle, 1): 0, or the error code.
  std::function<std::uint32_t(void* handle)> terminate;
};

EndingCalls systemCalls();

// The descendants of `parents` from one process snapshot: their children, theirs, and so on, each
// created no earlier than its parent, parents before their children, each once and none of
// `parents` among them. A parent that is gone or whose creation no longer matches its mark has
// none.
std::vector<EndTarget> descendantsOf(const std::vector<EndTarget>& parents);

// The processes that process `pid` runs under, from one snapshot: the process that created it,
// that one's creator, and so on, nearest first; one created after its child ends the line (its
// PID was given again).
std::vector<EndTarget> ancestorsOf(std::uint32_t pid);

// Ends the request's targets: opens each, compares its creation time and image path with the
// target's marks, and only when every target passes (and the system allows each to be opened
// for ending) terminates them all with exit code 1 and waits up to `patience` on their handles.
// Then, only when all ended, each of the children. This process and the ones it runs under are
// left out of the request.
EndReport endRequested(const EndRequest& request, const EndingCalls& calls,
                       std::uint32_t patienceMs = 5000);

// endRequested for the one target.
EndReport endProcess(const EndTarget& target, const EndingCalls& calls,
                     std::uint32_t patienceMs = 5000);

// The creation time of the process behind `handle`, as the mark that names it; 0 when unknown.
std::uint64_t creationMarkOf(void* handle);

// The image path of the process behind `handle` (ProcessDetails::programMark on Windows).
std::optional<std::string> programMarkOf(void* handle);

}  // namespace velkin::windows_ending
