#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "product/src/logic/port_check/port_facts.h"

// What netsh prints about ports, read from its text as a user's Windows prints it: the headings
// are in the system's language, so only the shape of the data lines is relied on. Pure
// functions of the text (every system builds them); a line of another shape is skipped.
namespace velkin::windows_ports {

// `netsh interface ipv4|ipv6 show excludedportrange protocol=tcp|udp`: each data line holds two
// port numbers, the first not above the second, and an optional "*" for an administered
// exclusion.
std::vector<ExcludedRange> parseExcludedPortRanges(std::string_view text);

// `netsh int ipv4|ipv6 show dynamicport tcp|udp`: the first two lines of the form
// "<label> : <number>" are the start port and the number of ports. None unless they make a
// range of ports 1 to 65535.
std::optional<PortRange> parseDynamicPortRange(std::string_view text);

// `netsh http show servicestate view=requestq`: a line at the start of its row (not indented)
// that has a text after its first colon starts a queue, named by that text as the system wrote
// it; within it each line that is an http:// or https:// address is one of its URLs, and each
// line "<label>: <number>, <label>: <path>" one of its processes. Everything else is left as
// the system wrote it, unread.
std::vector<RequestQueue> parseRequestQueues(std::string_view text);

}  // namespace velkin::windows_ports
