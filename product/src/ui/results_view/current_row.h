#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "product/src/logic/models/port_row.h"
#include "product/src/ui/results_view/live_rows.h"

namespace velkin {

// The keys that move the current row of the list.
enum class RowMove { up, down, pageUp, pageDown, home, end };

// The current row after `move` in a list of `count` rows that shows `pageRows` rows at a time;
// none for an empty list. From no current row, every key goes to the first row.
std::optional<std::size_t> movedRow(std::optional<std::size_t> current, RowMove move,
                                    std::size_t count, std::size_t pageRows);

// The identity of a row, kept beyond the row itself: the current row is followed by it.
struct RowKey {
  std::string protocol;
  std::string localAddress;
  std::string foreignAddress;
  std::int64_t pid = 0;

  static RowKey of(const PortRow& row);
  bool matches(const PortRow& row) const;
};

// Where the current row `key`, last seen at `lastIndex`, stands in `rows`: at its own row while
// that is in the list; once it has left, the row that took its place (the last row when the list
// got shorter); none for an empty list.
std::optional<std::size_t> followRow(const RowKey& key, std::size_t lastIndex,
                                     const LiveRows& rows);

}  // namespace velkin
