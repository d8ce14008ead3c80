#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What ending a process asks for and what came of it.
namespace velkin {

// One process to end, named by its PID and the system's mark of its start, so that a later
// process that got the same PID is never taken for it.
struct EndTarget {
  std::int64_t pid = 0;
  std::optional<std::uint64_t> startMark{};  // absent: the PID alone names it
  std::string name{};
};

// How a process is asked to end.
enum class EndManner : std::uint8_t {
  ask,    // the polite request (SIGTERM on Linux; Windows has none, and ends at once)
  force,  // at once (SIGKILL, TerminateProcess)
};

struct EndRequest {
  EndTarget target;
  std::vector<EndTarget> children{};  // ended after the target, each checked the same way
  EndManner manner = EndManner::ask;
};

enum class EndOutcome : std::uint8_t {
  ended,         // the process is gone now
  alreadyGone,   // it had ended before it was asked
  replaced,      // its PID belongs to another program now: nothing was ended
  stillRunning,  // it was asked and did not end in time (Linux); forcing it is the next step
  notAllowed,    // the system refused: another user's process, or one that needs elevation
  failed,        // any other error, in the system's words
};

struct EndReport {
  EndOutcome outcome = EndOutcome::failed;
  std::string systemText{};      // the system's words for a failure
  std::size_t childrenLeft = 0;  // children that were asked to end and did not
};

}  // namespace velkin
