#include "product/src/ui/results_view/results_area_model.h"

#include <QClipboard>
#include <QGuiApplication>
#include <utility>

#include "product/src/di/ports_controller.h"
#include "runtime/async/event_loop.h"

namespace velkin {

namespace {

QString qText(std::string_view text) {
  return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

QString viewName(ResultsView view) {
  switch (view) {
    case ResultsView::loading:
      return QStringLiteral("loading");
    case ResultsView::failed:
      return QStringLiteral("failed");
    case ResultsView::emptyScan:
      return QStringLiteral("emptyScan");
    case ResultsView::list:
      return QStringLiteral("list");
  }
  return {};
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

}  // namespace

ResultsAreaModel::ResultsAreaModel(QObject* parent) : ProviderBridge(parent), rows_(this) {}

void ResultsAreaModel::attached(runtime::ProviderContainer& container) {
  container_ = &container;
  const auto onChange = [this] { rebuild(); };
  subscriptions_.push_back(container.listen(portsProvider, onChange));
  subscriptions_.push_back(container.listen(appStringsProvider, onChange));
  rebuild();

  // First appearance: a list that has not been loaded yet is loaded right after this build.
  if (container.read(portsProvider)->phase() == PortsPhase::loading) {
    runtime::EventLoop::current().postMicrotask([self = QPointer<ResultsAreaModel>(this)] {
      if (self) self->load();
    });
  }
}

void ResultsAreaModel::rebuild() {
  std::shared_ptr<const PortsState> state = container_->read(portsProvider);
  strings_ = container_->read(appStringsProvider);
  ResultsAreaContent content = buildResultsArea(*state, *strings_);
  std::optional<FilteredRows> rows = std::move(content.rows);
  content.rows.reset();

  const bool viewSwitched = !content_ || content_->view != content.view;
  const bool showsList = content.view == ResultsView::list;
  countLine_ = QString::fromStdString(content.countLine);
  content_ = std::move(content);

  // Leaving the list: the list goes first, so that its rows are not updated for nothing.
  if (viewSwitched && !showsList) emit viewChanged();
  // A change of language alone leaves the rows as they are.
  if (state != state_) {
    state_ = std::move(state);
    rows_.setRows(std::move(rows));
  }
  emit changed();
  // Entering the list: it is made with its rows in place.
  if (viewSwitched && showsList) emit viewChanged();
}

QString ResultsAreaModel::view() const {
  return content_ ? viewName(content_->view) : viewName(ResultsView::loading);
}

QVariantMap ResultsAreaModel::message() const {
  if (!content_ || !content_->message) return {};
  const MessageContent& message = *content_->message;
  QVariantMap map{{"icon", iconName(message.icon)},
                  {"title", QString::fromStdString(message.title)},
                  {"actionLabel", QString::fromStdString(message.actionLabel)}};
  if (message.subtitle) map.insert("subtitle", QString::fromStdString(*message.subtitle));
  return map;
}

QString ResultsAreaModel::text(std::string_view AppStrings::*member) const {
  return strings_ ? qText(strings_->*member) : QString();
}

void ResultsAreaModel::load() {
  if (container_) (void)container_->notifier(portsProvider).load();
}

void ResultsAreaModel::setQuery(const QString& text) {
  if (container_) container_->notifier(portsProvider).setQuery(text.toStdString());
}

void ResultsAreaModel::setShowAll(bool showAll) {
  if (container_) container_->notifier(portsProvider).setShowAll(showAll);
}

void ResultsAreaModel::copyRow(QQuickItem* row, const QString& text, const QString& confirmation) {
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
