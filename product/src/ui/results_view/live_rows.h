#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "product/src/logic/models/filtered_rows.h"
#include "product/src/logic/models/port_row.h"

namespace velkin {

// How a row of a live list is shown for a moment after an update.
enum class RowMark {
  none,
  appeared,   // new in the last updates: tinted
  departing,  // gone from the system: shown greyed out until it leaves
};

// One change to the shown list, for a list model. The inserts and removes come first, each
// applying to the list as the ones before it left it; the changes come last and name positions
// of the final list.
struct ListEdit {
  enum class Kind { insert, remove, change };
  Kind kind;
  std::size_t first;
  std::size_t count;

  friend bool operator==(const ListEdit&, const ListEdit&) = default;
};

// The rows that the port list shows while the machine changes under it, without any toolkit.
// A live update compares the new rows with the shown ones by identity: rows that appeared are
// inserted where the display order puts them and marked for a while; rows that went away stay
// where they were, marked as departing, until their time is over; rows whose state changed are
// changed in place. Rows that stay keep their place (and so their views). Any other change of the
// list (a load, the search, the toggle) replaces it without marks.
class LiveRows {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr std::chrono::milliseconds kMarkDuration{2000};

  struct Entry {
    const PortRow* row;                       // into the current rows, or into `departed`
    std::shared_ptr<const PortRow> departed;  // the row's own copy once it went away
    RowMark mark = RowMark::none;
    Clock::time_point markEnds{};
  };

  // Shows `rows` as they are, without marks. Returns nothing: the list is replaced.
  void reset(std::optional<FilteredRows> rows);

  // Whether a row comes before another in the list's order.
  using Order = std::function<bool(const PortRow&, const PortRow&)>;

  // A live update to `rows` at `now`: the edits that turn the shown list into the new one. New
  // rows go where `before` puts them among the shown ones (by default, the default order:
  // listening rows first, then by port, then by protocol).
  std::vector<ListEdit> update(FilteredRows rows, Clock::time_point now, const Order& before = {});

  // Ends the marks whose time is over at `now`: departing rows leave, appeared rows become
  // plain. The edits that do so.
  std::vector<ListEdit> expire(Clock::time_point now);

  // When the next mark ends; none without marks.
  std::optional<Clock::time_point> nextExpiry() const;

  std::size_t size() const { return entries_.size(); }
  const Entry& operator[](std::size_t i) const { return entries_[i]; }
  const std::vector<Entry>& entries() const { return entries_; }

 private:
  std::optional<FilteredRows> rows_;  // keeps the current rows alive
  std::vector<Entry> entries_;
};

// Where the row shown at `index` before `edits` is shown after them; none when it was removed.
std::optional<std::size_t> indexAfterEdits(std::size_t index, const std::vector<ListEdit>& edits);

}  // namespace velkin
