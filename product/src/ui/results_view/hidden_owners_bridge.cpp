#include "product/src/ui/results_view/hidden_owners_bridge.h"

#include <memory>
#include <utility>

#include "product/src/di/administrator_providers.h"
#include "product/src/di/ports_controller.h"
#include "product/src/l10n/app_strings.h"
#include "product/src/logic/elevation/administered_acts.h"
#include "product/src/ui/results_view/administrator_failure.h"
#include "runtime/async/event_loop.h"

namespace velkin {

using orvane::qText;

namespace {

// What shows the owner of `row`'s port as root, without the helper.
std::string ownersCommandOf(const PortRow& row) {
  return "sudo ss -tuanp 'sport = :" + std::to_string(row.port()) + "'";
}

}  // namespace

HiddenOwnersBridge::HiddenOwnersBridge(QObject* parent) : ProviderBridge(parent) {
  watch(appStringsProvider);
}

void HiddenOwnersBridge::setResults(ResultsAreaBridge* results) {
  if (results_ == results) return;
  results_ = results;
  emit resultsChanged();
}

void HiddenOwnersBridge::rebuild() {
  const AppStrings& strings = *container()->read(appStringsProvider);
  assign(entryText_, qText(strings.administrator.showOwners),
         &HiddenOwnersBridge::entryTextChanged);
  emitAssigned();
}

bool HiddenOwnersBridge::offered(int row) const {
  if (!container() || !results_) return false;
  const std::optional<PortRow> found = results_->rowAt(row);
  return found && found->ownerStatus() == OwnerStatus::notVisible &&
         container()->read(administratorHelperProvider) != nullptr;
}

bool HiddenOwnersBridge::showOwners(int row) {
  if (!offered(row) || view_.phase == ActPhase::Phase::Working) return false;
  const PortRow target = *results_->rowAt(row);
  const AppStrings& strings = *container()->read(appStringsProvider);
  HiddenOwnersView working;
  working.phase = ActPhase::Phase::Working;
  working.title = qText(strings.administrator.ownersTitle);
  working.message = qText(strings.administrator.asking);
  working.closeText = qText(strings.ending.close);
  assign(view_, std::move(working), &HiddenOwnersBridge::viewChanged);
  emitAssigned();
  emit started();
  runtime::Future<Administered<std::shared_ptr<const RevealedOwners>>> revealed =
      revealOwners(container()->read(administratorHelperProvider));
  revealed.whenSettled(
      [self = QPointer<HiddenOwnersBridge>(this), command = ownersCommandOf(target)](
          const runtime::Future<Administered<std::shared_ptr<const RevealedOwners>>>& done) {
        if (!self || !self->container()) return;
        const AppStrings& strings = *self->container()->read(appStringsProvider);
        HiddenOwnersView view = self->view_;
        const Administered<std::shared_ptr<const RevealedOwners>> result =
            done.error()
                ? Administered<std::shared_ptr<const RevealedOwners>>{.failure =
                                                                          HelperFailure::failed,
                                                                      .value = nullptr,
                                                                      .systemText =
                                                                          runtime::errorText(
                                                                              done.error())}
                : done.value();
        if (result.failure != HelperFailure::none) {
          view.phase = ActPhase::Phase::Outcome;
          view.message =
              qText(administratorFailureText(result.failure, result.systemText, strings));
          view.command = qText(command);
          view.copyCommandText = qText(strings.ending.copyCommand);
          self->assign(self->view_, std::move(view), &HiddenOwnersBridge::viewChanged);
          self->emitAssigned();
          return;
        }
        // How many of the sockets hidden now it names; from now on every scan fills them in.
        std::size_t named = 0;
        for (const PortRow& row : self->container()->read(portsProvider)->rows()) {
          if (row.ownerStatus() == OwnerStatus::notVisible && result.value->holdersOf(row)) {
            ++named;
          }
        }
        self->container()->notifier(revealedOwnersProvider).set(result.value);
        (void)self->container()->notifier(portsProvider).refresh();
        view.phase = ActPhase::Phase::Closed;
        self->assign(self->view_, std::move(view), &HiddenOwnersBridge::viewChanged);
        self->emitAssigned();
        emit self->ownersShown(qText(named == 0
                                         ? std::string(strings.administrator.noOwnersFound)
                                         : strings.administrator.ownersShown.forCount(
                                               orvane::localePluralRule(strings.locale), named)));
      });
  return true;
}

}  // namespace velkin
