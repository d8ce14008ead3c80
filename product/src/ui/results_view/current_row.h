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
  bool ownerHidden = false;  // its owner was not visible to the user

  static RowKey of(const PortRow& row);
  bool matches(const PortRow& row) const;

  friend bool operator==(const RowKey&, const RowKey&) = default;
};

// Where the current row `key`, last seen at `lastIndex`, stands in `rows`: at its own row while
// that is in the list; once it has left, the row that took its place (the last row when the list
// got shorter); none for an empty list.
std::optional<std::size_t> followRow(const RowKey& key, std::size_t lastIndex,
                                     const LiveRows& rows);

// The current row of a live list. The user makes a row current (a click, the keys); from then
// on it is followed by its identity through every change of the list: live updates, the search
// and the switch. While the chosen row is out of the list, the row that took its place is
// current, and is followed in turn; the chosen row becomes current again once it is back. A row
// whose owner was hidden gives way to the row of the same socket whose owner is shown now, which
// is chosen from then on.
class CurrentRow {
 public:
  // The current row's position; none without one or in an empty list.
  std::optional<std::size_t> index() const { return index_; }

  // Makes the row at `index` of `rows` current; an index beyond the list changes nothing.
  void select(std::size_t index, const LiveRows& rows);

  // Moves the current row by `move` in `rows`, a page being `pageRows` rows.
  void move(RowMove move, std::size_t pageRows, const LiveRows& rows);

  // After `rows` replaced the list: where the current row stands now.
  void follow(const LiveRows& rows);

  // No current row any more.
  void clear();

 private:
  void show(std::size_t index, const LiveRows& rows);

  std::optional<RowKey> chosen_;  // the row the user made current
  std::optional<RowKey> shown_;   // the row marked as current: the chosen one while in the list
  std::size_t lastIndex_ = 0;
  std::optional<std::size_t> index_;
};

}  // namespace velkin
