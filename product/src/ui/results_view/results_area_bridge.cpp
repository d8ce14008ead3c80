#include "product/src/ui/results_view/results_area_bridge.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPointer>
#include <cstdint>
#include <optional>
#include <utility>

#include "core/src/app/shell/file_location.h"
#include "core/src/app/shell/links.h"
#include "product/src/di/live_updates.h"
#include "product/src/di/ports_controller.h"
#include "product/src/l10n/app_strings.h"
#include "product/src/ui/results_view/process_details_view_model.h"
#include "product/src/ui/results_view/results_view_model.h"
#include "product/src/ui/results_view/table_view_model.h"
#include "runtime/async/event_loop.h"

namespace velkin {

namespace {

using orvane::qText;

ResultsAreaBridge::View viewOf(ResultsView view) {
  switch (view) {
    case ResultsView::failed:
      return ResultsAreaBridge::View::Failed;
    case ResultsView::emptyScan:
      return ResultsAreaBridge::View::EmptyScan;
    case ResultsView::list:
      return ResultsAreaBridge::View::List;
    case ResultsView::loading:
      break;
  }
  return ResultsAreaBridge::View::Loading;
}

QString iconName(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::errorOutline:
      return QStringLiteral("error_outline");
    case MessageIcon::lanOutline:
      return QStringLiteral("lan_outline");
  }
  return {};
}

ResultsMessage messageOf(const std::optional<MessageContent>& content) {
  if (!content) return {};
  return {iconName(content->icon), qText(content->title),
          content->subtitle ? qText(*content->subtitle) : QString(), content->subtitle.has_value(),
          qText(content->actionLabel)};
}

RowFiltersView filtersViewOf(const RowFilters& filters) {
  return {filters.tcp, filters.udp, filters.ipv4, filters.ipv6, filters.loopback};
}

// A list at least this long is searched off the loop.
constexpr std::size_t kSearchOffLoopRows = 20'000;

}  // namespace

ResultsAreaBridge::ResultsAreaBridge(QObject* parent)
    : ProviderBridge(parent),
      search_([this] { return container() ? container()->read(portsProvider) : nullptr; },
              [this](FilteredRows rows) { showSearched(std::move(rows)); },
              [this] {
                // No thread for it: the search on the loop, as for a short list.
                state_.reset();
                rebuild();
              },
              this),
      layout_(this),
      rows_(this),
      hostNames_(rows_.model(), this),
      liveScanning_(this),
      saver_(this),
      details_(this),
      ending_(this) {
  watch(portsProvider);
  watch(liveUpdatesProvider);
  watch(appStringsProvider);
  watch(listLayoutProvider);
  connect(&saver_, &ListSaver::savingChanged, this, &ResultsAreaBridge::savingChanged);
  connect(&saver_, &ListSaver::saved, this, &ResultsAreaBridge::listSaved);
  connect(&liveScanning_, &LiveScanning::scanDue, this, [this] {
    if (container()) (void)container()->notifier(portsProvider).refresh();
  });
  connect(&rows_, &ListRows::topRowMoved, this, &ResultsAreaBridge::topRowMoved);
  connect(&rows_, &ListRows::marksExpired, this, [this] {
    followRows();
    emitAssigned();
  });
  connect(&details_, &ProcessDetailsPresenter::changed, this, &ResultsAreaBridge::detailsChanged);
  connect(&ending_, &ProcessEndingSession::changed, this, &ResultsAreaBridge::endingChanged);
  connect(&ending_, &ProcessEndingSession::confirmationReady, this,
          &ResultsAreaBridge::endConfirmationReady);
  connect(&ending_, &ProcessEndingSession::ended, this, &ResultsAreaBridge::processEnded);
}

void ResultsAreaBridge::attached() {
  // First appearance: a list that has not been loaded yet is loaded right after this build.
  if (container()->read(portsProvider)->phase() == PortsPhase::loading) {
    runtime::EventLoop::current().postMicrotask([self = QPointer<ResultsAreaBridge>(this)] {
      if (self) self->load();
    });
  }
}

