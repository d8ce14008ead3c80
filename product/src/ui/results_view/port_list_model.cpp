#include "product/src/ui/results_view/port_list_model.h"

#include <utility>

#include "core/src/ui/provider_bridge/provider_bridge.h"
#include "product/src/ui/results_view/results_view_model.h"

namespace velkin {

using orvane::qText;

PortListModel::PortListModel(QObject* parent) : QAbstractListModel(parent) {}

int PortListModel::rowCount(const QModelIndex& parent) const {
  if (parent.isValid() || !rows_) return 0;
  return int(rows_->size());
}

QVariant PortListModel::data(const QModelIndex& index, int role) const {
  if (!rows_ || !index.isValid() || index.row() < 0 || std::size_t(index.row()) >= rows_->size()) {
    return {};
  }
  const PortRow& row = (*rows_)[std::size_t(index.row())];
  switch (role) {
    case BadgeRole:
      return qText(portBadgeText(row));
    case TitleRole:
      return qText(portTileTitle(row));
    case SubtitleRole:
      return qText(portTileSubtitle(row));
    case CopyTextRole:
      return qText(row.copyText());
    default:
      return {};
  }
}

QHash<int, QByteArray> PortListModel::roleNames() const {
  return {{BadgeRole, "badge"},
          {TitleRole, "title"},
          {SubtitleRole, "subtitle"},
          {CopyTextRole, "copyText"}};
}

void PortListModel::setRows(std::optional<FilteredRows> rows) {
  const int before = rowCount();
  const int after = rows ? int(rows->size()) : 0;
  if (after < before) {
    beginRemoveRows({}, after, before - 1);
    rows_ = std::move(rows);
    endRemoveRows();
  } else if (after > before) {
    beginInsertRows({}, before, after - 1);
    rows_ = std::move(rows);
    endInsertRows();
  } else {
    rows_ = std::move(rows);
  }
  // The rows both lists have in common now show other sockets.
  const int common = std::min(before, after);
  if (common > 0) emit dataChanged(index(0), index(common - 1));
}

}  // namespace velkin
