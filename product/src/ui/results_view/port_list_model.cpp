#include "product/src/ui/results_view/port_list_model.h"

#include <algorithm>
#include <utility>

#include "core/src/ui/provider_bridge/provider_bridge.h"
#include "product/src/ui/results_view/process_details_view_model.h"
#include "product/src/ui/results_view/results_view_model.h"
#include "product/src/ui/results_view/table_view_model.h"

namespace velkin {

using orvane::qText;

PortListModel::PortListModel(QObject* parent) : QAbstractListModel(parent) {}

int PortListModel::rowCount(const QModelIndex& parent) const {
  if (parent.isValid()) return 0;
  return int(reading_->size());
}

QVariant PortListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() < 0 || std::size_t(index.row()) >= reading_->size()) {
    return {};
  }
  const LiveRows::Entry& entry = (*reading_)[std::size_t(index.row())];
  const PortRow& row = *entry.row;
  switch (role) {
    case badgeRole:
      return qText(portBadgeText(row));
    case titleRole:
      return qText(portTileTitle(row, *strings_));
    case subtitleRole:
      return qText(portTileSubtitle(row, *strings_, remoteNameOf(row)));
    case copyTextRole:
      return qText(row.copyText());
    case glanceRole:
      return qText(portTileGlance(row, *strings_).text);
    case glanceIsPathRole:
      return portTileGlance(row, *strings_).isPath;
    case spokenNameRole: {
      // Its traffic after its name, where it is known.
      const std::string traffic = tileTraffic(row, rates_.rateOf(row), *strings_).spoken;
      const std::string name = portTileSpokenName(row, *strings_);
      return qText(traffic.empty() ? name : name + ", " + traffic);
    }
    case sentRole:
      return qText(tileTraffic(row, rates_.rateOf(row), *strings_).sent);
    case receivedRole:
      return qText(tileTraffic(row, rates_.rateOf(row), *strings_).received);
    case hasFileLocationRole:
      return fileLocationOf(row).has_value();
    case cellsRole:
    case cellNamesRole: {
      const std::optional<TrafficRate> rate = rates_.rateOf(row);
      TableCells cells = tableCells(row, *strings_, remoteNameOf(row), rate);
      if (role == cellNamesRole) cells = tableCellNames(std::move(cells), row, rate, *strings_);
      QStringList texts;
      texts.reserve(qsizetype(cells.size()));
      for (const std::string& cell : cells) texts.append(qText(cell));
      return texts;
    }
    case portNameLineRole:
      return qText(portNameLine(row));
    case isTcpListenerRole:
      return row.protocol() == "TCP" && row.isListening();
    case markRole:
      switch (entry.mark) {
        case RowMark::appeared:
          return QStringLiteral("appeared");
        case RowMark::departing:
          return QStringLiteral("departing");
        case RowMark::none:
          break;
      }
      return QString();
    default:
      return {};
  }
}

QHash<int, QByteArray> PortListModel::roleNames() const {
  return {{badgeRole, "badge"},
          {titleRole, "title"},
          {subtitleRole, "subtitle"},
          {copyTextRole, "copyText"},
          {markRole, "mark"},
          {glanceRole, "glance"},
          {glanceIsPathRole, "glanceIsPath"},
          {spokenNameRole, "spokenName"},
          {hasFileLocationRole, "hasFileLocation"},
          {cellsRole, "cells"},
          {cellNamesRole, "cellNames"},
          {portNameLineRole, "portNameLine"},
          {isTcpListenerRole, "isTcpListener"},
          {sentRole, "sent"},
          {receivedRole, "received"}};
}

void PortListModel::setStrings(const AppStrings& strings) {
  if (&strings == strings_) return;
  strings_ = &strings;
  if (rowCount() > 0) {
    emit dataChanged(index(0), index(rowCount() - 1),
                     {titleRole, glanceRole, spokenNameRole, cellsRole, cellNamesRole, subtitleRole,
                      sentRole, receivedRole});
  }
}

