#pragma once

#include <QtQml/qqmlregistration.h>
#include <QAbstractItemModel>
#include <QObject>
#include <QQuickItem>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <optional>

#include "core/src/ui/controls/open_failure.h"
#include "core/src/ui/provider_bridge/provider_bridge.h"
#include "product/src/logic/host_names/host_names.h"
#include "product/src/logic/models/ports_state.h"
#include "product/src/ui/results_view/end_process_view.h"
#include "product/src/ui/results_view/list_layout_bridge.h"
#include "product/src/ui/results_view/list_rows.h"
#include "product/src/ui/results_view/list_saver.h"
#include "product/src/ui/results_view/live_scanning.h"
#include "product/src/ui/results_view/process_details_presenter.h"
#include "product/src/ui/results_view/process_details_view.h"
#include "product/src/ui/results_view/process_ending_session.h"
#include "product/src/ui/results_view/row_search.h"
#include "product/src/ui/results_view/shown_host_names.h"

namespace velkin {

// The centred message that stands in for the list in the failed and empty-scan views.
struct ResultsMessage {
  Q_GADGET
  QML_VALUE_TYPE(resultsMessage)

  // The icon set's name: "error_outline" or "lan_outline".
  Q_PROPERTY(QString icon MEMBER icon)
  Q_PROPERTY(QString title MEMBER title)
  // The second line, left out of the layout when hasSubtitle is false.
  Q_PROPERTY(QString subtitle MEMBER subtitle)
  Q_PROPERTY(bool hasSubtitle MEMBER hasSubtitle)
  Q_PROPERTY(QString actionLabel MEMBER actionLabel)

 public:
  QString icon;
  QString title;
  QString subtitle;
  bool hasSubtitle = false;
  QString actionLabel;

  friend bool operator==(const ResultsMessage&, const ResultsMessage&) = default;
};

// The kinds of sockets the filter menu shows or hides.
struct RowFiltersView {
  Q_GADGET
  QML_VALUE_TYPE(rowFilters)

  Q_PROPERTY(bool tcp MEMBER tcp)
  Q_PROPERTY(bool udp MEMBER udp)
  Q_PROPERTY(bool ipv4 MEMBER ipv4)
  Q_PROPERTY(bool ipv6 MEMBER ipv6)
  Q_PROPERTY(bool loopback MEMBER loopback)

 public:
  bool tcp = true;
  bool udp = true;
  bool ipv4 = true;
  bool ipv6 = true;
  bool loopback = true;

  friend bool operator==(const RowFiltersView&, const RowFiltersView&) = default;
};

// Brings the port list screen's state to its views. It watches the port list, live mode and the
// screen's texts and rebuilds on every change of any: the view to show, the message, the count
// line, the switches, the texts, and the rows of the list (the filtered rows, worked out once per
// build; a long list's search off the loop). Its parts keep the rest: the rows with their live
// changes and current row (ListRows), live mode's scans (LiveScanning), the details view
// (ProcessDetailsPresenter) and the ending (ProcessEndingSession). The views' actions go to the
// controllers, to those parts and to the clipboard.
class ResultsAreaBridge : public orvane::ProviderBridge {
  Q_OBJECT
  QML_ELEMENT

 public:
  // What fills the results area.
  enum class View { Loading, Failed, EmptyScan, List };
  Q_ENUM(View)

  // The keys that move the current row.
  enum class Move { Up, Down, PageUp, PageDown, Home, End };
  Q_ENUM(Move)

  // The kinds of sockets of the filter menu.
  enum class Filter { Tcp, Udp, Ipv4, Ipv6, Loopback };
  Q_ENUM(Filter)

