#include "product/src/ui/results_view/list_rows.h"

#include <algorithm>
#include <chrono>
#include <utility>

namespace velkin {

ListRows::ListRows(QObject* parent) : QObject(parent), model_(this) {
  expiryTimer_.setSingleShot(true);
  connect(&expiryTimer_, &QTimer::timeout, this, &ListRows::expireMarks);
}

int ListRows::current() const {
  const auto index = current_.index();
  return index ? int(*index) : -1;
}

const PortRow* ListRows::at(int row) const {
  const std::vector<LiveRows::Entry>& entries = model_.liveRows().entries();
  if (row < 0 || std::size_t(row) >= entries.size()) return nullptr;
  return &*entries[std::size_t(row)].row;
}

void ListRows::replace(std::optional<FilteredRows> rows) {
  model_.setRows(std::move(rows));
  expiryTimer_.stop();
  current_.follow(model_.liveRows());
}

void ListRows::update(FilteredRows rows, const ListSort& sort) {
  LiveRows::Order before;
  if (!sort.keys.empty()) {
    before = [sort](const PortRow& a, const PortRow& b) { return sortsBefore(a, b, sort); };
  }
  keepTopRow(model_.updateRows(std::move(rows), LiveRows::Clock::now(), before));
  scheduleExpiry();
  current_.follow(model_.liveRows());
}

void ListRows::select(int row) {
  if (row < 0) return;
  current_.select(std::size_t(row), model_.liveRows());
  current_.follow(model_.liveRows());
}

void ListRows::move(RowMove move, int pageRows) {
  current_.move(move, std::size_t(std::max(pageRows, 1)), model_.liveRows());
  current_.follow(model_.liveRows());
}

void ListRows::keepTopRow(const std::vector<ListEdit>& edits) {
  if (topRow_ < 0) return;
  const auto topAfter = indexAfterEdits(std::size_t(topRow_), edits);
  if (topAfter && int(*topAfter) != topRow_) {
    topRow_ = int(*topAfter);
    emit topRowMoved(topRow_);
  }
}

void ListRows::scheduleExpiry() {
  const auto next = model_.nextExpiry();
  if (!next) {
    expiryTimer_.stop();
    return;
  }
  const auto wait = std::chrono::ceil<std::chrono::milliseconds>(*next - LiveRows::Clock::now());
  expiryTimer_.start(std::max<std::chrono::milliseconds>(wait, std::chrono::milliseconds(0)));
}

void ListRows::expireMarks() {
  keepTopRow(model_.expireMarks(LiveRows::Clock::now()));
  current_.follow(model_.liveRows());
  emit marksExpired();
  scheduleExpiry();
}

}  // namespace velkin
