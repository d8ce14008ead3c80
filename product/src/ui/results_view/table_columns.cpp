#include "product/src/ui/results_view/table_columns.h"

#include <algorithm>
#include <charconv>

namespace velkin {
namespace {

// Sized so that the columns shown at first fit the default window's width (1100) beside the
// margins; the traffic's take the room of "↑ 1000 KB · 1000 KB/s".
constexpr int kDefaultWidths[kListColumnCount] = {96, 88,  168, 176, 108, 160,
                                                  72, 100, 108, 160, 160};
// The traffic's columns would not fit beside the others: they wait in the header's menu.
constexpr bool kShownAtFirst[kListColumnCount] = {true, true, true, true,  true, true,
                                                  true, true, true, false, false};

int clampWidth(int width) {
  return std::clamp(width, TableColumns::kNarrowest, TableColumns::kWidest);
}

std::vector<std::string_view> itemsOf(std::string_view text) {
  std::vector<std::string_view> items;
  while (!text.empty()) {
    const std::size_t comma = text.find(',');
    items.push_back(text.substr(0, comma));
    text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
  }
  return items;
}

}  // namespace

TableColumns::TableColumns() {
  for (std::size_t i = 0; i < kListColumnCount; ++i) {
    columns_.push_back({ListColumn(i), kDefaultWidths[i], kShownAtFirst[i]});
  }
}

int TableColumns::defaultWidth(ListColumn column) {
  return kDefaultWidths[std::size_t(column)];
}

TableColumns TableColumns::parse(std::optional<std::string_view> order,
                                 std::optional<std::string_view> hidden) {
  TableColumns result;
  std::vector<Column> named;
  const auto isNamed = [&named](ListColumn column) {
    return std::any_of(named.begin(), named.end(),
                       [column](const Column& c) { return c.column == column; });
  };
  for (const std::string_view item : itemsOf(order.value_or(""))) {
    const std::size_t colon = item.find(':');
    const auto column = columnNamed(item.substr(0, colon));
    if (!column || isNamed(*column)) continue;
    int width = defaultWidth(*column);
    if (colon != std::string_view::npos) {
      const std::string_view digits = item.substr(colon + 1);
      int value = 0;
      const auto parsed = std::from_chars(digits.data(), digits.data() + digits.size(), value);
      if (parsed.ec == std::errc() && parsed.ptr == digits.data() + digits.size()) {
        width = clampWidth(value);
      }
    }
    named.push_back({*column, width, true});
  }
  for (const Column& column : result.columns_) {
    if (!isNamed(column.column)) named.push_back(column);
  }
  for (const std::string_view item : itemsOf(hidden.value_or(""))) {
    const auto column = columnNamed(item);
    if (!column) continue;
    for (Column& c : named) {
      if (c.column == *column) c.shown = false;
    }
  }
  if (std::none_of(named.begin(), named.end(), [](const Column& c) { return c.shown; })) {
    for (Column& c : named) c.shown = true;
  }
  result.columns_ = std::move(named);
  return result;
}

std::string TableColumns::storedOrder() const {
  std::string text;
  for (const Column& column : columns_) {
    if (!text.empty()) text += ',';
    text += columnId(column.column);
    text += ':';
    text += std::to_string(column.width);
  }
  return text;
}

std::string TableColumns::storedHidden() const {
  std::string text;
  for (const Column& column : columns_) {
    if (column.shown) continue;
    if (!text.empty()) text += ',';
    text += columnId(column.column);
  }
  return text;
}

std::vector<TableColumns::Column> TableColumns::shown() const {
  std::vector<Column> result;
  for (const Column& column : columns_) {
    if (column.shown) result.push_back(column);
  }
  return result;
}

int TableColumns::shownWidth() const {
  int width = 0;
  for (const Column& column : columns_) {
    if (column.shown) width += column.width;
  }
  return width;
}

TableColumns TableColumns::resized(ListColumn column, int width) const {
  TableColumns next = *this;
  for (Column& c : next.columns_) {
    if (c.column == column) c.width = clampWidth(width);
  }
  return next;
}

bool TableColumns::canMove(ListColumn column, int places) const {
  return moved(column, places) != *this;
}

TableColumns TableColumns::moved(ListColumn column, int places) const {
  TableColumns next = *this;
  auto& columns = next.columns_;
  auto at = std::find_if(columns.begin(), columns.end(),
                         [column](const Column& c) { return c.column == column; });
  if (at == columns.end() || !at->shown) return next;
  // One shown column at a time, past the hidden ones between.
  for (; places < 0; ++places) {
    auto before = at;
    do {
      if (before == columns.begin()) return next;
      --before;
    } while (!before->shown);
    std::rotate(before, at, at + 1);
    at = before;
  }
  for (; places > 0; --places) {
    auto after = at;
    do {
      ++after;
      if (after == columns.end()) return next;
    } while (!after->shown);
    std::rotate(at, at + 1, after + 1);
    at = after;
  }
  return next;
}

TableColumns TableColumns::withShown(ListColumn column, bool shown) const {
  TableColumns next = *this;
  for (Column& c : next.columns_) {
    if (c.column == column) c.shown = shown;
  }
  if (next.shown().empty()) return *this;
  return next;
}

}  // namespace velkin