  Q_PROPERTY(View view READ view NOTIFY viewChanged FINAL)
  // The failed and empty-scan views' message; empty in the other views. (The type is named in
  // full: the type registration of Qt 6.4 does not look it up in the enclosing namespace.)
  Q_PROPERTY(velkin::ResultsMessage message READ message NOTIFY messageChanged FINAL)
  // The list view's count line and switch.
  Q_PROPERTY(QString countLine READ countLine NOTIFY countLineChanged FINAL)
  Q_PROPERTY(bool showAll READ showAll NOTIFY showAllChanged FINAL)
  // Live mode, and the notice of a failed live update (empty when the last one succeeded).
  Q_PROPERTY(bool live READ live NOTIFY liveChanged FINAL)
  Q_PROPERTY(QString liveNotice READ liveNotice NOTIFY liveNoticeChanged FINAL)
  // The rows of the list view (none in the other views).
  Q_PROPERTY(QAbstractItemModel* rows READ rows CONSTANT FINAL)
  Q_PROPERTY(int rowCount READ rowCount NOTIFY rowCountChanged FINAL)
  // The current row of the list (-1: none). The user makes a row current; it stays on that row
  // through live updates, the search and the switch, as long as the row is in the list.
  Q_PROPERTY(int currentRow READ currentRow NOTIFY currentRowChanged FINAL)
  // The texts of the current language.
  Q_PROPERTY(QString loadingText READ loadingText NOTIFY loadingTextChanged FINAL)
  Q_PROPERTY(QString showAllText READ showAllText NOTIFY showAllTextChanged FINAL)
  Q_PROPERTY(QString refreshText READ refreshText NOTIFY refreshTextChanged FINAL)
  Q_PROPERTY(QString liveText READ liveText NOTIFY liveTextChanged FINAL)
  Q_PROPERTY(QString liveHint READ liveHint NOTIFY liveHintChanged FINAL)
  Q_PROPERTY(QString searchHint READ searchHint NOTIFY searchHintChanged FINAL)
  Q_PROPERTY(QString noMatchesText READ noMatchesText NOTIFY noMatchesTextChanged FINAL)
  Q_PROPERTY(QString copiedText READ copiedText NOTIFY copiedTextChanged FINAL)
  Q_PROPERTY(QString copyText READ copyText NOTIFY copyTextChanged FINAL)
  Q_PROPERTY(QString rowActionsText READ rowActionsText NOTIFY rowActionsTextChanged FINAL)
  // The row actions' entries that open the details view and the file location.
  Q_PROPERTY(QString detailsText READ detailsText NOTIFY detailsTextChanged FINAL)
  Q_PROPERTY(QString openFileLocationText READ openFileLocationText NOTIFY
                 openFileLocationTextChanged FINAL)
  // The details view of the row last passed to showDetails, in the current language.
  Q_PROPERTY(velkin::ProcessDetailsView details READ details NOTIFY detailsChanged FINAL)
  // The row actions' entry that ends the row's process, and the ending under way.
  Q_PROPERTY(QString endProcessText READ endProcessText NOTIFY endProcessTextChanged FINAL)
  Q_PROPERTY(velkin::EndProcessView ending READ ending NOTIFY endingChanged FINAL)
  // The state of a row that a live update brought or took away, as a screen reader says it.
  Q_PROPERTY(QString rowAppearedText READ rowAppearedText NOTIFY rowAppearedTextChanged FINAL)
  Q_PROPERTY(QString rowDepartingText READ rowDepartingText NOTIFY rowDepartingTextChanged FINAL)
  // The list's looks: cards or table, the table's columns, the order.
  Q_PROPERTY(velkin::ListLayoutBridge* layout READ layout CONSTANT FINAL)
  // The filter menu: the kinds of sockets shown, its title and its entry of the loopback
  // addresses.
  Q_PROPERTY(velkin::RowFiltersView filters READ filters NOTIFY filtersChanged FINAL)
  Q_PROPERTY(QString filterText READ filterText NOTIFY filterTextChanged FINAL)
  Q_PROPERTY(QString loopbackText READ loopbackText NOTIFY loopbackTextChanged FINAL)
  // Whether remote addresses are shown with the names of reverse lookups, and its switch's text.
  Q_PROPERTY(bool hostNames READ hostNames NOTIFY hostNamesChanged FINAL)
  Q_PROPERTY(QString showHostNamesText READ showHostNamesText NOTIFY showHostNamesTextChanged FINAL)
  // The row actions' entry that opens a TCP listener in the browser.
  Q_PROPERTY(QString openInBrowserText READ openInBrowserText NOTIFY openInBrowserTextChanged FINAL)
  // The window menu's entry that saves the rows shown, and whether a save is under way (its
  // dialog open, or its file being written).
  Q_PROPERTY(QString saveListText READ saveListText NOTIFY saveListTextChanged FINAL)
  Q_PROPERTY(bool saving READ saving NOTIFY savingChanged FINAL)

  explicit ResultsAreaBridge(QObject* parent = nullptr);

