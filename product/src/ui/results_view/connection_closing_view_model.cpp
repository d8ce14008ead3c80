#include "product/src/ui/results_view/connection_closing_view_model.h"

#include "product/src/logic/elevation/administered_acts.h"
#include "product/src/ui/results_view/administrator_failure.h"
#include "runtime/text/visible_text.h"

namespace velkin {
namespace {

// `text` with the connection's ends set into it.
std::string withEnds(std::string_view text, const CloseTarget& target) {
  const std::string local = runtime::isolatedText(endpointText(target.local));
  const std::string remote = runtime::isolatedText(endpointText(target.remote));
  const std::pair<std::string_view, std::string_view> gaps[] = {{"{local}", local},
                                                                {"{remote}", remote}};
  return AppStrings::withGaps(text, gaps);
}

std::string processLine(const PortRow& row, const AppStrings& strings) {
  switch (row.ownerStatus()) {
    case OwnerStatus::known:
      return (row.processName() ? runtime::visibleText(*row.processName()) : std::string()) + " (" +
             std::to_string(row.pid()) + ")";
    case OwnerStatus::notVisible:
      return std::string(strings.ownerNotVisible);
    case OwnerStatus::noProcess:
      break;
  }
  return std::string(strings.ownerNone);
}

}  // namespace

std::string closeCommandOf(const CloseTarget& target) {
  return "sudo velkin-scan --close " + endpointText(target.local) + " " +
         endpointText(target.remote);
}

CloseConfirmation buildCloseConfirmation(const PortRow& row, const CloseTarget& target,
                                         const AppStrings& strings, bool endOffered) {
  const AppStrings::Closing& texts = strings.closing;
  CloseConfirmation confirmation{.target = target,
                                 .title = std::string(texts.title),
                                 .note = std::string(texts.keepsRunning),
                                 .cancel = std::string(strings.ending.cancel),
                                 .closeConnection = std::string(texts.closeConnection),
                                 .endOffered = endOffered};
  confirmation.lines = {
      {std::string(texts.localLabel), runtime::visibleText(row.localAddress())},
      {std::string(texts.remoteLabel), runtime::visibleText(row.foreignAddress())},
      {std::string(texts.processLabel), processLine(row, strings)},
      {std::string(texts.stateLabel), runtime::visibleText(row.state().value_or(""))}};
  return confirmation;
}

CloseOutcomeView describeCloseReport(const CloseConfirmation& confirmation,
                                     const CloseReport& report, const AppStrings& strings,
                                     bool administrator) {
  const AppStrings::Closing& texts = strings.closing;
  CloseOutcomeView view{.outcome = report.outcome,
                        .copyCommand = std::string(strings.ending.copyCommand),
                        .close = std::string(strings.ending.close)};
  const CloseTarget& target = confirmation.target;
  switch (report.outcome) {
    case CloseOutcome::closed:
      view.message = withEnds(texts.closed, target);
      view.rescan = true;
      break;
    case CloseOutcome::alreadyGone:
      view.message = withEnds(texts.alreadyGone, target);
      view.rescan = true;
      break;
    case CloseOutcome::stillThere:
      view.message = withEnds(texts.stillThere, target);
      break;
    case CloseOutcome::notAllowed:
      if (report.obstacle == CloseObstacle::needsAdministrator) {
        view.message = std::string(texts.needsAdministrator);
        view.restartAsAdministrator = std::string(strings.ending.restartAsAdministrator);
      } else {
        view.message = std::string(texts.needsNetAdmin);
        view.command = closeCommandOf(target);
        if (administrator) {
          view.closeAsAdministrator = std::string(strings.administrator.closeAsAdministrator);
        }
      }
      break;
    case CloseOutcome::notSupported:
      view.message = std::string(
          report.obstacle == CloseObstacle::ipv6 ? texts.ipv6 : texts.kernelWithoutDestroy);
      if (confirmation.endOffered) view.endProcess = std::string(strings.ending.entry);
      break;
    case CloseOutcome::failed:
      view.message = std::string(texts.failed) + runtime::isolatedText(report.systemText);
      break;
  }
  return view;
}

ConnectionClosingViewModel::ConnectionClosingViewModel(
    std::shared_ptr<const ConnectionCloser> closer, Rescan rescan,
    std::shared_ptr<const AdministratorHelper> administrator)
    : closer_(std::move(closer)),
      rescan_(std::move(rescan)),
      administrator_(std::move(administrator)) {}

runtime::Future<CloseOutcomeView> ConnectionClosingViewModel::close(
    CloseConfirmation confirmation, const AppStrings& strings) const {
  // The coroutine keeps what it needs: the view model may go while it waits.
  const bool administrator = administrator_ != nullptr;
  runtime::Future<CloseReport> closing = closeAndConfirm(closer_, rescan_, confirmation.target);
  const CloseReport report = co_await closing;
  co_return describeCloseReport(confirmation, report, strings, administrator);
}

runtime::Future<CloseOutcomeView> ConnectionClosingViewModel::closeAsAdministrator(
    CloseConfirmation confirmation, const AppStrings& strings) const {
  const Rescan rescan = rescan_;
  runtime::Future<Administered<CloseReport>> asked =
      velkin::closeAsAdministrator(administrator_, confirmation.target);
  Administered<CloseReport> closed = co_await asked;
  if (closed.failure != HelperFailure::none) {
    CloseOutcomeView view = describeCloseReport(
        confirmation,
        {.outcome = CloseOutcome::notAllowed, .obstacle = CloseObstacle::needsNetAdmin}, strings,
        true);
    view.message = administratorFailureText(closed.failure, closed.systemText, strings);
    co_return view;
  }
  // The helper's word is checked as the system's is: by a scan.
  if (closed.value.outcome == CloseOutcome::closed && rescan) {
    try {
      runtime::Future<std::vector<PortRow>> scanning = rescan();
      if (listsConnection(co_await scanning, confirmation.target)) {
        closed.value.outcome = CloseOutcome::stillThere;
      }
    } catch (...) {
    }
  }
  co_return describeCloseReport(confirmation, closed.value, strings, true);
}

}  // namespace velkin
