#include "product/src/ui/results_view/results_area_bridge.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPointer>
#include <QQuickWindow>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <utility>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

#include "core/src/app/shell/file_location.h"
#include "core/src/app/shell/links.h"
#include "core/src/ui/controls/shown_value.h"
#include "product/src/di/host_names_provider.h"
#include "product/src/di/live_updates.h"
#include "product/src/di/port_check_controller.h"
#include "product/src/di/ports_controller.h"
#include "product/src/l10n/app_strings.h"
#include "product/src/ui/results_view/port_check_view_model.h"
#include "product/src/ui/results_view/process_details_view_model.h"
#include "product/src/ui/results_view/process_ending_provider.h"
#include "product/src/ui/results_view/results_view_model.h"
#include "product/src/ui/results_view/save_file_provider.h"
#include "product/src/ui/results_view/table_view_model.h"
#include "runtime/async/background.h"
#include "runtime/async/event_loop.h"
#include "runtime/text/visible_text.h"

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

constexpr std::chrono::milliseconds kLiveInterval{1000};

// Where the lines of a details field's value may break: a command line between its arguments,
// and on Windows a path after its backslashes too (elsewhere a backslash is no separator, and in
// a value as shown it may begin an escape).
int breaksOf(DetailField field) {
  using Breaks = orvane::ShownValue::Breaks;
  if (field == DetailField::commandLine) return int(Breaks::Arguments);
#ifdef _WIN32
  if (field == DetailField::path) return int(Breaks::Path);
#endif
  return int(Breaks::Words);
}

ResultsView resultsViewOf(ResultsAreaBridge::View view) {
  switch (view) {
    case ResultsAreaBridge::View::Failed:
      return ResultsView::failed;
    case ResultsAreaBridge::View::EmptyScan:
      return ResultsView::emptyScan;
    case ResultsAreaBridge::View::List:
      return ResultsView::list;
    case ResultsAreaBridge::View::Loading:
      break;
  }
  return ResultsView::loading;
}

RowFiltersView filtersViewOf(const RowFilters& filters) {
  return {filters.tcp, filters.udp, filters.ipv4, filters.ipv6, filters.loopback};
}

// A list at least this long is searched off the loop.
constexpr std::size_t kSearchOffLoopRows = 20'000;

// Names that arrive together are shown together.
constexpr std::chrono::milliseconds kNamesSettle{150};

}  // namespace

ResultsAreaBridge::ResultsAreaBridge(QObject* parent)
    : ProviderBridge(parent), layout_(this), rows_(this) {
  watch(portsProvider);
  watch(liveUpdatesProvider);
  watch(appStringsProvider);
  watch(listLayoutProvider);
  namesArrived_.setSingleShot(true);
  namesArrived_.setInterval(kNamesSettle);
  connect(&namesArrived_, &QTimer::timeout, this, [this] { rows_.hostNamesArrived(); });
  liveTimer_.setInterval(kLiveInterval);
  connect(&liveTimer_, &QTimer::timeout, this, &ResultsAreaBridge::liveTick);
  expiryTimer_.setSingleShot(true);
  connect(&expiryTimer_, &QTimer::timeout, this, &ResultsAreaBridge::expireMarks);
  // Coming back on screen: minimized windows are restored and then activated.
  connect(qApp, &QGuiApplication::applicationStateChanged, this,
          &ResultsAreaBridge::updateLiveScanning);
}

void ResultsAreaBridge::attached() {
  // First appearance: a list that has not been loaded yet is loaded right after this build.
  if (container()->read(portsProvider)->phase() == PortsPhase::loading) {
    runtime::EventLoop::current().postMicrotask([self = QPointer<ResultsAreaBridge>(this)] {
      if (self) self->load();
    });
  }
}

const std::vector<std::uint32_t>* ResultsAreaBridge::orderFor(const PortsState& state,
                                                              const ListSort& sort) {
  if (sort.keys.empty() || resultsViewFor(state) != ResultsView::list) return nullptr;
  if (!order_ || orderedRows_ != state.sharedRows() || !(orderedBy_ == sort)) {
    order_ = std::make_shared<const std::vector<std::uint32_t>>(sortedOrder(state.rows(), sort));
    orderedRows_ = state.sharedRows();
    orderedBy_ = sort;
  }
  return order_.get();
}