  View view() const { return view_; }
  ResultsMessage message() const { return message_; }
  QString countLine() const { return countLine_; }
  bool showAll() const { return showAll_; }
  bool live() const { return live_; }
  QString liveNotice() const { return liveNotice_; }
  QAbstractItemModel* rows() { return &rows_.model(); }
  int rowCount() const { return rowCount_; }
  int currentRow() const { return currentRow_; }
  QString loadingText() const { return loadingText_; }
  QString showAllText() const { return showAllText_; }
  QString refreshText() const { return refreshText_; }
  QString liveText() const { return liveText_; }
  QString liveHint() const { return liveHint_; }
  QString searchHint() const { return searchHint_; }
  QString noMatchesText() const { return noMatchesText_; }
  QString copiedText() const { return copiedText_; }
  QString copyText() const { return copyText_; }
  QString rowActionsText() const { return rowActionsText_; }
  QString detailsText() const { return detailsText_; }
  QString openFileLocationText() const { return openFileLocationText_; }
  ProcessDetailsView details() const { return details_.view(); }
  QString endProcessText() const { return endProcessText_; }
  EndProcessView ending() const { return ending_.view(); }
  QString rowAppearedText() const { return rowAppearedText_; }
  QString rowDepartingText() const { return rowDepartingText_; }
  ListLayoutBridge* layout() { return &layout_; }
  RowFiltersView filters() const { return filters_; }
  QString filterText() const { return filterText_; }
  QString loopbackText() const { return loopbackText_; }
  bool hostNames() const { return hostNames_.names() != nullptr; }
  QString showHostNamesText() const { return showHostNamesText_; }
  QString openInBrowserText() const { return openInBrowserText_; }
  QString saveListText() const { return saveListText_; }
  bool saving() const { return saver_.saving(); }

  // Asks where to save the rows the list shows (the search and the filters applied, in the list's
  // order, with the remote names when they are shown), writes them there, and says how it went
  // through listSaved; nothing when the user cancels. Not waited for.
  Q_INVOKABLE void saveList();

  // Shows or hides a kind of socket; it is stored.
  Q_INVOKABLE void setFilter(velkin::ResultsAreaBridge::Filter filter, bool shown);
  // Shows the names of remote addresses, or the addresses alone; it is stored.
  Q_INVOKABLE void setHostNames(bool on);
  // Opens the TCP listener of `row` in the browser (its address as browserAddressFor gives it),
  // through the system's link opener; not waited for. Any other row opens nothing.
  Q_INVOKABLE void openInBrowser(int row);

  // Starts a scan; does not wait for it.
  Q_INVOKABLE void load();
  // The search field's whole text as typed.
  Q_INVOKABLE void setQuery(const QString& text);
  Q_INVOKABLE void setShowAll(bool showAll);
  // Turns live mode on or off; it is stored.
  Q_INVOKABLE void setLive(bool on);
  // The row at the top of the list's viewport, which a live update keeps there (-1: none).
  Q_INVOKABLE void setTopRow(int row);
  // Makes `row` the current row (a click on it); a row beyond the list changes nothing.
  Q_INVOKABLE void selectRow(int row);
  // Moves the current row; a page is `pageRows` rows, those the list shows at once.
  Q_INVOKABLE void moveCurrentRow(velkin::ResultsAreaBridge::Move move, int pageRows);
  // Puts `text` on the clipboard. Once the clipboard holds it, and only if `row` is then still
  // on screen, asks for the confirmation through copyConfirmed: `copiedText` as it is now.
  Q_INVOKABLE void copyRow(QQuickItem* row, const QString& text);
  // Makes `details` the details view of the process of `row`, as the scan shows it now; the view
  // keeps that process while it is open, through live updates, and follows the language. A row
  // beyond the list changes nothing and returns false.
  Q_INVOKABLE bool showDetails(int row);
  // Shows the executable of `row`'s process, or of the process in the details view, selected in
  // the system's file manager; not waited for. A row beyond the list, or without a path, shows
  // nothing.
  Q_INVOKABLE void openFileLocation(int row);
  Q_INVOKABLE void openDetailsFileLocation();
  // Puts `text` on the clipboard.
  Q_INVOKABLE void copyValue(const QString& text);
  // Puts the whole value of the details view's field at `line` on the clipboard, as its copy
  // button copies it. (A value cut short reaches QML only as it is shown: a megabyte's command
  // line stays here, once.)
  Q_INVOKABLE void copyDetailsValue(int line);
  // Whether "End process…" is offered for `row`.
  Q_INVOKABLE bool endOffered(int row) const;
  // Builds the confirmation for ending the process of `row`, with its children as they are now;
  // endConfirmationReady follows. False when it is not offered; endRefused then says why.
  Q_INVOKABLE bool askToEnd(int row);
  // Ends the confirmed process (with its children when chosen), or forces the one that is still
  // running. When the list no longer shows what is there, processEnded follows; otherwise
  // `ending` shows the outcome.
  Q_INVOKABLE void confirmEnd(bool withChildren);
  Q_INVOKABLE void forceEnd();
  // Starts this program again with administrator rights.
  Q_INVOKABLE void restartAsAdministrator();
  // Ends the confirmed processes through the administrator's helper, as confirmEnd chose.
  Q_INVOKABLE void endAsAdministrator();

