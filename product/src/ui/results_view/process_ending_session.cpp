#include "product/src/ui/results_view/process_ending_session.h"

#include <QPointer>
#include <memory>
#include <utility>

#include "core/src/ui/provider_bridge/provider_bridge.h"
#include "product/src/di/ports_controller.h"
#include "product/src/l10n/app_strings.h"
#include "product/src/ui/results_view/process_details_view.h"
#include "product/src/ui/results_view/process_ending_provider.h"
#include "runtime/async/event_loop.h"
#include "runtime/text/visible_text.h"

namespace velkin {

using orvane::qText;

bool ProcessEndingSession::offered(const PortRow& row, runtime::ProviderContainer& container) {
  return container.read(processEndingProvider)->offers(row);
}

QString ProcessEndingSession::refusal(const PortRow& row, runtime::ProviderContainer& container) {
  return qText(endRefusalText(container.read(processEndingProvider)->refusal(row),
                              *container.read(appStringsProvider)));
}

void ProcessEndingSession::show(EndProcessView view) {
  if (view == view_) return;
  view_ = std::move(view);
  emit changed();
}

void ProcessEndingSession::ask(const PortRow& row, const std::vector<PortRow>& scan,
                               runtime::ProviderContainer& container) {
  container_ = &container;
  runtime::Future<EndConfirmation> confirmation =
      container.read(processEndingProvider)
          ->confirm(row, scan, *container.read(appStringsProvider));
  confirmation.whenSettled(
      [self = QPointer<ProcessEndingSession>(this)](const runtime::Future<EndConfirmation>& done) {
        if (!self || done.error()) return;
        const AppStrings& strings = *self->container_->read(appStringsProvider);
        const EndConfirmation& content = done.value();
        EndProcessView view;
        view.phase = ActPhase::Phase::Confirm;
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
        self->confirmation_ = content;
        self->withChildren_ = false;
        self->show(std::move(view));
        emit self->confirmationReady();
      });
}

void ProcessEndingSession::confirm(bool withChildren) {
  withChildren_ = withChildren;
  run(EndManner::ask);
}

void ProcessEndingSession::force() {
  run(EndManner::force);
}

void ProcessEndingSession::endAsAdministrator() {
  // The same manner as the refusal it answers: a forced ending stays forced.
  run(manner_, true);
}

void ProcessEndingSession::restartAsAdministrator(runtime::ProviderContainer& container) {
  container.read(processEndingProvider)->restartAsAdministrator();
}

void ProcessEndingSession::run(EndManner manner, bool asAdministrator) {
  if (!container_ || !confirmation_ || view_.phase == ActPhase::Phase::Working) return;
  const AppStrings& strings = *container_->read(appStringsProvider);
  EndProcessView working = view_;
  working.phase = ActPhase::Phase::Working;
  show(std::move(working));
  manner_ = manner;
  const std::shared_ptr<const ProcessEndingViewModel> ending =
      container_->read(processEndingProvider);
  runtime::Future<EndOutcomeView> outcome =
      asAdministrator ? ending->endAsAdministrator(*confirmation_, withChildren_, manner, strings)
                      : ending->end(*confirmation_, withChildren_, manner, strings);
  outcome.whenSettled([self = QPointer<ProcessEndingSession>(this)](
                          const runtime::Future<EndOutcomeView>& done) {
    if (!self) return;
    EndProcessView view = self->view_;
    view.phase = ActPhase::Phase::Outcome;
    if (done.error()) {
      // Any other failure, in the words it came with.
      const AppStrings& strings = *self->container_->read(appStringsProvider);
      view.title = qText(notEndedTitle(*self->confirmation_, strings));
      view.message =
          qText(endFailedMessage(*self->confirmation_, runtime::errorText(done.error()), strings));
    } else {
      const EndOutcomeView& result = done.value();
      if (result.rescan) {
        // Under the same search and switch, so that the port shows as gone.
        (void)self->container_->notifier(portsProvider).refresh();
        self->confirmation_.reset();
        view.phase = ActPhase::Phase::Closed;
        self->show(std::move(view));
        emit self->ended(qText(result.message));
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
    self->show(std::move(view));
  });
}

}  // namespace velkin
