#pragma once

#include <functional>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace velkin::scan_tool {

// velkin-scan: one scan through VelkinService, every row written to `out` in display order,
// without any filter: by default each row's copyText on its own line; csv or json with --format
// (see row_formats.h).
//
//   velkin-scan [--source native|commands] [--netstat FILE --tasklist FILE]
//               [--format text|csv|json] [--repeat N] [--watch [--interval MS]]
//   velkin-scan --help | -h | --version
//   velkin-scan --check PORT ...   (a port check instead: see port_check_command.h)
//   velkin-scan --free PORT ...    (end what holds a port: see free_port_command.h)
//   velkin-scan --close LOCAL REMOTE  (close one connection: see close_command.h)
//
// --source chooses where the scan comes from: this system's socket tables (native, the default)
// or the text of the listing commands (commands; on Windows the live commands, elsewhere only a
// replay). --netstat/--tasklist replay recorded command outputs instead of asking this system.
// --repeat runs N scans and writes the median time of each stage to `err` (the rows are printed
// once). --watch prints the list once and then, after each further scan, "+ <line>" for every row
// that appeared and "- <line>" for every row that went away, until `stopRequested` says so.
// Runs its own event loop: call it on a thread that has none.
//
// `stopRequested` is asked while the tool waits between scans of --watch (several times a
// second) and gets the number of scans done so far. `answers` is the terminal that --free asks
// before it ends anything; null when there is none.
//
// --help and --version write the usage or the version to `out` (see scan_options.h).
//
// Returns the exit code: 0 after a scan, a stopped watch, --help or --version; 1 when a scan
// failed (its text goes to `err`) or `out` failed a write (the reason goes to `err`, and a
// watch stops); 2 for a malformed command line (with the usage on `err`).
int runScanTool(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err,
                const std::function<bool(int scans)>& stopRequested = {},
                std::istream* answers = nullptr);

}  // namespace velkin::scan_tool
