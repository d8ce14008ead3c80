#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What ending a process asks for and what came of it.
namespace velkin {

// One process to end, named by its PID, the system's mark of its start and the mark of the
// program it runs, so that neither a later process that got the same PID nor another program
// that the process started in its place (exec) is ever taken for it.
struct EndTarget {
  std::int64_t pid = 0;
  std::optional<std::uint64_t> startMark{};  // absent: the PID alone names it
  std::string name{};
  std::optional<std::string> programMark{};  // ProcessDetails::programMark; absent: not compared
  // The WSL distribution that the process runs in, whose PIDs are its own (Windows); empty for a
  // process of this system.
  std::string distribution{};
};

// How a process is asked to end.
enum class EndManner : std::uint8_t {
  ask,    // the polite request (SIGTERM on Linux; Windows has none, and ends at once)
  force,  // at once (SIGKILL, TerminateProcess)
};

// Whether `target` is one of `spared`: the same PID, and the same start when both are known.
bool isAmong(const EndTarget& target, const std::vector<EndTarget>& spared);

// `targets` without those that are among `spared`, in their order.
std::vector<EndTarget> without(const std::vector<EndTarget>& targets,
                               const std::vector<EndTarget>& spared);

struct EndRequest {
  // The processes that hold the port, all of them ended together: every one is checked before
  // any is asked, and when one of them is no longer the process it names, none is.
  std::vector<EndTarget> targets{};
  std::vector<EndTarget> children{};  // ended after the targets, each checked the same way
  EndManner manner = EndManner::ask;
};

enum class EndOutcome : std::uint8_t {
  ended,         // the processes are gone now
  alreadyGone,   // they had ended before they were asked
  replaced,      // a PID belongs to another program now: nothing was ended
  stillRunning,  // they were asked and one did not end in time (Linux); forcing is the next step
  notAllowed,    // the system refused: another user's process, or one that needs elevation
  failed,        // any other error, in the system's words
};

struct EndReport {
  EndOutcome outcome = EndOutcome::failed;
  std::string systemText{};  // the system's words for a failure
  // The targets the outcome speaks of, in the request's order, by PID: those that ended, that
  // still run, that were not allowed (with those that run beside them), or that were replaced.
  std::vector<std::int64_t> about{};
  std::size_t childrenLeft = 0;  // children that were asked to end and did not
};

}  // namespace velkin