  // The row of the list at `row`, as the scan shows it now; none beyond the list.
  std::optional<PortRow> rowAt(int row) const;

 signals:
  void viewChanged();
  void messageChanged();
  void countLineChanged();
  void showAllChanged();
  void rowCountChanged();
  void loadingTextChanged();
  void showAllTextChanged();
  void refreshTextChanged();
  void searchHintChanged();
  void noMatchesTextChanged();
  void copiedTextChanged();
  void copyTextChanged();
  void rowActionsTextChanged();
  void detailsTextChanged();
  void openFileLocationTextChanged();
  void detailsChanged();
  void rowAppearedTextChanged();
  void endProcessTextChanged();
  void endingChanged();
  // The confirmation of askToEnd is in `ending`.
  void endConfirmationReady();
  // askToEnd was asked for a row whose processes are not ended: why, as a short message.
  void endRefused(const QString& reason);
  // No file manager showed the executable that Open file location asked for: what the window
  // says, with the path to copy.
  void fileLocationNotOpened(orvane::OpenFailure failure);
  // The process is gone or was never there as listed: `message` says so, and the list scans
  // again under the same search and switch.
  void processEnded(const QString& message);
  void rowDepartingTextChanged();
  void currentRowChanged();
  void liveChanged();
  void liveNoticeChanged();
  void liveTextChanged();
  void liveHintChanged();
  // After a live update moved the row that was at the top of the viewport to `row`: the view
  // keeps it at the top, where the user saw it.
  void topRowMoved(int row);
  // The list took another order: the view brings the current row into view.
  void orderChanged();
  void filtersChanged();
  void filterTextChanged();
  void loopbackTextChanged();
  void hostNamesChanged();
  void showHostNamesTextChanged();
  void openInBrowserTextChanged();
  void saveListTextChanged();
  void savingChanged();
  // The message of a save: where the rows went, or why they did not.
  void listSaved(const QString& message);
  // A copied row's confirmation, to be shown as a short message.
  void copyConfirmed(const QString& text);

 protected:
  void rebuild() override;
  void attached() override;

 private:
  // The row count and the current row after the rows changed.
  void followRows();
  // Shows `row`'s executable in the file manager, handing over the path's own bytes; not waited
  // for: fileLocationNotOpened follows when no file manager took it.
  void showFileLocation(const PortRow& row);

  // The rows and the count line of a search off the loop.
  void showSearched(FilteredRows rows);

  std::shared_ptr<const PortsState> state_;  // the state the rows were made from
  ListSort sort_;                            // and the order they were shown in
  RowSearch search_;
  ListLayoutBridge layout_;
  RowFiltersView filters_;
  QString filterText_;
  QString loopbackText_;
  QString showHostNamesText_;
  QString openInBrowserText_;
  QString saveListText_;
  View view_ = View::Loading;
  ResultsMessage message_;
  QString countLine_;
  bool showAll_ = false;
  bool live_ = false;
  QString liveNotice_;
  ListRows rows_;
  ShownHostNames hostNames_;
  // The rows' count and current row as last notified.
  int currentRow_ = -1;
  int rowCount_ = 0;
  LiveScanning liveScanning_;
  ListSaver saver_;
  QString loadingText_;
  QString showAllText_;
  QString refreshText_;
  QString liveText_;
  QString liveHint_;
  QString searchHint_;
  QString noMatchesText_;
  QString copiedText_;
  QString copyText_;
  QString rowActionsText_;
  QString detailsText_;
  QString openFileLocationText_;
  ProcessDetailsPresenter details_;
  QString rowAppearedText_;
  QString rowDepartingText_;
  QString endProcessText_;
  ProcessEndingSession ending_;
};

}  // namespace velkin
