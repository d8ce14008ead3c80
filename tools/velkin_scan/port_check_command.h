#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace velkin::scan_tool {

// Whether the command line asks for a port check (it holds --check).
bool asksForPortCheck(const std::vector<std::string>& arguments);

// velkin-scan --check: one scan for the rows of the port, then a check of the port in each
// protocol and address family, written to `out`.
//
//   velkin-scan --check PORT [--protocol tcp|udp] [--format text|json]
//               [--source native|commands] [--netstat FILE --tasklist FILE]
//
// Returns the exit code: 0 when the port is free for an ordinary program, 1 when it is not, 2
// for a malformed command line (with the usage on `err`). A scan that fails is said on `err`,
// and the check goes on without its rows. Runs its own event loop: call it on a thread that has
// none.
int runPortCheckCommand(const std::vector<std::string>& arguments, std::ostream& out,
                        std::ostream& err);

}  // namespace velkin::scan_tool
