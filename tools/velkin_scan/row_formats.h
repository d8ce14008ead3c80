#pragma once

#include <ostream>
#include <string_view>
#include <vector>

#include "product/src/logic/models/port_row.h"

// The ways velkin-scan writes the rows of one scan.
namespace velkin::scan_tool {

enum class RowFormat {
  text,  // each row's clipboard line
  csv,   // RFC 4180: a header of the keys, then one record per row; lists joined with ";"
  json,  // an array of objects with the keys below; an unknown value is null
};

// The keys of the csv header and of each json object, in their order.
inline constexpr std::string_view kRowKeys[] = {
    "protocol", "localAddress", "foreignAddress", "port",        "state", "pid",
    "holders",  "processName",  "path",           "commandLine", "user",  "description",
    "services", "startTime",    "netns",          "container",   "bytesSent",
    "bytesReceived"};

// Writes `rows` to `out` in `format`. csv and json keep each value exactly, as their quoting and
// escaping carry any character; a byte sequence that is not UTF-8 (a process may name itself with
// any bytes) becomes U+FFFD in both, so that the output is always UTF-8. text is each row's
// copyText, whose controls are spelled out, so that a row is always one line.
void writeRows(const std::vector<PortRow>& rows, RowFormat format, std::ostream& out);

}  // namespace velkin::scan_tool
