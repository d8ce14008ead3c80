#pragma once

#include <string_view>

#include "product/src/logic/parser/process_names.h"

namespace velkin {

// Reads `tasklist /fo csv /nh` output: every line that starts with "<image name>","<pid>" (the
// name without double quotes, the identifier one or more digits 0-9) gives that identifier its
// name; a later line with the same identifier wins. Other lines are skipped. Never throws on any
// input. Lines are trimmed of white space and byte-order marks first.
ProcessNames parseTasklist(std::string_view text);

}  // namespace velkin