void ResultsAreaBridge::followHostNames(bool on) {
  if (on == (hostNames_ != nullptr)) return;
  if (on) {
    hostNames_ = std::make_unique<HostNames>(container()->read(reverseLookupProvider));
    hostNames_->setOnNamed([this] {
      if (!namesArrived_.isActive()) namesArrived_.start();
    });
  }
  rows_.setHostNames(on ? hostNames_.get() : nullptr);
  if (!on) {
    namesArrived_.stop();
    hostNames_.reset();
  }
  emit hostNamesChanged();
}

void ResultsAreaBridge::rebuild() {
  std::shared_ptr<const PortsState> state = container()->read(portsProvider);
  const bool live = container()->read(liveUpdatesProvider);
  const AppStrings& strings = *container()->read(appStringsProvider);
  const ListLayout& layout = container()->read(listLayoutProvider);
  layout_.attach(container());
  layout_.show(layout, strings);
  followHostNames(layout.hostNames);
  const bool sameOrder = layout.sort == sort_;
  // Typing in a long list: the search runs off the loop, so that no frame waits for it.
  const bool offLoop = state_ && sameOrder && resultsViewFor(*state) == ResultsView::list &&
                       view_ == View::List && isSearchOnly(*state_, *state) &&
                       state->rows().size() >= kSearchOffLoopRows;
  ResultsAreaContent content =
      buildResultsArea(*state, strings, orderFor(*state, layout.sort), !offLoop);

  assign(message_, messageOf(content.message), &ResultsAreaBridge::messageChanged);
  const bool liveTurnedOff = live_ && !live;
  if (offLoop) {
    // The count line of the rows shown, in the language now.
    assign(countLine_, qText(strings.foundLine(std::size_t(rows_.rowCount()))),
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
  buildDetails(strings);
  assign(endProcessText_, qText(strings.ending.entry), &ResultsAreaBridge::endProcessTextChanged);
  rows_.setStrings(strings);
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
  if (liveTurnedOff) rows_.clearTraffic();
  if (live && state != state_ && state->sharedRows() != (state_ ? state_->sharedRows() : nullptr)) {
    rows_.observeTraffic(state->rows(), LiveRows::Clock::now());
  }
  if (offLoop) {
    searchOffLoop(state);
  } else if ((state != state_ || !sameOrder) && !sameList) {
    ++searches_;  // a search still running is for a list no longer there
    if (state_ && content.rows && sameOrder && isLiveUpdate(*state_, *state)) {
      // A live update: the rows follow one by one, and the row on top stays on top.
      const int topBefore = topRow_;
      LiveRows::Order before;
      if (!layout.sort.keys.empty()) {
        before = [sort = layout.sort](const PortRow& a, const PortRow& b) {
          return sortsBefore(a, b, sort);
        };
      }
      const std::vector<ListEdit> edits =
          rows_.updateRows(std::move(*content.rows), LiveRows::Clock::now(), before);
      if (topBefore >= 0) {
        const auto topAfter = indexAfterEdits(std::size_t(topBefore), edits);
        if (topAfter && int(*topAfter) != topBefore) {
          topRow_ = int(*topAfter);
          emit topRowMoved(topRow_);
        }
      }
      scheduleExpiry();
    } else {
      rows_.setRows(std::move(content.rows));
      expiryTimer_.stop();
    }
    assign(rowCount_, rows_.rowCount(), &ResultsAreaBridge::rowCountChanged);
    followCurrentRow();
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
  updateLiveScanning();
}

void ResultsAreaBridge::searchOffLoop(std::shared_ptr<const PortsState> state) {
  const std::uint64_t search = ++searches_;
  if (searchRunning_) {
    queuedSearch_ = std::move(state);
    return;
  }
  startSearch(std::move(state), search);
}

void ResultsAreaBridge::startSearch(std::shared_ptr<const PortsState> state, std::uint64_t search) {
  searchRunning_ = true;
  auto work = [state, order = orderedRows_ == state->sharedRows() ? order_ : nullptr] {
    return order ? state->filtered(*order) : state->filtered();
  };
  runtime::Future<FilteredRows> searched = runtime::runInBackground(std::move(work));
  searched.whenSettled([self = QPointer<ResultsAreaBridge>(this),
                        search](const runtime::Future<FilteredRows>& done) {
    if (!self) return;
    self->searchRunning_ = false;
    if (std::shared_ptr<const PortsState> queued = std::move(self->queuedSearch_)) {
      // A newer search waited for this one, which is out of date: that one runs now, unless
      // the list was replaced meanwhile.
      self->queuedSearch_.reset();
      if (self->container() && queued == self->container()->read(portsProvider))
        self->startSearch(std::move(queued), self->searches_);
      return;
    }
    if (!self->container() || search != self->searches_) return;
    if (done.error()) {
      // No thread for it: the search on the loop, as for a short list.
      self->state_.reset();
      self->rebuild();
      return;
    }
    self->showSearched(done.value());
  });
}

void ResultsAreaBridge::showSearched(FilteredRows rows) {
  rows_.setRows(std::move(rows));
  expiryTimer_.stop();
  const AppStrings& strings = *container()->read(appStringsProvider);
  assign(countLine_, qText(strings.foundLine(std::size_t(rows_.rowCount()))),
         &ResultsAreaBridge::countLineChanged);
  assign(rowCount_, rows_.rowCount(), &ResultsAreaBridge::rowCountChanged);
  followCurrentRow();
  emitAssigned();
}

void ResultsAreaBridge::updateLiveScanning() {
  watchWindow();
  const bool scanning = liveScanning(live_, windowShown(), resultsViewOf(view_));
  if (scanning == liveTimer_.isActive()) return;
  if (!scanning) {
    liveTimer_.stop();
    return;
  }
  // Switched on, or back on screen: one scan at once, then one a second.
  liveTimer_.start();
  liveTick();
}

void ResultsAreaBridge::liveTick() {
  if (!container()) return;
  if (!windowShown()) {
    liveTimer_.stop();  // back on screen, updateLiveScanning starts it again
    return;
  }
  (void)container()->notifier(portsProvider).refresh();
}

void ResultsAreaBridge::scheduleExpiry() {
  const auto next = rows_.nextExpiry();
  if (!next) {
    expiryTimer_.stop();
    return;
  }
  const auto wait = std::chrono::ceil<std::chrono::milliseconds>(*next - LiveRows::Clock::now());
  expiryTimer_.start(std::max<std::chrono::milliseconds>(wait, std::chrono::milliseconds(0)));
}

void ResultsAreaBridge::expireMarks() {
  const int topBefore = topRow_;
  const std::vector<ListEdit> edits = rows_.expireMarks(LiveRows::Clock::now());
  if (topBefore >= 0) {
    const auto topAfter = indexAfterEdits(std::size_t(topBefore), edits);
    if (topAfter && int(*topAfter) != topBefore) {
      topRow_ = int(*topAfter);
      emit topRowMoved(topRow_);
    }
  }
  assign(rowCount_, rows_.rowCount(), &ResultsAreaBridge::rowCountChanged);
  followCurrentRow();
  emitAssigned();
  scheduleExpiry();
}

void ResultsAreaBridge::watchWindow() {
  const auto* item = qobject_cast<QQuickItem*>(parent());
  QWindow* top = item ? item->window() : nullptr;
  while (top && top->parent()) top = top->parent();
  if (top == watchedWindow_) return;
  if (watchedWindow_) disconnect(watchedWindow_, nullptr, this, nullptr);
  watchedWindow_ = top;
  if (top) {
    connect(top, &QWindow::visibilityChanged, this, &ResultsAreaBridge::updateLiveScanning);
  }
}

bool ResultsAreaBridge::windowShown() const {
  const auto* item = qobject_cast<QQuickItem*>(parent());
  QQuickWindow* window = item ? item->window() : nullptr;
  // Without a window (a bridge alone in a test) nothing hides the list.
  if (!window) return true;
  const QWindow* top = window;
  while (top->parent()) top = top->parent();
  const QWindow::Visibility visibility = top->visibility();
  if (visibility == QWindow::Minimized || visibility == QWindow::Hidden) return false;
#ifdef Q_OS_WIN
  // The view is a child of the host's native window, whose state Qt does not follow.
  const HWND root = ::GetAncestor(reinterpret_cast<HWND>(window->winId()), GA_ROOT);
  if (root && (::IsIconic(root) || !::IsWindowVisible(root))) return false;
#endif
  return true;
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
  const std::vector<LiveRows::Entry>& entries = rows_.liveRows().entries();
  if (!state_ || row < 0 || std::size_t(row) >= entries.size()) return;
  std::optional<std::string> address =
      browserAddressFor(*entries[std::size_t(row)].row, state_->rows());
  if (!address) return;
  // Not waited for: a browser that cannot be started changes nothing in the window.
  runtime::Future<void> opened = orvane::openUrl(std::move(*address));
}

namespace {

// The native handle of the window the list is in: the host's top-level window.
std::uint64_t ownerWindowOf(const QObject* bridgeParent) {
  const auto* item = qobject_cast<const QQuickItem*>(bridgeParent);
  QWindow* window = item ? item->window() : nullptr;
  if (!window) return 0;
#ifdef Q_OS_WIN
  // The view is a child of the host's native window.
  return std::uint64_t(reinterpret_cast<std::uintptr_t>(
      ::GetAncestor(reinterpret_cast<HWND>(window->winId()), GA_ROOT)));
#else
  while (window->parent()) window = window->parent();
  // Only an X11 window has an id that the desktop portal takes.
  if (QGuiApplication::platformName() != QStringLiteral("xcb")) return 0;
  return std::uint64_t(window->winId());
#endif
}

}  // namespace

void ResultsAreaBridge::saveList() {
  if (!container() || saving_ || view_ != View::List) return;
  std::vector<PortRow> rows;
  std::optional<std::map<std::string, std::string>> names;
  if (hostNames_) names.emplace();
  for (const LiveRows::Entry& entry : rows_.liveRows().entries()) {
    if (entry.mark == RowMark::departing) continue;  // gone from the system
    rows.push_back(*entry.row);
    if (names) {
      const std::string host = remoteHostOf(*entry.row);
      if (host.empty()) continue;
      if (const auto name = hostNames_->knownName(host)) names->emplace(host, *name);
    }
  }
  saving_ = true;
  emit savingChanged();
  runtime::Future<std::optional<std::string>> saved =
      saveShownList(std::move(rows), std::move(names), *container()->read(appStringsProvider),
                    ownerWindowOf(parent()), container()->read(saveFileAskerProvider));
  saved.whenSettled([self = QPointer<ResultsAreaBridge>(this)](
                        const runtime::Future<std::optional<std::string>>& done) {
    if (!self) return;
    self->saving_ = false;
    emit self->savingChanged();
    if (!done.error() && done.value()) emit self->listSaved(qText(*done.value()));
  });
}

void ResultsAreaBridge::setTopRow(int row) {
  topRow_ = row;
}

void ResultsAreaBridge::followCurrentRow() {
  current_.follow(rows_.liveRows());
  const auto index = current_.index();
  assign(currentRow_, index ? int(*index) : -1, &ResultsAreaBridge::currentRowChanged);
}

void ResultsAreaBridge::selectRow(int row) {
  if (row < 0) return;
  current_.select(std::size_t(row), rows_.liveRows());
  followCurrentRow();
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
  current_.move(rowMove, std::size_t(std::max(pageRows, 1)), rows_.liveRows());
  followCurrentRow();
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
  const std::vector<LiveRows::Entry>& entries = rows_.liveRows().entries();
  if (!container() || !state_ || row < 0 || std::size_t(row) >= entries.size()) return false;
  detailsRow_ = *entries[std::size_t(row)].row;
  detailsScan_ = state_->sharedRows();
  askHttpService();
  buildDetails(*container()->read(appStringsProvider));
  emitAssigned();
  return true;
}

void ResultsAreaBridge::buildDetails(const AppStrings& strings) {
  if (!detailsRow_ || !detailsScan_) return;
  ProcessDetailsContent content = buildProcessDetails(*detailsRow_, *detailsScan_, strings);
  ProcessDetailsView view;
  view.title = qText(content.title);
  detailsCopyValues_.clear();
  for (DetailLine& line : content.lines) {
    view.lines.append(QVariant::fromValue(
        ProcessDetailLine{qText(line.label), qText(line.value), line.known, qText(line.copyName),
                          qText(line.shortenedNote), breaksOf(line.field)}));
    detailsCopyValues_.push_back(std::move(line.copyValue));
  }
  view.portsHeading = qText(content.portsHeading);
  for (const std::string& port : content.ports) view.ports.append(qText(port));
  view.portsText = view.ports.join(QLatin1Char('\n'));
  view.copyPortsName = qText(content.copyPortsName);
  view.holdersHeading = qText(content.holdersHeading);
  for (const std::string& holder : content.holders) view.holders.append(qText(holder));
  view.note = content.note ? qText(*content.note) : QString();
  // The System process's ports that HTTP.sys serves are named with what serves them.
  if (detailsHttp_) {
    if (const auto note = httpSysNote(*detailsRow_, *detailsScan_, *detailsHttp_, strings)) {
      view.note = qText(*note);
    }
  }
  view.relayNote = content.relayNote ? qText(*content.relayNote) : QString();
  view.relayCommand = content.relayCommand ? qText(*content.relayCommand) : QString();
  view.relayCommandHeading = qText(content.relayCommandHeading);
  view.copyCommandName = qText(content.copyCommandName);
  view.hasFileLocation = content.fileLocation.has_value();
  view.openFileLocationText = qText(content.openFileLocation);
  assign(details_, std::move(view), &ResultsAreaBridge::detailsChanged);
}

void ResultsAreaBridge::askHttpService() {
  detailsHttp_.reset();
  const std::uint64_t asked = ++detailsAsked_;
  if (detailsRow_->ownerStatus() != OwnerStatus::known || detailsRow_->pid() != 4) return;
  runtime::Future<HttpServiceFacts> http =
      container()->read(portFactsSourceProvider)->httpService();
  http.whenSettled([self = QPointer<ResultsAreaBridge>(this),
                    asked](const runtime::Future<HttpServiceFacts>& done) {
    // A failure leaves the note as it is: what HTTP.sys serves is an extra.
    if (!self || !self->container() || done.error() || asked != self->detailsAsked_) return;
    self->detailsHttp_ = done.value();
    self->buildDetails(*self->container()->read(appStringsProvider));
    self->emitAssigned();
  });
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
  const std::vector<LiveRows::Entry>& entries = rows_.liveRows().entries();
  if (row < 0 || std::size_t(row) >= entries.size()) return;
  showFileLocation(*entries[std::size_t(row)].row);
}

void ResultsAreaBridge::openDetailsFileLocation() {
  if (detailsRow_) showFileLocation(*detailsRow_);
}

void ResultsAreaBridge::copyValue(const QString& text) {
  QGuiApplication::clipboard()->setText(text);
}

void ResultsAreaBridge::copyDetailsValue(int line) {
  if (line < 0 || std::size_t(line) >= detailsCopyValues_.size()) return;
  QGuiApplication::clipboard()->setText(qText(detailsCopyValues_[std::size_t(line)]));
}

bool ResultsAreaBridge::endOffered(int row) const {
  const std::vector<LiveRows::Entry>& entries = rows_.liveRows().entries();
  if (!container() || row < 0 || std::size_t(row) >= entries.size()) return false;
  return container()->read(processEndingProvider)->offers(*entries[std::size_t(row)].row);
}

bool ResultsAreaBridge::askToEnd(int row) {
  const std::vector<LiveRows::Entry>& entries = rows_.liveRows().entries();
  if (!container() || !state_ || row < 0 || std::size_t(row) >= entries.size()) return false;
  if (!endOffered(row)) {
    emit endRefused(qText(endRefusalText(
        container()->read(processEndingProvider)->refusal(*entries[std::size_t(row)].row),
        *container()->read(appStringsProvider))));
    return false;
  }
  const PortRow target = *rows_.liveRows().entries()[std::size_t(row)].row;
  const AppStrings& strings = *container()->read(appStringsProvider);
  runtime::Future<EndConfirmation> confirmation =
      container()->read(processEndingProvider)->confirm(target, *state_->sharedRows(), strings);
  confirmation.whenSettled(
      [self = QPointer<ResultsAreaBridge>(this)](const runtime::Future<EndConfirmation>& done) {
        if (!self || !self->container() || done.error()) return;
        const AppStrings& strings = *self->container()->read(appStringsProvider);
        const EndConfirmation& content = done.value();
        EndProcessView view;
        view.phase = EndingPhase::Phase::Confirm;
        view.title = qText(content.title);
        const auto line = [&](const AppStrings::Field& field, const std::string& value,
                              DetailField kind) {
          view.lines.append(QVariant::fromValue(
              ProcessDetailLine{qText(field.label), qText(value), true, {}, {}, breaksOf(kind)}));
        };
        line(strings.fieldName, content.name, DetailField::name);
        line(strings.fieldPid, content.pid, DetailField::pid);
        if (content.path) line(strings.fieldPath, *content.path, DetailField::path);
        if (content.distribution) {
          line(strings.relays.fieldDistribution, runtime::visibleText(*content.distribution),
               DetailField::name);
        }
        if (content.container) {
          line(strings.relays.fieldContainer, runtime::visibleText(*content.container),
               DetailField::container);
        }
        view.relayNote = content.relayNote ? qText(*content.relayNote) : QString();
        view.holdersHeading = qText(content.holdersHeading);
        for (const std::string& holder : content.holders) view.holders.append(qText(holder));
        for (const std::string& kept : content.kept) view.kept.append(qText(kept));
        view.portsHeading = qText(content.portsHeading);
        for (const std::string& port : content.ports) view.ports.append(qText(port));
        view.alsoChildrenText = content.alsoChildren ? qText(*content.alsoChildren) : QString();
        view.childPortsHeading = qText(content.childPortsHeading);
        for (const std::string& port : content.childPorts) view.childPorts.append(qText(port));
        view.waitingText = qText(content.waiting);
        view.cancelText = qText(content.cancel);
        view.endProcessText = qText(content.endProcess);
        view.closeText = qText(strings.ending.close);
        self->endConfirmation_ = content;
        self->endWithChildren_ = false;
        self->assign(self->ending_, std::move(view), &ResultsAreaBridge::endingChanged);
        self->emitAssigned();
        emit self->endConfirmationReady();
      });
  return true;
}

void ResultsAreaBridge::confirmEnd(bool withChildren) {
  endWithChildren_ = withChildren;
  runEnd(EndManner::ask);
}

void ResultsAreaBridge::forceEnd() {
  runEnd(EndManner::force);
}

void ResultsAreaBridge::runEnd(EndManner manner, bool asAdministrator) {
  if (!container() || !endConfirmation_ || ending_.phase == EndingPhase::Phase::Working) return;
  const AppStrings& strings = *container()->read(appStringsProvider);
  EndProcessView working = ending_;
  working.phase = EndingPhase::Phase::Working;
  assign(ending_, std::move(working), &ResultsAreaBridge::endingChanged);
  emitAssigned();
  endManner_ = manner;
  const std::shared_ptr<const ProcessEndingViewModel> ending =
      container()->read(processEndingProvider);
  runtime::Future<EndOutcomeView> outcome =
      asAdministrator
          ? ending->endAsAdministrator(*endConfirmation_, endWithChildren_, manner, strings)
          : ending->end(*endConfirmation_, endWithChildren_, manner, strings);
  outcome.whenSettled(
      [self = QPointer<ResultsAreaBridge>(this)](const runtime::Future<EndOutcomeView>& done) {
        if (!self || !self->container()) return;
        EndProcessView view = self->ending_;
        view.phase = EndingPhase::Phase::Outcome;
        if (done.error()) {
          // Any other failure, in the words it came with.
          const AppStrings& strings = *self->container()->read(appStringsProvider);
          view.title = qText(notEndedTitle(*self->endConfirmation_, strings));
          view.message = qText(
              endFailedMessage(*self->endConfirmation_, runtime::errorText(done.error()), strings));
        } else {
          const EndOutcomeView& result = done.value();
          if (result.rescan) {
            // Under the same search and switch, so that the port shows as gone.
            (void)self->container()->notifier(portsProvider).refresh();
            self->endConfirmation_.reset();
            view.phase = EndingPhase::Phase::Closed;
            self->assign(self->ending_, std::move(view), &ResultsAreaBridge::endingChanged);
            self->emitAssigned();
            emit self->processEnded(qText(result.message));
            return;
          }
          view.title = qText(result.title);
          view.message = qText(result.message);
          view.endNowText = result.endNow ? qText(*result.endNow) : QString();
          view.command = result.command ? qText(*result.command) : QString();
          view.copyCommandText = qText(result.copyCommand);
          view.restartAsAdministratorText =
              result.restartAsAdministrator ? qText(*result.restartAsAdministrator) : QString();
          view.endAsAdministratorText =
              result.endAsAdministrator ? qText(*result.endAsAdministrator) : QString();
          view.closeText = qText(result.close);
        }
        self->assign(self->ending_, std::move(view), &ResultsAreaBridge::endingChanged);
        self->emitAssigned();
      });
}

void ResultsAreaBridge::restartAsAdministrator() {
  if (container()) container()->read(processEndingProvider)->restartAsAdministrator();
}

void ResultsAreaBridge::endAsAdministrator() {
  // The same manner as the refusal it answers: a forced ending stays forced.
  runEnd(endManner_, true);
}

std::optional<PortRow> ResultsAreaBridge::rowAt(int row) const {
  const std::vector<LiveRows::Entry>& entries = rows_.liveRows().entries();
  if (row < 0 || std::size_t(row) >= entries.size()) return std::nullopt;
  return *entries[std::size_t(row)].row;
}

}  // namespace velkin
