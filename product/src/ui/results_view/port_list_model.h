#pragma once

#include <QAbstractListModel>
#include <optional>

#include "product/src/logic/models/filtered_rows.h"

namespace velkin {

// The rows that the port list shows, for a lazily built list view. It holds a light view of the
// shared rows and makes a row's texts only when the view asks for them, so a list of a hundred
// thousand sockets costs nothing beyond the rows on screen.
class PortListModel final : public QAbstractListModel {
  Q_OBJECT

 public:
  enum Role {
    BadgeRole = Qt::UserRole + 1,  // ":" and the port
    TitleRole,                     // the process name, or "PID " and the number
    SubtitleRole,                  // protocol · local address · state
    CopyTextRole,                  // the row's clipboard line
  };

  explicit PortListModel(QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

  // Shows `rows` (none for std::nullopt). The rows shown before are replaced in place: the view
  // keeps the row views it has and refreshes their texts, and only the difference in length is
  // inserted or removed at the end.
  void setRows(std::optional<FilteredRows> rows);

 private:
  std::optional<FilteredRows> rows_;
};

}  // namespace velkin
