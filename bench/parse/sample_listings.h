#pragma once

// Generated command output of a busy Windows PC, for the parser and filter benchmarks.

#include <cstddef>
#include <string>

namespace velkin::bench {

// `netstat -ano` output with `sockets` socket lines owned by `processes` processes: the title
// and heading lines, then TCP over IPv4 and IPv6 (listening, established and closing states) and
// UDP, padded to the column widths netstat uses, CR LF line ends. The same seed gives the same
// text.
std::string sampleNetstat(std::size_t sockets, std::size_t processes, unsigned seed = 1);

// `tasklist /fo csv /nh` output for the same `processes` processes.
std::string sampleTasklist(std::size_t processes);

}  // namespace velkin::bench
