#pragma once

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "product/src/logic/closing/connection_closer.h"
#include "product/src/logic/service/port_scan_source.h"

namespace velkin::scan_tool {

// Whether the command line asks to close a connection (it holds --close).
bool asksToCloseConnection(const std::vector<std::string>& arguments);

// velkin-scan --close LOCAL REMOTE: closes the TCP connection between the two ends, as the list
// writes them ("10.0.0.5:51000", "[::1]:8080"), without ending its program, then scans again:
// a connection that the system says it closed but that is still listed is said to be still
// there. `closer` and `source` are this system's unless given.
//
// Returns the exit code: 0 when it is closed, 1 when it is not (no such connection, a missing
// right, a system that cannot close it, still there), 2 for a malformed command line.
int runCloseCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err,
                    std::shared_ptr<const ConnectionCloser> closer = nullptr,
                    std::shared_ptr<const PortScanSource> source = nullptr);

}  // namespace velkin::scan_tool
