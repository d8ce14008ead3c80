#pragma once

#include <cstddef>
#include <functional>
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
  // (old index, new index) of every row in both lists, by old index.
  std::vector<std::pair<std::size_t, std::size_t>> kept;
  // The pairs of `kept` whose state or other holders changed.
  std::vector<std::pair<std::size_t, std::size_t>> changed;

  bool empty() const { return appeared.empty() && gone.empty() && changed.empty(); }
};

// The row at an index of a list that is not a plain list of rows.
using RowAt = std::function<const PortRow&(std::size_t)>;

// Each list of indices ascending.
RowChanges compareRows(std::size_t beforeCount, const RowAt& before, std::size_t afterCount,
                       const RowAt& after);
RowChanges compareRows(std::span<const PortRow> before, std::span<const PortRow> after);

}  // namespace velkin
