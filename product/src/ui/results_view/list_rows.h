#pragma once

#include <QObject>
#include <QTimer>
#include <optional>

#include "product/src/logic/models/filtered_rows.h"
#include "product/src/ui/results_view/current_row.h"
#include "product/src/ui/results_view/list_sort.h"
#include "product/src/ui/results_view/port_list_model.h"

namespace velkin {

// The rows of the list view: the model, a live update's changes row by row with the marks of the
// rows it brought or took away (ended when their time is over), the current row, and the row at
// the top of the viewport, which a change keeps there.
class ListRows : public QObject {
  Q_OBJECT

 public:
  explicit ListRows(QObject* parent = nullptr);

  PortListModel& model() { return model_; }
  const PortListModel& model() const { return model_; }
  int count() const { return model_.rowCount(); }
  // The current row (-1: none).
  int current() const;
  // The row at `row`, as the scan shows it now; null beyond the list.
  const PortRow* at(int row) const;

  // Replaces every row (none outside the list view).
  void replace(std::optional<FilteredRows> rows);
  // A live update in the list's order `sort`: the rows change one by one.
  void update(FilteredRows rows, const ListSort& sort);

  // The row at the top of the viewport (-1: none).
  void setTopRow(int row) { topRow_ = row; }
  // Makes `row` current; a row beyond the list changes nothing.
  void select(int row);
  // Moves the current row; a page is `pageRows` rows.
  void move(RowMove move, int pageRows);

 signals:
  // A change moved the row at the top of the viewport to `row`.
  void topRowMoved(int row);
  // Marks ran out and took their departed rows away.
  void marksExpired();

 private:
  // Keeps the row at the top where it was seen, after `edits`.
  void keepTopRow(const std::vector<ListEdit>& edits);
  void expireMarks();
  void scheduleExpiry();

  PortListModel model_;
  int topRow_ = -1;
  CurrentRow current_;
  QTimer expiryTimer_;
};

}  // namespace velkin
