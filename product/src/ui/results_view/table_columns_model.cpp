#include "product/src/ui/results_view/table_columns_model.h"

#include "core/src/ui/provider_bridge/provider_bridge.h"
#include "product/src/ui/results_view/table_view_model.h"

namespace velkin {

using orvane::qText;

TableColumnsModel::TableColumnsModel(QObject* parent) : QAbstractListModel(parent) {
  shown_ = columns_.shown();
}

int TableColumnsModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : int(shown_.size());
}

QVariant TableColumnsModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() < 0 || std::size_t(index.row()) >= shown_.size()) return {};
  const TableColumns::Column& column = shown_[std::size_t(index.row())];
  const auto key = sort_.keyOf(column.column);
  switch (role) {
    case columnRole:
      return int(column.column);
    case titleRole:
      return qText(columnTitle(column.column, *strings_));
    case widthRole:
      return column.width;
    case sortDirectionRole:
      return key ? (key->second.descending ? 2 : 1) : 0;
    case sortPlaceRole:
      return key && sort_.keys.size() > 1 ? int(key->first) + 1 : 0;
    case sortStateRole:
      return qText(headerSortState(column.column, sort_, *strings_));
    case canMoveLeftRole:
      return columns_.canMove(column.column, -1);
    case canMoveRightRole:
      return columns_.canMove(column.column, 1);
    default:
      return {};
  }
}

QHash<int, QByteArray> TableColumnsModel::roleNames() const {
  return {{columnRole, "column"},           {titleRole, "title"},
          {widthRole, "columnWidth"},       {sortDirectionRole, "sortDirection"},
          {sortPlaceRole, "sortPlace"},     {sortStateRole, "sortState"},
          {canMoveLeftRole, "canMoveLeft"}, {canMoveRightRole, "canMoveRight"}};
}

void TableColumnsModel::show(const TableColumns& columns, const ListSort& sort,
                             const AppStrings& strings) {
  std::vector<TableColumns::Column> shown = columns.shown();
  const bool sameColumns =
      shown.size() == shown_.size() &&
      std::equal(shown.begin(), shown.end(), shown_.begin(),
                 [](const TableColumns::Column& a, const TableColumns::Column& b) {
                   return a.column == b.column;
                 });
  const bool changed = columns != columns_ || !(sort == sort_) || &strings != strings_;
  if (!sameColumns) {
    beginResetModel();
    columns_ = columns;
    shown_ = std::move(shown);
    sort_ = sort;
    strings_ = &strings;
    endResetModel();
    return;
  }
  if (!changed) return;
  columns_ = columns;
  shown_ = std::move(shown);
  sort_ = sort;
  strings_ = &strings;
  if (!shown_.empty()) emit dataChanged(index(0), index(int(shown_.size()) - 1));
}

}  // namespace velkin
