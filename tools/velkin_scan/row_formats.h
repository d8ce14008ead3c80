#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "product/src/logic/models/port_row.h"

// The ways velkin-scan writes the rows of one scan.
namespace velkin::scan_tool {

enum class RowFormat {
  text,  // one line per row: protocol, local and foreign address, state, and the owner
  csv,   // RFC 4180: a header of the keys, then one record per row; lists joined with ";"
  json,  // an array of objects with the keys below; an unknown value is null
};

// The keys of the csv header and of each json object, in their order.
inline constexpr std::string_view kRowKeys[] = {
    "protocol",    "localAddress", "foreignAddress", "port",        "state",
    "ipv6Only",    "pid",          "holders",        "processName", "path",
    "commandLine", "user",         "description",    "services",    "startTime",
    "netns",       "container"};

// The text format's line of a row, which names one socket as the system's listing does: "TCP
// 0.0.0.0:2222 0.0.0.0:0 LISTENING — sshd (8511)", "UDP [::]:5353 *:* — avahi-daemon (612)". Its
// texts are shown as runtime::visibleText shows them, so that it is always one line.
std::string textLineOf(const PortRow& row);

// Writes `rows` to `out` in `format`, row by row, in parts as they are made. csv and json keep
// each value exactly, as their quoting and escaping carry any character; a byte sequence that is
// not UTF-8 (a process may name itself with any bytes) becomes U+FFFD in both, so that the output
// is always UTF-8. text is textLineOf each row.
void writeRows(const std::vector<PortRow>& rows, RowFormat format, std::ostream& out);

}  // namespace velkin::scan_tool
