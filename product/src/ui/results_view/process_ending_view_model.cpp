#include "product/src/ui/results_view/process_ending_view_model.h"

#include <utility>

#include "product/src/ui/results_view/process_details_view_model.h"
#include "runtime/text/visible_text.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace velkin {

EndRules thisProgramsEndRules() {
#ifdef _WIN32
  return {.ownPid = static_cast<std::int64_t>(GetCurrentProcessId()), .windows = true};
#else
  return {.ownPid = static_cast<std::int64_t>(getpid()), .windows = false};
#endif
}

EndRequest EndConfirmation::request(bool withChildren, EndManner manner) const {
  EndRequest request{.target = target, .manner = manner};
  if (withChildren) request.children = children;
  return request;
}

EndConfirmation buildEndConfirmation(const PortRow& row, const std::vector<PortRow>& scan,
                                     std::vector<EndTarget> children, const AppStrings& strings) {
  const ProcessDetails* details = row.details().get();
  EndConfirmation confirmation;
  confirmation.target = {.pid = row.pid(),
                         .startMark = details ? details->startMark : std::nullopt,
                         .name = row.processName() ? *row.processName() : std::string()};
  confirmation.children = std::move(children);
  confirmation.title = std::string(strings.ending.title);
  confirmation.name = runtime::visibleText(confirmation.target.name);
  confirmation.pid = std::to_string(row.pid());
  if (details && details->path && !details->path->empty()) {
    confirmation.path = runtime::visibleText(*details->path);
  }
  if (details) confirmation.user = details->user;
  confirmation.portsHeading = std::string(strings.portsHeading);
  confirmation.ports = processSocketLines(row, scan);
  if (!confirmation.children.empty()) {
    confirmation.alsoChildren = strings.ending.alsoChildren.forCount(
        orvane::localePluralRule(strings.locale), confirmation.children.size());
  }
  confirmation.cancel = std::string(strings.ending.cancel);
  confirmation.endProcess = std::string(strings.ending.endProcess);
  return confirmation;
}

EndOutcomeView describeEndReport(const EndConfirmation& confirmation, const EndReport& report,
                                 const AppStrings& strings, bool windows) {
  const AppStrings::Ending& texts = strings.ending;
  const std::string& name = confirmation.name;
  const std::int64_t pid = confirmation.target.pid;
  EndOutcomeView view{.outcome = report.outcome,
                      .copyCommand = std::string(texts.copyCommand),
                      .close = std::string(texts.close)};
  switch (report.outcome) {
    case EndOutcome::ended:
      view.message = AppStrings::filled(texts.ended, name, pid);
      if (report.childrenLeft > 0) {
        view.message += texts.childrenLeft.forCount(orvane::localePluralRule(strings.locale),
                                                    report.childrenLeft);
      }
      view.rescan = true;
      break;
    case EndOutcome::alreadyGone:
      view.message = AppStrings::filled(texts.alreadyGone, name, pid);
      view.rescan = true;
      break;
    case EndOutcome::replaced:
      view.message = AppStrings::filled(texts.replaced, name, pid);
      view.rescan = true;
      break;
    case EndOutcome::stillRunning:
      view.message = AppStrings::filled(texts.stillRunning, name, pid);
      view.endNow = std::string(texts.endNow);
      break;
    case EndOutcome::notAllowed:
      if (windows) {
        view.message = AppStrings::filled(texts.needsAdministrator, name, pid);
        view.restartAsAdministrator = std::string(texts.restartAsAdministrator);
      } else {
        const std::string_view user =
            confirmation.user ? std::string_view(*confirmation.user) : strings.unknownValue;
        view.message = AppStrings::filled(texts.notAllowedUser, name, pid, user);
        view.command = "sudo kill " + std::to_string(pid);
      }
      break;
    case EndOutcome::failed:
      view.message = endFailedMessage(confirmation, report.systemText, strings);
      break;
  }
  return view;
}

std::string endFailedMessage(const EndConfirmation& confirmation, std::string_view systemText,
                             const AppStrings& strings) {
  return AppStrings::filled(strings.ending.failed, confirmation.name, confirmation.target.pid) +
         runtime::isolatedText(systemText);
}

ProcessEndingViewModel::ProcessEndingViewModel(std::shared_ptr<const ProcessEnder> ender,
                                               EndRules rules,
                                               std::function<void()> restartAsAdministrator)
    : ender_(std::move(ender)),
      rules_(rules),
      restartAsAdministrator_(std::move(restartAsAdministrator)) {}

bool ProcessEndingViewModel::offers(const PortRow& row) const {
  return endRefusalFor(row, rules_) == EndRefusal::none;
}

runtime::Future<EndConfirmation> ProcessEndingViewModel::confirm(PortRow row,
                                                                 std::vector<PortRow> scan,
                                                                 const AppStrings& strings) const {
  // Keeps the ender alive while the coroutine waits.
  const std::shared_ptr<const ProcessEnder> ender = ender_;
  const ProcessDetails* details = row.details().get();
  const EndTarget parent{.pid = row.pid(),
                         .startMark = details ? details->startMark : std::nullopt,
                         .name = row.processName() ? *row.processName() : std::string()};
  std::vector<EndTarget> children = co_await ender->childrenOf(parent);
  co_return buildEndConfirmation(row, scan, std::move(children), strings);
}

runtime::Future<EndOutcomeView> ProcessEndingViewModel::end(EndConfirmation confirmation,
                                                            bool withChildren, EndManner manner,
                                                            const AppStrings& strings) const {
  const std::shared_ptr<const ProcessEnder> ender = ender_;
  const bool windows = rules_.windows;
  const EndReport report = co_await ender->end(confirmation.request(withChildren, manner));
  co_return describeEndReport(confirmation, report, strings, windows);
}

void ProcessEndingViewModel::restartAsAdministrator() const {
  if (restartAsAdministrator_) restartAsAdministrator_();
}

}  // namespace velkin
