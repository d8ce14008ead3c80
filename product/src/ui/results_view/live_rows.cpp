#include "product/src/ui/results_view/live_rows.h"

#include <algorithm>
#include <tuple>

#include "product/src/logic/models/row_changes.h"

namespace velkin {
namespace {

// The display order's key: listening rows first, then by port, then by protocol text.
auto orderKey(const PortRow& row) {
  return std::make_tuple(!row.isListening(), row.port(), std::string_view(row.protocol()));
}

// Adds `edit`, merging it with the last one when they touch.
void append(std::vector<ListEdit>& edits, ListEdit edit) {
  if (!edits.empty()) {
    ListEdit& last = edits.back();
    if (last.kind == edit.kind && edit.kind != ListEdit::Kind::remove &&
        last.first + last.count == edit.first) {
      last.count += edit.count;
      return;
    }
    if (last.kind == edit.kind && edit.kind == ListEdit::Kind::remove && edit.first == last.first) {
      last.count += edit.count;
      return;
    }
  }
  edits.push_back(edit);
}

}  // namespace

void LiveRows::reset(std::optional<FilteredRows> rows) {
  rows_ = std::move(rows);
  entries_.clear();
  if (!rows_) return;
  entries_.reserve(rows_->size());
  for (const PortRow& row : *rows_) entries_.push_back({&row, nullptr});
}

std::vector<ListEdit> LiveRows::update(FilteredRows rows, Clock::time_point now,
                                       const Order& before) {
  const RowChanges changes = compareRows(
      entries_.size(), [this](std::size_t i) -> const PortRow& { return *entries_[i].row; },
      rows.size(), [&rows](std::size_t i) -> const PortRow& { return rows[i]; });
  std::vector<Entry> kept = entries_;
  std::vector<ListEdit> edits;
  // Rows still there show the new scan's row; one on its way out that came back stays.
  for (std::size_t next = 0; const auto& [at, to] : changes.kept) {
    Entry& entry = kept[at];
    const bool stateChanged =
        next < changes.changed.size() && changes.changed[next] == std::pair(at, to);
    if (stateChanged) ++next;
    const bool revived = entry.mark == RowMark::departing;
    entry.row = &rows[to];
    entry.departed.reset();
    if (revived) entry.mark = RowMark::none;
    if (stateChanged || revived) append(edits, {ListEdit::Kind::change, at, 1});
  }
  // What is no longer there goes grey where it stands.
  for (const std::size_t i : changes.gone) {
    Entry& entry = kept[i];
    if (entry.mark == RowMark::departing) continue;  // already on its way out
    entry.departed = std::make_shared<const PortRow>(*entry.row);
    entry.row = entry.departed.get();
    entry.mark = RowMark::departing;
    entry.markEnds = now + kMarkDuration;
    append(edits, {ListEdit::Kind::change, i, 1});
  }
  std::sort(edits.begin(), edits.end(),
            [](const ListEdit& a, const ListEdit& b) { return a.first < b.first; });

  // The new rows go where the list's order puts them: after every shown row that comes before
  // them or ties with them, so that rows that stay keep their order.
  const auto comesBefore = [&before](const PortRow& a, const PortRow& b) {
    return before ? before(a, b) : orderKey(a) < orderKey(b);
  };
  std::vector<Entry> merged;
  merged.reserve(kept.size() + changes.appeared.size());
  std::vector<ListEdit> inserts;
  std::size_t next = 0;
  for (const std::size_t index : changes.appeared) {
    const PortRow* row = &rows[index];
    while (next < kept.size() && !comesBefore(*row, *kept[next].row)) {
      merged.push_back(std::move(kept[next++]));
    }
    append(inserts, {ListEdit::Kind::insert, merged.size(), 1});
    merged.push_back({row, nullptr, RowMark::appeared, now + kMarkDuration});
  }
  while (next < kept.size()) merged.push_back(std::move(kept[next++]));

  entries_ = std::move(merged);
  rows_ = std::move(rows);
  // The changes named positions of the list before the inserts: move them to the final list.
  for (ListEdit& change : edits) change.first = *indexAfterEdits(change.first, inserts);
  inserts.insert(inserts.end(), edits.begin(), edits.end());
  return inserts;
}

std::vector<ListEdit> LiveRows::expire(Clock::time_point now) {
  std::vector<ListEdit> edits;
  std::vector<ListEdit> changes;  // positions in the final list, which `staying` becomes
  std::vector<Entry> staying;
  staying.reserve(entries_.size());
  for (Entry& entry : entries_) {
    if (entry.mark == RowMark::none || entry.markEnds > now) {
      staying.push_back(std::move(entry));
      continue;
    }
    if (entry.mark == RowMark::departing) {
      append(edits, {ListEdit::Kind::remove, staying.size(), 1});
      continue;
    }
    entry.mark = RowMark::none;
    append(changes, {ListEdit::Kind::change, staying.size(), 1});
    staying.push_back(std::move(entry));
  }
  entries_ = std::move(staying);
  edits.insert(edits.end(), changes.begin(), changes.end());
  return edits;
}

std::optional<LiveRows::Clock::time_point> LiveRows::nextExpiry() const {
  std::optional<Clock::time_point> next;
  for (const Entry& entry : entries_) {
    if (entry.mark == RowMark::none) continue;
    if (!next || entry.markEnds < *next) next = entry.markEnds;
  }
  return next;
}

std::optional<std::size_t> indexAfterEdits(std::size_t index, const std::vector<ListEdit>& edits) {
  for (const ListEdit& edit : edits) {
    switch (edit.kind) {
      case ListEdit::Kind::insert:
        if (edit.first <= index) index += edit.count;
        break;
      case ListEdit::Kind::remove:
        if (index >= edit.first && index < edit.first + edit.count) return std::nullopt;
        if (index >= edit.first + edit.count) index -= edit.count;
        break;
      case ListEdit::Kind::change:
        break;
    }
  }
  return index;
}

}  // namespace velkin