void ResultsAreaBridge::rebuild() {
  std::shared_ptr<const PortsState> state = container()->read(portsProvider);
  const bool live = container()->read(liveUpdatesProvider);
  const AppStrings& strings = *container()->read(appStringsProvider);
  const ListLayout& layout = container()->read(listLayoutProvider);
  layout_.attach(container());
  layout_.show(layout, strings);
  if (hostNames_.follow(layout.hostNames, *container())) emit hostNamesChanged();
  const bool sameOrder = layout.sort == sort_;
  // Typing in a long list: the search runs off the loop, so that no frame waits for it.
  const bool offLoop = state_ && sameOrder && resultsViewFor(*state) == ResultsView::list &&
                       view_ == View::List && isSearchOnly(*state_, *state) &&
                       state->rows().size() >= kSearchOffLoopRows;
  ResultsAreaContent content =
      buildResultsArea(*state, strings, search_.orderFor(*state, layout.sort), !offLoop);

  assign(message_, messageOf(content.message), &ResultsAreaBridge::messageChanged);
  const bool liveTurnedOff = live_ && !live;
  if (offLoop) {
    // The count line of the rows shown, in the language now.
    assign(countLine_, qText(strings.foundLine(std::size_t(rows_.count()))),
           &ResultsAreaBridge::countLineChanged);
  } else {
    assign(countLine_, qText(content.countLine), &ResultsAreaBridge::countLineChanged);
  }
  assign(showAll_, state->showAll(), &ResultsAreaBridge::showAllChanged);
  assign(live_, live, &ResultsAreaBridge::liveChanged);
  assign(liveNotice_, qText(content.liveNotice), &ResultsAreaBridge::liveNoticeChanged);
  assign(liveText_, qText(strings.live), &ResultsAreaBridge::liveTextChanged);
  assign(liveHint_, qText(strings.liveHint), &ResultsAreaBridge::liveHintChanged);
  assign(loadingText_, qText(strings.loading), &ResultsAreaBridge::loadingTextChanged);
  assign(showAllText_, qText(strings.showAll), &ResultsAreaBridge::showAllTextChanged);
  assign(refreshText_, qText(strings.refresh), &ResultsAreaBridge::refreshTextChanged);
  assign(searchHint_, qText(strings.searchHint), &ResultsAreaBridge::searchHintChanged);
  assign(noMatchesText_, qText(strings.noMatches), &ResultsAreaBridge::noMatchesTextChanged);
  assign(copiedText_, qText(strings.copied), &ResultsAreaBridge::copiedTextChanged);
  assign(copyText_, qText(strings.copy), &ResultsAreaBridge::copyTextChanged);
  assign(rowActionsText_, qText(strings.rowActions), &ResultsAreaBridge::rowActionsTextChanged);
  assign(detailsText_, qText(strings.details), &ResultsAreaBridge::detailsTextChanged);
  assign(openFileLocationText_, qText(strings.openFileLocation),
         &ResultsAreaBridge::openFileLocationTextChanged);
  if (details_.build(strings)) notifyLater(&ResultsAreaBridge::detailsChanged);
  assign(endProcessText_, qText(strings.ending.entry), &ResultsAreaBridge::endProcessTextChanged);
  rows_.model().setStrings(strings);
  assign(rowAppearedText_, qText(strings.rowAppeared), &ResultsAreaBridge::rowAppearedTextChanged);
  assign(rowDepartingText_, qText(strings.rowDeparting),
         &ResultsAreaBridge::rowDepartingTextChanged);
  assign(filters_, filtersViewOf(state->filters()), &ResultsAreaBridge::filtersChanged);
  assign(filterText_, qText(strings.table.filter), &ResultsAreaBridge::filterTextChanged);
  assign(loopbackText_, qText(strings.table.loopback), &ResultsAreaBridge::loopbackTextChanged);
  assign(showHostNamesText_, qText(strings.table.showHostNames),
         &ResultsAreaBridge::showHostNamesTextChanged);
  assign(openInBrowserText_, qText(strings.table.openInBrowser),
         &ResultsAreaBridge::openInBrowserTextChanged);
  assign(saveListText_, qText(strings.table.saveList), &ResultsAreaBridge::saveListTextChanged);

  const View view = viewOf(content.view);
  const bool viewSwitched = view != view_;
  // Leaving the list: the list goes first, so that its rows are not updated for nothing.
  if (viewSwitched && view != View::List) {
    view_ = view;
    emit viewChanged();
  }
  // A change of language alone, or a notice alone, leaves the rows as they are.
  const bool sameList = state_ && state->sharedRows() == state_->sharedRows() &&
                        state->phase() == state_->phase() && state->query() == state_->query() &&
                        state->showAll() == state_->showAll() &&
                        state->filters() == state_->filters() && sameOrder;
  // The rates of live mode: the change since the scan before, in live mode only.
  if (liveTurnedOff) rows_.model().clearTraffic();
  if (live && state != state_ && state->sharedRows() != (state_ ? state_->sharedRows() : nullptr)) {
    rows_.model().observeTraffic(state->rows(), LiveRows::Clock::now());
  }
  if (offLoop) {
    search_.search(state);
  } else if ((state != state_ || !sameOrder) && !sameList) {
    search_.drop();
    if (state_ && content.rows && sameOrder && isLiveUpdate(*state_, *state)) {
      // A live update: the rows follow one by one, and the row on top stays on top.
      rows_.update(std::move(*content.rows), layout.sort);
    } else {
      rows_.replace(std::move(content.rows));
    }
    followRows();
  }
  state_ = std::move(state);
  sort_ = layout.sort;
  emitAssigned();
  if (!sameOrder) emit orderChanged();
  // Entering the list: it is made with its rows and texts in place.
  if (viewSwitched && view == View::List) {
    view_ = view;
    emit viewChanged();
  }
  liveScanning_.follow(live_, content.view);
}

