#pragma once

#include <cstdint>

#include "product/src/logic/models/port_row.h"

namespace velkin {

// Why "End process…" is not offered for a row.
enum class EndRefusal : std::uint8_t {
  none,             // it is offered
  noProcess,        // the row has no known process
  ownProcess,       // the process is this program
  systemProcess,    // the system itself: Windows' idle process and System (PID 0 and 4), init
  criticalProcess,  // a process the system cannot run without, or a kernel thread
};

// Which system's rules apply, and which process is this program.
struct EndRules {
  std::int64_t ownPid = 0;
  bool windows = false;
};

// Whether the process of `row` may be ended from the list, and why not.
EndRefusal endRefusalFor(const PortRow& row, const EndRules& rules);

}  // namespace velkin
