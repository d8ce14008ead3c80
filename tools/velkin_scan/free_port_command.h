#pragma once

#include <istream>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "product/src/logic/ending/end_offer.h"
#include "product/src/logic/ending/process_ender.h"
#include "product/src/logic/service/port_scan_source.h"

namespace velkin::scan_tool {

// Whether the command line asks to free a port (it holds --free).
bool asksToFreePort(const std::vector<std::string>& arguments);

// Where --free reads the sockets and how it ends their processes: this system's by default.
struct FreePortSystem {
  std::shared_ptr<const PortScanSource> source;
  std::shared_ptr<const ProcessEnder> ender;
  EndRules rules;
};
FreePortSystem thisSystem();

// velkin-scan --free PORT [--force] [--yes]: ends every process that holds a socket on the local
// port PORT (TCP in any state, and UDP), all of them together, with the window's rules: each one
// is compared with its start and its program just before it is signalled, and when one is no
// longer the process listed, none is ended; this program, the ones it runs under and the
// system's own processes are never ended and are said to keep the port. It lists what it will
// end and asks on `answers` (a terminal; null when there is none, and then it needs --yes).
// --force ends them at once (SIGKILL, TerminateProcess) instead of asking them to end. Then it
// scans again to say whether the port is free.
//
// Returns the exit code: 0 when the port is free (nothing held it, or its holders ended), 1 when
// it is not (a holder that cannot be ended or cannot be seen, a refusal, one that still runs, an
// answer of no), 2 for a malformed command line (with the usage on `err`).
int runFreePortCommand(const std::vector<std::string>& arguments, std::ostream& out,
                       std::ostream& err, std::istream* answers,
                       const FreePortSystem& system = thisSystem());

}  // namespace velkin::scan_tool
