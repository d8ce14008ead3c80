#pragma once

#include <cstddef>
#include <span>
#include <utility>
#include <vector>

#include "product/src/logic/models/port_row.h"

namespace velkin {

// How one list of rows became another, compared by the rows' identity (protocol, local address,
// foreign address and PID); order plays no part. A socket listed twice is matched twice, first
// to first.
struct RowChanges {
  std::vector<std::size_t> appeared;  // indices into the new list
  std::vector<std::size_t> gone;      // indices into the old list
  // (old index, new index) of the rows in both lists whose state changed.
  std::vector<std::pair<std::size_t, std::size_t>> changed;

  bool empty() const { return appeared.empty() && gone.empty() && changed.empty(); }
};

// Each list of indices ascending.
RowChanges compareRows(std::span<const PortRow> before, std::span<const PortRow> after);

}  // namespace velkin
