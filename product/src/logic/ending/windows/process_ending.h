#pragma once

#include <cstdint>
#include <functional>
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

// The descendants of `parent` from one process snapshot: its children, theirs, and so on, each
// created no earlier than its parent, parents before their children. None when `parent` is gone
// or its creation no longer matches its mark.
std::vector<EndTarget> descendantsOf(const EndTarget& parent);

// Ends `target`: opens it, compares its creation time with the target's mark, terminates it
// with exit code 1 and waits up to `patience` on its handle.
EndReport endProcess(const EndTarget& target, const EndingCalls& calls,
                     std::uint32_t patienceMs = 5000);

// Ends the request's target, then, only when it ended, each of its children.
EndReport endRequested(const EndRequest& request, const EndingCalls& calls,
                       std::uint32_t patienceMs = 5000);

// The creation time of the process behind `handle`, as the mark that names it; 0 when unknown.
std::uint64_t creationMarkOf(void* handle);

}  // namespace velkin::windows_ending
