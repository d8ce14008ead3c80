#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace velkin::bench {

struct CommandRun {
  double milliseconds = 0;     // from start to exit, output read to its end
  double cpuMilliseconds = 0;  // the processor time of the command (user and system)
  std::size_t outputLines = 0;
  double maxResidentMiB = 0;  // the most memory it held at once
};

// The processor time (user and system) that the calling thread has used so far.
double threadCpuMilliseconds();

// Runs a program (found on PATH, no shell) with its standard output read through a pipe, as a
// caller that uses the output would, and standard error discarded. Nothing when it cannot be
// started or exits with a failure.
std::optional<CommandRun> timeCommand(const std::vector<std::string>& arguments);

}  // namespace velkin::bench
