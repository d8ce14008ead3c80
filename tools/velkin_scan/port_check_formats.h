#pragma once

#include <ostream>
#include <string>

#include "product/src/logic/port_check/port_verdicts.h"

// The ways velkin-scan --check writes what a check found.
namespace velkin::scan_tool {

enum class CheckFormat {
  text,  // one line for each protocol and family: "TCP IPv4 :8080 — free"
  json,  // one object with named keys (see the README)
};

// The reason of one verdict in words, as the text lines write it. Outside values (process
// names, paths, users, addresses, the system's words) are shown as runtime::visibleText does.
std::string verdictReason(const Verdict& verdict);

// Writes `report` to `out` in `format`.
void writeCheck(const PortCheckReport& report, CheckFormat format, std::ostream& out);

}  // namespace velkin::scan_tool
