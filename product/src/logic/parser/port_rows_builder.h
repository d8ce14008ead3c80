#pragma once

#include <vector>

#include "product/src/logic/models/port_row.h"
#include "product/src/logic/parser/process_names.h"

namespace velkin {

// Gives every row the process name of its PID (absent when `names` has none) and sorts the rows
// for display: listening rows first, then by port, then by protocol text. Keeps every row,
// duplicates included. Takes the rows by value: pass them with std::move when they are not needed
// afterwards; the caller's own list is never changed.
std::vector<PortRow> buildPortRows(std::vector<PortRow> rows, const ProcessNames& names);

// Sorts rows that already carry their process names for display, in the order of buildPortRows.
std::vector<PortRow> sortPortRows(std::vector<PortRow> rows);

}  // namespace velkin