void ResultsAreaBridge::showSearched(FilteredRows rows) {
  rows_.replace(std::move(rows));
  const AppStrings& strings = *container()->read(appStringsProvider);
  assign(countLine_, qText(strings.foundLine(std::size_t(rows_.count()))),
         &ResultsAreaBridge::countLineChanged);
  followRows();
  emitAssigned();
}

void ResultsAreaBridge::load() {
  if (container()) (void)container()->notifier(portsProvider).load();
}

void ResultsAreaBridge::setQuery(const QString& text) {
  if (container()) container()->notifier(portsProvider).setQuery(text.toStdString());
}

void ResultsAreaBridge::setShowAll(bool showAll) {
  if (container()) container()->notifier(portsProvider).setShowAll(showAll);
}

void ResultsAreaBridge::setLive(bool on) {
  if (container()) (void)container()->notifier(liveUpdatesProvider).set(on);
}

void ResultsAreaBridge::setFilter(Filter filter, bool shown) {
  if (!container()) return;
  PortsController& ports = container()->notifier(portsProvider);
  RowFilters filters = container()->read(portsProvider)->filters();
  switch (filter) {
    case Filter::Tcp:
      filters.tcp = shown;
      break;
    case Filter::Udp:
      filters.udp = shown;
      break;
    case Filter::Ipv4:
      filters.ipv4 = shown;
      break;
    case Filter::Ipv6:
      filters.ipv6 = shown;
      break;
    case Filter::Loopback:
      filters.loopback = shown;
      break;
  }
  ports.setFilters(filters);
}

void ResultsAreaBridge::setHostNames(bool on) {
  if (container()) container()->notifier(listLayoutProvider).setHostNames(on);
}

void ResultsAreaBridge::openInBrowser(int row) {
  const PortRow* target = rows_.at(row);
  if (!state_ || !target) return;
  std::optional<std::string> address = browserAddressFor(*target, state_->rows());
  if (!address) return;
  // Not waited for: a browser that cannot be started changes nothing in the window.
  runtime::Future<void> opened = orvane::openUrl(std::move(*address));
}

void ResultsAreaBridge::saveList() {
  if (container() && view_ == View::List) {
    saver_.save(rows_.model().liveRows(), hostNames_.names(), *container());
  }
}

void ResultsAreaBridge::setTopRow(int row) {
  rows_.setTopRow(row);
}

void ResultsAreaBridge::followRows() {
  assign(rowCount_, rows_.count(), &ResultsAreaBridge::rowCountChanged);
  assign(currentRow_, rows_.current(), &ResultsAreaBridge::currentRowChanged);
}

void ResultsAreaBridge::selectRow(int row) {
  rows_.select(row);
  followRows();
  emitAssigned();
}

