#include "product/src/ui/results_view/results_area_bridge.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPointer>
#include <optional>
#include <utility>

#include "product/src/di/ports_controller.h"
#include "product/src/l10n/app_strings.h"
#include "product/src/ui/results_view/results_view_model.h"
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

}  // namespace

ResultsAreaBridge::ResultsAreaBridge(QObject* parent) : ProviderBridge(parent), rows_(this) {
  watch(portsProvider);
  watch(appStringsProvider);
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
  const AppStrings& strings = *container()->read(appStringsProvider);
  ResultsAreaContent content = buildResultsArea(*state, strings);

  assign(message_, messageOf(content.message), &ResultsAreaBridge::messageChanged);
  assign(countLine_, qText(content.countLine), &ResultsAreaBridge::countLineChanged);
  assign(showAll_, content.showAll, &ResultsAreaBridge::showAllChanged);
  assign(loadingText_, qText(strings.loading), &ResultsAreaBridge::loadingTextChanged);
  assign(showAllText_, qText(strings.showAll), &ResultsAreaBridge::showAllTextChanged);
  assign(refreshText_, qText(strings.refresh), &ResultsAreaBridge::refreshTextChanged);
  assign(searchHint_, qText(strings.searchHint), &ResultsAreaBridge::searchHintChanged);
  assign(noMatchesText_, qText(strings.noMatches), &ResultsAreaBridge::noMatchesTextChanged);
  assign(copiedText_, qText(strings.copied), &ResultsAreaBridge::copiedTextChanged);

  const View view = viewOf(content.view);
  const bool viewSwitched = view != view_;
  // Leaving the list: the list goes first, so that its rows are not updated for nothing.
  if (viewSwitched && view != View::List) {
    view_ = view;
    emit viewChanged();
  }
  // A change of language alone leaves the rows as they are.
  if (state != state_) {
    state_ = std::move(state);
    rows_.setRows(std::move(content.rows));
    assign(rowCount_, rows_.rowCount(), &ResultsAreaBridge::rowCountChanged);
  }
  emitAssigned();
  // Entering the list: it is made with its rows and texts in place.
  if (viewSwitched && view == View::List) {
    view_ = view;
    emit viewChanged();
  }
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

void ResultsAreaBridge::copyRow(QQuickItem* row, const QString& text, const QString& confirmation) {
  QGuiApplication::clipboard()->setText(text);
  // The confirmation follows once the clipboard has taken the text, on a later turn of the loop,
  // and only while the row's view is still part of the screen: a row that was scrolled away or
  // whose list was replaced meanwhile has been taken out of the window. A write that did not
  // take is not reported.
  QMetaObject::invokeMethod(
      this,
      [this, row = QPointer<QQuickItem>(row), text, confirmation] {
        if (!row || !row->window()) return;
        if (QGuiApplication::clipboard()->text() != text) return;
        emit copyConfirmed(confirmation);
      },
      Qt::QueuedConnection);
}

}  // namespace velkin
