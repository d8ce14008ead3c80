#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace velkin {

// One named stage of a scan and how long it took ("sockets", "processes", "commands", ...).
struct ScanStage {
  std::string name;
  std::chrono::nanoseconds duration{};
};
// The stages of one scan in the order they ran.
using ScanTimings = std::vector<ScanStage>;

}  // namespace velkin