void ResultsAreaBridge::moveCurrentRow(Move move, int pageRows) {
  const RowMove rowMove = [move] {
    switch (move) {
      case Move::Up:
        return RowMove::up;
      case Move::Down:
        return RowMove::down;
      case Move::PageUp:
        return RowMove::pageUp;
      case Move::PageDown:
        return RowMove::pageDown;
      case Move::Home:
        return RowMove::home;
      case Move::End:
        break;
    }
    return RowMove::end;
  }();
  rows_.move(rowMove, pageRows);
  followRows();
  emitAssigned();
}

void ResultsAreaBridge::copyRow(QQuickItem* row, const QString& text) {
  QGuiApplication::clipboard()->setText(text);
  // The confirmation follows once the clipboard has taken the text, on a later turn of the loop,
  // and only while the row's view is still on screen: a row that was scrolled away meanwhile has
  // been taken out of the window, and one whose list a load hid is not visible. A write that did
  // not take is not reported.
  QMetaObject::invokeMethod(
      this,
      [this, row = QPointer<QQuickItem>(row), text, confirmation = copiedText_] {
        if (!row || !row->window() || !row->isVisible()) return;
        if (QGuiApplication::clipboard()->text() != text) return;
        emit copyConfirmed(confirmation);
      },
      Qt::QueuedConnection);
}

bool ResultsAreaBridge::showDetails(int row) {
  const PortRow* target = rows_.at(row);
  if (!container() || !state_ || !target) return false;
  details_.show(*target, state_->sharedRows(), *container());
  if (details_.build(*container()->read(appStringsProvider))) {
    notifyLater(&ResultsAreaBridge::detailsChanged);
  }
  emitAssigned();
  return true;
}

void ResultsAreaBridge::showFileLocation(const PortRow& row) {
  std::optional<std::string> path = fileLocationOf(row);
  if (!path) return;
  const std::string shown = *path;
  const runtime::Future<void> done = orvane::openFileLocation(std::move(*path));
  done.whenSettled(
      [self = QPointer<ResultsAreaBridge>(this), shown](const runtime::Future<void>& result) {
        const std::exception_ptr error = result.error();
        if (!error || !self || !self->container()) return;
        const orvane::OpenFailureContent failure = velkin::fileLocationNotOpened(
            shown, runtime::errorText(error), *self->container()->read(appStringsProvider));
        emit self->fileLocationNotOpened(orvane::OpenFailure{
            qText(failure.title), qText(failure.hint), qText(failure.value), qText(failure.reason),
            qText(failure.copyLabel), qText(failure.copiedLabel)});
      });
}

void ResultsAreaBridge::openFileLocation(int row) {
  if (const PortRow* target = rows_.at(row)) showFileLocation(*target);
}

void ResultsAreaBridge::openDetailsFileLocation() {
  if (details_.row()) showFileLocation(*details_.row());
}

void ResultsAreaBridge::copyValue(const QString& text) {
  QGuiApplication::clipboard()->setText(text);
}

void ResultsAreaBridge::copyDetailsValue(int line) {
  if (const std::optional<QString> value = details_.copyValue(line)) {
    QGuiApplication::clipboard()->setText(*value);
  }
}

bool ResultsAreaBridge::endOffered(int row) const {
  const PortRow* target = rows_.at(row);
  return container() && target && ProcessEndingSession::offered(*target, *container());
}

bool ResultsAreaBridge::askToEnd(int row) {
  const PortRow* target = rows_.at(row);
  if (!container() || !state_ || !target) return false;
  if (!ProcessEndingSession::offered(*target, *container())) {
    emit endRefused(ProcessEndingSession::refusal(*target, *container()));
    return false;
  }
  ending_.ask(*target, *state_->sharedRows(), *container());
  return true;
}

void ResultsAreaBridge::confirmEnd(bool withChildren) {
  ending_.confirm(withChildren);
}

void ResultsAreaBridge::forceEnd() {
  ending_.force();
}

void ResultsAreaBridge::restartAsAdministrator() {
  if (container()) ProcessEndingSession::restartAsAdministrator(*container());
}

void ResultsAreaBridge::endAsAdministrator() {
  ending_.endAsAdministrator();
}

std::optional<PortRow> ResultsAreaBridge::rowAt(int row) const {
  const PortRow* found = rows_.at(row);
  if (!found) return std::nullopt;
  return *found;
}

}  // namespace velkin
