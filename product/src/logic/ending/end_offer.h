#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "product/src/logic/models/port_row.h"

namespace velkin {

// Why "End process…" is not offered for a process.
enum class EndRefusal : std::uint8_t {
  none,             // it is offered
  noProcess,        // the row has no known process
  ownProcess,       // the process is this program, or one that this program runs under
  systemProcess,    // the system itself: Windows' idle process and System (PID 0 and 4), init
  criticalProcess,  // a process the system cannot run without, or a kernel thread
  // The process only passes the port on to a container, whose process cannot be ended from
  // here: stopping the container frees the port.
  relayedContainer,
};

// A process known by its PID and, when known, the mark of its start.
struct MarkedProcess {
  std::int64_t pid = 0;
  std::optional<std::uint64_t> startMark{};
};

// Which system's rules apply, which process is this program, and which ones it runs under.
struct EndRules {
  std::int64_t ownPid = 0;
  bool windows = false;
  // Its parent, the parent's parent, and so on: ending one of them may end this program with it
  // (a terminal that closes hangs up on what runs in it), so none of them is ever ended.
  std::vector<MarkedProcess> ancestors{};
};

// Whether one process that holds a row's socket may be ended, and why not.
EndRefusal endRefusalFor(const SocketHolder& holder, const EndRules& rules);

// Whether ending is offered for `row`: when any of the processes that hold its socket may be
// ended; else why not, as for the process the row names.
EndRefusal endRefusalFor(const PortRow& row, const EndRules& rules);

// The processes that hold `row`'s socket, in the row's order (the one it names first): those that
// may be ended, and those that may not and so keep the port open (this program, the ones it runs
// under, the system's own and its critical processes).
struct RowHolders {
  std::vector<SocketHolder> endable;
  std::vector<SocketHolder> kept;
};
RowHolders rowHolders(const PortRow& row, const EndRules& rules);

// For a row whose process only passes its port on (a relay of WSL or docker-proxy): the row of
// the socket behind it, when ending what holds that is offered, with the rules it is ended by
// and the WSL distribution it runs in (empty for this system's own). Ending the relay would
// break the forwarding and leave the server running, so that is what is offered instead.
struct RelayedEnding {
  PortRow listener;
  EndRules rules;
  std::string distribution;
};
std::optional<RelayedEnding> relayedEnding(const PortRow& row, const EndRules& rules);

}  // namespace velkin
