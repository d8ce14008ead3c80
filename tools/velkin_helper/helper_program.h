#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace velkin::helper_tool {

// velkin-helper: the acts that need administrator rights, which polkit runs as root for a user of
// the window (see product/src/logic/elevation/helper_request.h for the requests). It reads
// nothing but its arguments, takes each of them only as numbers and addresses, applies every
// rule of ending (the system's own processes, kernel threads, the program that asked and the
// ones it runs under are never ended; each process is compared with its start and program first)
// and writes one answer to `out` (see helper_answer.h).
//
// Returns the exit code: 0 with an answer, 1 when the act could not be done at all (its reason
// on `err`), 2 for a request it does not take (with a refusal as the answer and the reason on
// `err`), and nothing done.
int runHelper(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

}  // namespace velkin::helper_tool
