#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace velkin::bench {

struct CommandRun {
  double milliseconds = 0;  // from start to exit, output read to its end
  std::size_t outputLines = 0;
};

// Runs a program (found on PATH, no shell) with its standard output read through a pipe, as a
// caller that uses the output would, and standard error discarded. Nothing when it cannot be
// started or exits with a failure.
std::optional<CommandRun> timeCommand(const std::vector<std::string>& arguments);

}  // namespace velkin::bench
