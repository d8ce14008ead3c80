#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace velkin::scan_tool {

// velkin-scan: one scan through VelkinService, every row's copyText on its own line of `out`, in
// display order, without any filter.
//
//   velkin-scan [--netstat FILE --tasklist FILE] [--repeat N]
//
// --netstat/--tasklist replay recorded outputs instead of asking this system; --repeat runs N
// scans and writes the median time of each stage to `err` (the rows are printed once). Runs its
// own event loop: call it on a thread that has none.
//
// Returns the exit code: 0 after a scan, 1 when the scan failed (its text goes to `err`), 2 for
// a malformed command line (with the usage on `err`).
int runScanTool(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

}  // namespace velkin::scan_tool
