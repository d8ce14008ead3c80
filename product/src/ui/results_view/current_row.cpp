#include "product/src/ui/results_view/current_row.h"

#include <algorithm>

namespace velkin {

std::optional<std::size_t> movedRow(std::optional<std::size_t> current, RowMove move,
                                    std::size_t count, std::size_t pageRows) {
  if (count == 0) return std::nullopt;
  const std::size_t last = count - 1;
  if (!current) return 0;
  const std::size_t from = std::min(*current, last);
  const std::size_t page = std::max<std::size_t>(pageRows, 1);
  switch (move) {
    case RowMove::up:
      return from == 0 ? 0 : from - 1;
    case RowMove::down:
      return std::min(from + 1, last);
    case RowMove::pageUp:
      return from < page ? 0 : from - page;
    case RowMove::pageDown:
      return std::min(from + page, last);
    case RowMove::home:
      return 0;
    case RowMove::end:
      return last;
  }
  return from;
}

RowKey RowKey::of(const PortRow& row) {
  return {row.protocol(), row.localAddress(), row.foreignAddress(), row.pid(),
          row.ownerStatus() == OwnerStatus::notVisible};
}

bool RowKey::matches(const PortRow& row) const {
  return row.pid() == pid && row.localAddress() == localAddress &&
         row.foreignAddress() == foreignAddress && row.protocol() == protocol;
}

std::optional<std::size_t> followRow(const RowKey& key, std::size_t lastIndex,
                                     const LiveRows& rows) {
  if (rows.size() == 0) return std::nullopt;
  // Rows move little between two lists: look near where it was first.
  const std::size_t size = rows.size();
  const std::size_t start = std::min(lastIndex, size - 1);
  for (std::size_t distance = 0; distance < size; ++distance) {
    const bool inBelow = start + distance < size;
    const bool inAbove = distance <= start;
    if (!inBelow && !inAbove) break;
    if (inBelow && key.matches(*rows[start + distance].row)) return start + distance;
    if (inAbove && distance > 0 && key.matches(*rows[start - distance].row)) {
      return start - distance;
    }
  }
  return start;
}

namespace {

// The row, not on its way out, of the socket whose hidden owner `key` names, now with its owner
// shown (an administrator revealed it); none when there is none.
std::optional<std::size_t> revealedRow(const RowKey& key, const LiveRows& rows) {
  if (!key.ownerHidden) return std::nullopt;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const PortRow& row = *rows[i].row;
    if (rows[i].mark != RowMark::departing && row.ownerStatus() != OwnerStatus::notVisible &&
        row.localAddress() == key.localAddress && row.foreignAddress() == key.foreignAddress &&
        row.protocol() == key.protocol) {
      return i;
    }
  }
  return std::nullopt;
}

}  // namespace

void CurrentRow::show(std::size_t index, const LiveRows& rows) {
  index_ = index;
  lastIndex_ = index;
  shown_ = RowKey::of(*rows[index].row);
}

void CurrentRow::select(std::size_t index, const LiveRows& rows) {
  if (index >= rows.size()) return;
  show(index, rows);
  chosen_ = shown_;
}

void CurrentRow::move(RowMove move, std::size_t pageRows, const LiveRows& rows) {
  const auto to = movedRow(index_, move, rows.size(), pageRows);
  if (to) select(*to, rows);
}

void CurrentRow::follow(const LiveRows& rows) {
  if (!chosen_ || rows.size() == 0) {
    index_.reset();
    return;
  }
  if (const auto revealed = revealedRow(*chosen_, rows)) {
    select(*revealed, rows);
    return;
  }
  const auto atChosen = followRow(*chosen_, lastIndex_, rows);
  if (chosen_->matches(*rows[*atChosen].row)) {
    show(*atChosen, rows);
    return;
  }
  // The chosen row is out of the list: the row that stands in for it keeps standing in.
  show(shown_ && *shown_ != *chosen_ ? *followRow(*shown_, lastIndex_, rows) : *atChosen, rows);
}

void CurrentRow::clear() {
  chosen_.reset();
  shown_.reset();
  lastIndex_ = 0;
  index_.reset();
}

}  // namespace velkin