void PortListModel::observeTraffic(const std::vector<PortRow>& rows,
                                   LiveRows::Clock::time_point now) {
  rates_.observe(rows, now);
}

void PortListModel::clearTraffic() {
  rates_.clear();
  showTraffic();
}

void PortListModel::showTraffic() {
  // The counts of rows that stay change without any other change of theirs.
  if (rowCount() > 0) {
    emit dataChanged(index(0), index(rowCount() - 1),
                     {sentRole, receivedRole, spokenNameRole, cellsRole, cellNamesRole});
  }
}

void PortListModel::setHostNames(HostNames* names) {
  if (names == hostNames_) return;
  hostNames_ = names;
  hostNamesArrived();
}

void PortListModel::hostNamesArrived() {
  // The view refreshes the rows it shows, which are the only ones that asked.
  if (rowCount() > 0) {
    emit dataChanged(index(0), index(rowCount() - 1), {cellsRole, cellNamesRole, subtitleRole});
  }
}

std::optional<std::string> PortListModel::remoteNameOf(const PortRow& row) const {
  if (!hostNames_) return std::nullopt;
  const std::string host = remoteHostOf(row);
  if (host.empty()) return std::nullopt;
  return hostNames_->nameOf(host);
}

void PortListModel::setRows(std::optional<FilteredRows> rows) {
  const int before = rowCount();
  const int after = rows ? int(rows->size()) : 0;
  if (after < before) {
    beginRemoveRows({}, after, before - 1);
    rows_.reset(std::move(rows));
    endRemoveRows();
  } else if (after > before) {
    beginInsertRows({}, before, after - 1);
    rows_.reset(std::move(rows));
    endInsertRows();
  } else {
    rows_.reset(std::move(rows));
  }
  // The rows both lists have in common now show other sockets.
  const int common = std::min(before, after);
  if (common > 0) emit dataChanged(index(0), index(common - 1));
}

std::vector<ListEdit> PortListModel::updateRows(FilteredRows rows, LiveRows::Clock::time_point now,
                                                const LiveRows::Order& before) {
  LiveRows after = rows_;
  std::vector<ListEdit> edits = after.update(std::move(rows), now, before);
  apply(edits, after);
  showTraffic();
  return edits;
}

std::vector<ListEdit> PortListModel::expireMarks(LiveRows::Clock::time_point now) {
  LiveRows after = rows_;
  std::vector<ListEdit> edits = after.expire(now);
  apply(edits, after);
  return edits;
}

void PortListModel::apply(const std::vector<ListEdit>& edits, const LiveRows& after) {
  // The view sees every insert and remove on a list that is exactly what the edits so far made:
  // the rows read meanwhile come from that list. The changes follow on the final list.
  const bool structural = std::any_of(edits.begin(), edits.end(), [](const ListEdit& edit) {
    return edit.kind != ListEdit::Kind::change;
  });
  if (structural) {
    steps_ = rows_.entries();
    reading_ = &steps_;
    for (const ListEdit& edit : edits) {
      const int first = int(edit.first);
      const int last = int(edit.first + edit.count) - 1;
      const auto at = steps_.begin() + std::ptrdiff_t(edit.first);
      if (edit.kind == ListEdit::Kind::insert) {
        beginInsertRows({}, first, last);
        const auto from = after.entries().begin() + std::ptrdiff_t(edit.first);
        steps_.insert(at, from, from + std::ptrdiff_t(edit.count));
        endInsertRows();
      } else if (edit.kind == ListEdit::Kind::remove) {
        beginRemoveRows({}, first, last);
        steps_.erase(at, at + std::ptrdiff_t(edit.count));
        endRemoveRows();
      }
    }
  }
  rows_ = after;
  reading_ = &rows_.entries();
  steps_.clear();
  for (const ListEdit& edit : edits) {
    if (edit.kind != ListEdit::Kind::change) continue;
    emit dataChanged(index(int(edit.first)), index(int(edit.first + edit.count) - 1));
  }
}

}  // namespace velkin
