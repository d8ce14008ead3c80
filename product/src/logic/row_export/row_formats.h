#pragma once

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "product/src/logic/models/port_row.h"

// The ways the rows of a scan are written: by velkin-scan, and by the window's "Save list…".
namespace velkin {

enum class RowFormat {
  text,  // one line per socket: protocol, local and foreign address, state, and the owner
  csv,   // RFC 4180: a header of the keys, then one record per row; lists joined with ";"
  json,  // an array of objects with the keys below; an unknown value is null
};

// The keys of the csv header and of each json object, in their order; "remoteName" comes last,
// and only when the names of remote addresses are asked for.
inline constexpr std::string_view kRowKeys[] = {
    "protocol",    "localAddress", "foreignAddress", "port",        "state",
    "ipv6Only",    "pid",          "holders",        "processName", "path",
    "commandLine", "user",         "description",    "services",    "startTime",
    "portName",    "netns",        "container",      "bytesSent",   "bytesReceived"};
inline constexpr std::string_view kRemoteNameKey = "remoteName";

// What the rows are written with beyond their own values.
struct RowExtras {
  // The name of a row's remote address, where host names are asked for; none for a row without
  // one. Unset: there is no remoteName key at all.
  std::function<std::optional<std::string>(const PortRow&)> remoteName;
  // For spreadsheets: a csv field that would start a formula (its first character =, +, -, @, a
  // tab or a carriage return) gets a leading ' and quotes, as OWASP recommends against formula
  // injection. velkin-scan writes exact values for scripts, without it.
  bool guardFormulas = false;
};

// The text format's line of a row, which names one socket as the system's listing does: "TCP
// 0.0.0.0:2222 0.0.0.0:0 LISTENING — sshd (8511)", "UDP [::]:5353 *:* — avahi-daemon (612)". Its
// texts are shown as runtime::visibleText shows them, so that it is always one line. With the
// name of the remote address after it, where the names are asked for: "140.82.112.3:443 (calls
// itself lb-140.github.com)".
std::string textLineOf(const PortRow& row, const std::optional<std::string>& remoteName = {});

// Writes `rows` to `out` in `format`, row by row, in parts as they are made. csv and json keep
// each value exactly, as their quoting and escaping carry any character; a byte sequence that is
// not UTF-8 (a process may name itself with any bytes) becomes U+FFFD in both, so that the output
// is always UTF-8. text is textLineOf each row, with its remote address's name where the names
// are asked for.
void writeRows(const std::vector<PortRow>& rows, RowFormat format, std::ostream& out,
               const RowExtras& extras = {});
// The same as one text.
std::string rowsText(const std::vector<PortRow>& rows, RowFormat format,
                     const RowExtras& extras = {});

}  // namespace velkin
