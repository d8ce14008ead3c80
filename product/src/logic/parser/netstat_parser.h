#pragma once

#include <string_view>
#include <vector>

#include "product/src/logic/models/port_row.h"

namespace velkin {

// Reads the socket lines of `netstat -ano` output: "TCP <local> <foreign> <state> <pid>" and
// "UDP <local> <foreign> <pid>", columns separated by runs of white space, the protocol word in
// any letter case. A TCP state of several words (as some languages print it) is read whole when
// the process identifier is the last column. Lines are trimmed of white space and byte-order
// marks. The foreign address is kept as printed; a TCP row whose foreign address is 0.0.0.0:0 or
// [::]:0 counts as listening, whatever its state word. Every other line (title, headings, blank, malformed) is skipped. Rows come in
// the order of the lines, without process names. Never throws on any input.
std::vector<PortRow> parseNetstat(std::string_view text);

}  // namespace velkin
