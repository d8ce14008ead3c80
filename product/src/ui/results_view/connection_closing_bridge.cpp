#include "product/src/ui/results_view/connection_closing_bridge.h"

#include <memory>
#include <utility>

#include "product/src/di/ports_controller.h"
#include "product/src/l10n/app_strings.h"
#include "product/src/ui/results_view/connection_closing_provider.h"
#include "runtime/async/event_loop.h"
#include "runtime/text/visible_text.h"

namespace velkin {

using orvane::qText;

ConnectionClosingBridge::ConnectionClosingBridge(QObject* parent) : ProviderBridge(parent) {
  watch(appStringsProvider);
}

void ConnectionClosingBridge::setResults(ResultsAreaBridge* results) {
  if (results_ == results) return;
  results_ = results;
  emit resultsChanged();
}

void ConnectionClosingBridge::rebuild() {
  const AppStrings& strings = *container()->read(appStringsProvider);
  assign(entryText_, qText(strings.closing.entry), &ConnectionClosingBridge::entryTextChanged);
  emitAssigned();
}

bool ConnectionClosingBridge::offered(int row) const {
  if (!container() || !results_) return false;
  const std::optional<PortRow> found = results_->rowAt(row);
  return found && container()->read(connectionClosingProvider)->offers(*found).has_value();
}

bool ConnectionClosingBridge::askToClose(int row) {
  if (!container() || !results_) return false;
  const std::optional<PortRow> found = results_->rowAt(row);
  if (!found) return false;
  const std::optional<CloseTarget> target =
      container()->read(connectionClosingProvider)->offers(*found);
  if (!target) return false;
  const AppStrings& strings = *container()->read(appStringsProvider);
  confirmation_ = buildCloseConfirmation(*found, *target, strings, results_->endOffered(row));
  CloseConnectionView view;
  view.phase = ActPhase::Phase::Confirm;
  view.title = qText(confirmation_->title);
  view.note = qText(confirmation_->note);
  view.cancelText = qText(confirmation_->cancel);
  view.closeConnectionText = qText(confirmation_->closeConnection);
  view.closeText = qText(strings.ending.close);
  for (const auto& [label, value] : confirmation_->lines) {
    view.lines.append(
        QVariant::fromValue(ProcessDetailLine{qText(label), qText(value), true, {}, {}}));
  }
  assign(closing_, std::move(view), &ConnectionClosingBridge::closingChanged);
  emitAssigned();
  emit confirmationReady();
  return true;
}

void ConnectionClosingBridge::confirmClose() {
  runClose(false);
}

void ConnectionClosingBridge::closeAsAdministrator() {
  runClose(true);
}

void ConnectionClosingBridge::runClose(bool asAdministrator) {
  if (!container() || !confirmation_ || closing_.phase == ActPhase::Phase::Working) return;
  const AppStrings& strings = *container()->read(appStringsProvider);
  CloseConnectionView working = closing_;
  working.phase = ActPhase::Phase::Working;
  assign(closing_, std::move(working), &ConnectionClosingBridge::closingChanged);
  emitAssigned();
  const std::shared_ptr<const ConnectionClosingViewModel> closing =
      container()->read(connectionClosingProvider);
  runtime::Future<CloseOutcomeView> outcome =
      asAdministrator ? closing->closeAsAdministrator(*confirmation_, strings)
                      : closing->close(*confirmation_, strings);
  outcome.whenSettled([self = QPointer<ConnectionClosingBridge>(this)](
                          const runtime::Future<CloseOutcomeView>& done) {
    if (!self || !self->container()) return;
    CloseConnectionView view = self->closing_;
    view.phase = ActPhase::Phase::Outcome;
    // An outcome that the dialog shows is one where the connection was not closed.
    view.title = qText(self->container()->read(appStringsProvider)->closing.titleNotClosed);
    if (done.error()) {
      const AppStrings& strings = *self->container()->read(appStringsProvider);
      view.message = qText(std::string(strings.closing.failed) +
                           runtime::isolatedText(runtime::errorText(done.error())));
    } else {
      const CloseOutcomeView& result = done.value();
      // Whatever came of it, the list shows the connections as they are now.
      (void)self->container()->notifier(portsProvider).refresh();
      if (result.rescan) {
        self->confirmation_.reset();
        view.phase = ActPhase::Phase::Closed;
        self->assign(self->closing_, std::move(view), &ConnectionClosingBridge::closingChanged);
        self->emitAssigned();
        emit self->connectionClosed(qText(result.message));
        return;
      }
      view.message = qText(result.message);
      view.command = result.command ? qText(*result.command) : QString();
      view.copyCommandText = qText(result.copyCommand);
      view.closeAsAdministratorText =
          result.closeAsAdministrator ? qText(*result.closeAsAdministrator) : QString();
      view.restartAsAdministratorText =
          result.restartAsAdministrator ? qText(*result.restartAsAdministrator) : QString();
      view.endProcessText = result.endProcess ? qText(*result.endProcess) : QString();
      view.closeText = qText(result.close);
    }
    self->assign(self->closing_, std::move(view), &ConnectionClosingBridge::closingChanged);
    self->emitAssigned();
  });
}

}  // namespace velkin
