#pragma once

#include <QAbstractListModel>
#include <vector>

#include "product/src/l10n/app_strings.h"
#include "product/src/ui/results_view/list_sort.h"
#include "product/src/ui/results_view/table_columns.h"

namespace velkin {

// The table's shown columns, in their order, for the header and for each row's cells: what each
// is, its title, its width and its place in the order of the list. A change of width or order
// of the list changes the columns in place, so the views keep their items; a column shown,
// hidden or moved replaces them.
class TableColumnsModel final : public QAbstractListModel {
  Q_OBJECT

 public:
  enum Role {
    columnRole = Qt::UserRole + 1,  // the column (ListColumn's value), the index of its cell
    titleRole,
    widthRole,
    sortDirectionRole,  // 0: no key, 1: ascending, 2: descending
    sortPlaceRole,      // its place among several keys (1 first); 0 for one key or none
    sortStateRole,      // the direction and place in words, for a screen reader; "" for none
    canMoveLeftRole,
    canMoveRightRole,
  };

  explicit TableColumnsModel(QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

  void show(const TableColumns& columns, const ListSort& sort, const AppStrings& strings);

 private:
  TableColumns columns_;
  std::vector<TableColumns::Column> shown_;
  ListSort sort_;
  const AppStrings* strings_ = &kAppStringsEn;
};

}  // namespace velkin
