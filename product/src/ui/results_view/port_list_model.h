#pragma once

#include <QAbstractListModel>
#include <optional>
#include <vector>

#include "product/src/l10n/app_strings.h"
#include "product/src/logic/host_names/host_names.h"
#include "product/src/logic/models/filtered_rows.h"
#include "product/src/ui/results_view/live_rows.h"
#include "product/src/ui/results_view/traffic_view_model.h"

namespace velkin {

// The rows that the port list shows, for a lazily built list view. It holds a light view of the
// shared rows and makes a row's texts only when the view asks for them, so a list of a hundred
// thousand sockets costs nothing beyond the rows on screen. Live updates arrive as row inserts,
// removes and changes, so the rows that did not change keep their views.
class PortListModel final : public QAbstractListModel {
  Q_OBJECT

 public:
  enum Role {
    badgeRole = Qt::UserRole + 1,  // ":" and the port
    titleRole,                     // the process name, "PID " and the number, or why neither
    subtitleRole,                  // protocol · local address (→ remote address) · state
    copyTextRole,                  // the row's clipboard line
    markRole,                      // "appeared", "departing" or "" for a plain row
    glanceRole,                    // who the owner is at a glance; "" when nothing is known
    glanceIsPathRole,              // the glance is a path (elided in the middle)
    spokenNameRole,                // what a screen reader says of the row, before its live state
    hasFileLocationRole,           // whether "Open file location" is offered: the path is known
    sentRole,                      // "↑" and the bytes sent, and their rate in live mode; or ""
    receivedRole,                  // the same of the bytes received
    cellsRole,                     // the table's cells, by column (ListColumn order)
    cellNamesRole,                 // what a screen reader hears of each of them
    portNameLineRole,              // "5432 · postgresql", or "" without a name
    isTcpListenerRole,             // whether "Open in browser" is offered
  };

  explicit PortListModel(QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

  // The texts of the rows' owners; the rows shown take them at once.
  void setStrings(const AppStrings& strings);

  // Where the names of remote addresses come from; none shows addresses alone. The rows shown
  // ask for the names of their addresses. The names must outlive their use here.
  void setHostNames(HostNames* names);
  // Names arrived: the rows shown take them.
  void hostNamesArrived();

  // Shows `rows` (none for std::nullopt) without marks. The rows shown before are replaced in
  // place: the view keeps the row views it has and refreshes their texts, and only the
  // difference in length is inserted or removed at the end.
  void setRows(std::optional<FilteredRows> rows);

  // Takes the byte counts of the scan `rows` at `now`, for the rates of live mode (the change
  // since the scan observed before), which the rows show from the next update on. clearTraffic
  // forgets them, and the rows show none.
  void observeTraffic(const std::vector<PortRow>& rows, LiveRows::Clock::time_point now);
  void clearTraffic();

  // Follows a live update to `rows`; returns the edits it made.
  std::vector<ListEdit> updateRows(FilteredRows rows, LiveRows::Clock::time_point now,
                                   const LiveRows::Order& before = {});

  // Ends the marks whose time is over; returns the edits it made.
  std::vector<ListEdit> expireMarks(LiveRows::Clock::time_point now);

  // When the next mark ends; none without marks.
  std::optional<LiveRows::Clock::time_point> nextExpiry() const { return rows_.nextExpiry(); }

  // The rows as the list shows them.
  const LiveRows& liveRows() const { return rows_; }

 private:
  void apply(const std::vector<ListEdit>& edits, const LiveRows& after);
  // Every row's traffic is read again.
  void showTraffic();

  // The name of `row`'s remote address, when names are shown and it is known.
  std::optional<std::string> remoteNameOf(const PortRow& row) const;

  const AppStrings* strings_ = &kAppStringsEn;
  HostNames* hostNames_ = nullptr;
  LiveRows rows_;
  TrafficRates rates_;
  // What the view reads: the rows, or the list on its way there while an update is applied.
  const std::vector<LiveRows::Entry>* reading_ = &rows_.entries();
  std::vector<LiveRows::Entry> steps_;
};

}  // namespace velkin
