#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "product/src/ui/results_view/list_sort.h"

namespace velkin {

// The columns of the list's table as the user arranged them: every column once, in the order
// shown, each with its width in logical pixels and whether it is shown. At least one column is
// always shown.
class TableColumns {
 public:
  static constexpr int kNarrowest = 40;
  static constexpr int kWidest = 800;

  struct Column {
    ListColumn column;
    int width;
    bool shown = true;

    friend bool operator==(const Column&, const Column&) = default;
  };

  // Every column in its default order and width, shown but for the traffic's, which do not fit
  // the default window beside the others.
  TableColumns();

  // The stored arrangement: `order` is "port:64,protocol:64,…" (the columns in their order, each
  // with its width), `hidden` "user,portName". A column that `order` names is shown unless
  // `hidden` names it; what either does not say takes the default: a column that `order` leaves
  // out (one newer than the stored arrangement) goes after those it names, in the default order,
  // shown or hidden as at first; a width out
  // of range is brought into it; a name it does not know, a second mention and an odd text are
  // passed over. When every column would be hidden, all are shown.
  static TableColumns parse(std::optional<std::string_view> order,
                            std::optional<std::string_view> hidden);
  std::string storedOrder() const;
  std::string storedHidden() const;

  const std::vector<Column>& columns() const { return columns_; }
  // The shown ones, in their order.
  std::vector<Column> shown() const;
  // The sum of the shown columns' widths.
  int shownWidth() const;

  // `column` at `width` (kept in range).
  TableColumns resized(ListColumn column, int width) const;
  // `column` moved by `places` among the shown columns (-1: one to the left); as far as it goes.
  TableColumns moved(ListColumn column, int places) const;
  // `column` shown or hidden; hiding the last shown column changes nothing.
  TableColumns withShown(ListColumn column, bool shown) const;
  // Whether `column` can be moved `places` (there is a shown column on that side).
  bool canMove(ListColumn column, int places) const;

  static int defaultWidth(ListColumn column);

  friend bool operator==(const TableColumns&, const TableColumns&) = default;

 private:
  std::vector<Column> columns_;
};

}  // namespace velkin
