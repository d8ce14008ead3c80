#include "product/src/ui/results_view/process_ending_view_model.h"

#include <algorithm>
#include <utility>

#include "product/src/logic/elevation/administered_acts.h"
#include "product/src/ui/results_view/administrator_failure.h"
#include "product/src/ui/results_view/process_details_view_model.h"
#include "product/src/ui/results_view/relay_texts.h"
#include "product/src/ui/results_view/results_view_model.h"
#include "runtime/text/visible_text.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace velkin {
namespace {

EndTarget targetOf(const SocketHolder& holder) {
  const ProcessDetails* details = holder.details.get();
  return {.pid = holder.pid,
          .startMark = details ? details->startMark : std::nullopt,
          .name = holder.name ? *holder.name : std::string(),
          .programMark = details ? details->programMark : std::nullopt};
}

// Whether `process` is this program or one it runs under.
bool spared(const EndTarget& process, const EndRules& rules) {
  const SocketHolder holder{
      process.pid, std::make_shared<const std::string>(process.name),
      std::make_shared<const ProcessDetails>(ProcessDetails{.startMark = process.startMark})};
  return endRefusalFor(holder, rules) == EndRefusal::ownProcess;
}

// `lines` cut to their first `shown`, with "and N more" for the rest of `total`.
void cutWithMore(std::vector<std::string>& lines, std::size_t shown, std::size_t total,
                 const AppStrings& strings) {
  if (lines.size() > shown) lines.resize(shown);
  if (total > lines.size()) {
    lines.push_back(
        strings.moreItems.forCount(orvane::localePluralRule(strings.locale), total - lines.size()));
  }
}

}  // namespace

EndRules thisProgramsEndRules(const std::vector<EndTarget>& ancestors) {
#ifdef _WIN32
  EndRules rules{.ownPid = static_cast<std::int64_t>(GetCurrentProcessId()), .windows = true};
#else
  EndRules rules{.ownPid = static_cast<std::int64_t>(getpid()), .windows = false};
#endif
  for (const EndTarget& ancestor : ancestors) {
    rules.ancestors.push_back({ancestor.pid, ancestor.startMark});
  }
  return rules;
}

EndRequest EndConfirmation::request(bool withChildren, EndManner manner) const {
  EndRequest request{.manner = manner};
  if (target.pid != 0) request.targets.push_back(target);
  request.targets.insert(request.targets.end(), alsoEnded.begin(), alsoEnded.end());
  if (withChildren) request.children = children;
  return request;
}

EndConfirmation buildEndConfirmation(const PortRow& row, const std::vector<PortRow>& scan,
                                     std::vector<EndTarget> children, const AppStrings& strings,
                                     const EndRules& rules) {
  const orvane::PluralRule plural = orvane::localePluralRule(strings.locale);
  const RowHolders holders = rowHolders(row, rules);
  EndConfirmation confirmation;
  std::vector<std::int64_t> ending;
  const ProcessDetails* details = nullptr;
  if (!holders.endable.empty()) {
    const SocketHolder& first = holders.endable.front();
    details = first.details.get();
    confirmation.target = targetOf(first);
    if (details) confirmation.user = details->user;
    for (std::size_t i = 1; i < holders.endable.size(); ++i) {
      const SocketHolder& other = holders.endable[i];
      confirmation.alsoEnded.push_back(targetOf(other));
      confirmation.alsoEndedUsers.push_back(other.details ? other.details->user : std::nullopt);
      if (confirmation.holders.size() < kConfirmedHolders) {
        confirmation.holders.push_back(holderLine(other));
      }
    }
    for (const SocketHolder& holder : holders.endable) ending.push_back(holder.pid);
  }
  cutWithMore(confirmation.holders, kConfirmedHolders, confirmation.alsoEnded.size(), strings);
  for (const SocketHolder& kept : holders.kept) {
    if (confirmation.kept.size() == kConfirmedKept) break;
    const std::string name = kept.name ? runtime::visibleText(*kept.name) : std::string();
    confirmation.kept.push_back(AppStrings::filled(strings.ending.keepsPort, name, kept.pid));
  }
  cutWithMore(confirmation.kept, kConfirmedKept, holders.kept.size(), strings);

  // The children of every process that ends, without the processes themselves, this program and
  // the ones it runs under.
  for (const EndTarget& child : children) {
    const bool ends = std::find(ending.begin(), ending.end(), child.pid) != ending.end();
    if (!ends && !spared(child, rules)) confirmation.children.push_back(child);
  }
  const bool many = ending.size() > 1;
  confirmation.title = std::string(many ? strings.ending.titleMany : strings.ending.title);
  confirmation.name = runtime::visibleText(confirmation.target.name);
  confirmation.pid = std::to_string(confirmation.target.pid);
  if (details && details->path && !details->path->empty()) {
    confirmation.path = runtime::visibleText(*details->path);
  }
  confirmation.holdersHeading = std::string(strings.ending.alsoHolders);
  confirmation.portsHeading =
      std::string(many ? strings.ending.portsHeadingMany : strings.portsHeading);
  SocketLines ports = socketLinesOf(ending, scan, kConfirmedSockets);
  if (ports.total == 0) ports = {{portTileSubtitle(row)}, 1};  // the scan no longer lists it
  confirmation.ports = std::move(ports.lines);
  cutWithMore(confirmation.ports, kConfirmedSockets, ports.total, strings);
  if (!confirmation.children.empty()) {
    confirmation.alsoChildren =
        strings.ending.alsoChildren.forCount(plural, confirmation.children.size());
    // What the children hold beyond the sockets listed above, so that the choice shows what it
    // frees.
    std::vector<std::int64_t> childPids;
    for (const EndTarget& child : confirmation.children) childPids.push_back(child.pid);
    SocketLines childSockets = socketLinesOf(childPids, scan, kConfirmedSockets, ending);
    if (childSockets.total > 0) {
      confirmation.childPortsHeading =
          strings.ending.childPortsHeading.forCount(plural, confirmation.children.size());
      confirmation.childPorts = std::move(childSockets.lines);
      cutWithMore(confirmation.childPorts, kConfirmedSockets, childSockets.total, strings);
    }
  }
  confirmation.waiting =
      AppStrings::filled(strings.ending.waiting, confirmation.name, confirmation.target.pid);
  confirmation.cancel = std::string(strings.ending.cancel);
  confirmation.endProcess = std::string(strings.ending.endProcess);
  return confirmation;
}

EndOutcomeView describeEndReport(const EndConfirmation& confirmation, const EndReport& report,
                                 const AppStrings& strings, bool windows, bool administrator) {
  const AppStrings::Ending& texts = strings.ending;
  const orvane::PluralRule plural = orvane::localePluralRule(strings.locale);
  // The process the outcome speaks of first, as the confirmation knows it.
  const EndTarget* named = &confirmation.target;
  std::optional<std::string> user = confirmation.user;
  if (!report.about.empty() && report.about.front() != named->pid) {
    for (std::size_t i = 0; i < confirmation.alsoEnded.size(); ++i) {
      if (confirmation.alsoEnded[i].pid != report.about.front()) continue;
      named = &confirmation.alsoEnded[i];
      user = i < confirmation.alsoEndedUsers.size() ? confirmation.alsoEndedUsers[i] : std::nullopt;
    }
  }
  const std::string name = runtime::visibleText(named->name);
  const std::int64_t pid = named->pid;
  EndOutcomeView view{.outcome = report.outcome,
                      .title = notEndedTitle(confirmation, strings),
                      .copyCommand = std::string(texts.copyCommand),
                      .close = std::string(texts.close)};
  switch (report.outcome) {
    case EndOutcome::ended:
      view.message = AppStrings::filled(texts.ended, name, pid);
      if (report.about.size() > 1) {
        view.message += texts.othersEnded.forCount(plural, report.about.size() - 1);
      }
      if (report.childrenLeft > 0) {
        view.message += texts.childrenLeft.forCount(plural, report.childrenLeft);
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
      if (!named->distribution.empty()) {
        // Inside WSL: its own root may, without a password.
        view.message = AppStrings::filled(texts.notAllowedUser, name, pid, strings.unknownValue);
        view.command = wslRootKillCommand(named->distribution, pid);
      } else if (windows) {
        view.message = AppStrings::filled(texts.needsAdministrator, name, pid);
        view.restartAsAdministrator = std::string(texts.restartAsAdministrator);
      } else {
        const std::string userName = user ? runtime::visibleText(*user) : std::string();
        view.message = AppStrings::filled(texts.notAllowedUser, name, pid,
                                          user ? std::string_view(userName) : strings.unknownValue);
        // One command for every process that still holds the port.
        std::string command = "sudo kill";
        if (report.about.empty()) command += " " + std::to_string(pid);
        for (const std::int64_t each : report.about) command += " " + std::to_string(each);
        view.command = std::move(command);
        if (administrator) {
          view.endAsAdministrator = std::string(strings.administrator.endAsAdministrator);
        }
      }
      break;
    case EndOutcome::failed:
      view.message =
          AppStrings::filled(texts.failed, name, pid) + runtime::isolatedText(report.systemText);
      break;
  }
  return view;
}

std::string endFailedMessage(const EndConfirmation& confirmation, std::string_view systemText,
                             const AppStrings& strings) {
  return AppStrings::filled(strings.ending.failed, confirmation.name, confirmation.target.pid) +
         runtime::isolatedText(systemText);
}

std::string notEndedTitle(const EndConfirmation& confirmation, const AppStrings& strings) {
  return std::string(confirmation.alsoEnded.empty() ? strings.ending.titleNotEnded
                                                    : strings.ending.titleNotEndedMany);
}

std::string endRefusalText(EndRefusal refusal, const AppStrings& strings) {
  switch (refusal) {
    case EndRefusal::noProcess:
      return std::string(strings.ending.refusedNoProcess);
    case EndRefusal::ownProcess:
      return std::string(strings.ending.refusedOwnProcess);
    case EndRefusal::systemProcess:
      return std::string(strings.ending.refusedSystemProcess);
    case EndRefusal::criticalProcess:
      return std::string(strings.ending.refusedCriticalProcess);
    case EndRefusal::relayedContainer:
      return std::string(strings.ending.refusedRelayedContainer);
    case EndRefusal::none:
      break;
  }
  return {};
}

ProcessEndingViewModel::ProcessEndingViewModel(
    std::shared_ptr<const ProcessEnder> ender, EndRules rules,
    std::function<void()> restartAsAdministrator,
    std::shared_ptr<const AdministratorHelper> administrator)
    : ender_(std::move(ender)),
      rules_(std::move(rules)),
      restartAsAdministrator_(std::move(restartAsAdministrator)),
      administrator_(std::move(administrator)) {}

bool ProcessEndingViewModel::offers(const PortRow& row) const {
  return refusal(row) == EndRefusal::none;
}

EndRefusal ProcessEndingViewModel::refusal(const PortRow& row) const {
  return endRefusalFor(row, rules_);
}

runtime::Future<EndConfirmation> ProcessEndingViewModel::confirm(PortRow row,
                                                                 std::vector<PortRow> scan,
                                                                 const AppStrings& strings) const {
  // Keeps the ender and the rules alive while the coroutine waits.
  const std::shared_ptr<const ProcessEnder> ender = ender_;
  const EndRules rules = rules_;
  // A relay offers what holds the port behind it: the process there, by its own rules.
  const std::optional<RelayedEnding> behind = relayedEnding(row, rules);
  const PortRow target = behind ? behind->listener : row;
  const EndRules targetRules = behind ? behind->rules : rules;
  const std::string distribution = behind ? behind->distribution : std::string();
  std::vector<EndTarget> parents;
  for (const SocketHolder& holder : rowHolders(target, targetRules).endable) {
    parents.push_back(targetOf(holder));
    parents.back().distribution = distribution;
  }
  std::vector<EndTarget> children = co_await ender->childrenOf(std::move(parents));
  // A distribution's PIDs are not this system's: none of its sockets is in the scan.
  EndConfirmation confirmation =
      buildEndConfirmation(target, distribution.empty() ? scan : std::vector<PortRow>{},
                           std::move(children), strings, targetRules);
  confirmation.target.distribution = distribution;
  for (EndTarget& other : confirmation.alsoEnded) other.distribution = distribution;
  if (!distribution.empty()) confirmation.distribution = distribution;
  if (target.place() && target.place()->container) {
    confirmation.container = containerText(*target.place()->container);
  }
  confirmation.relayNote = relayNote(row, strings);
  if (confirmation.relayNote && !behind) {
    *confirmation.relayNote += " " + std::string(strings.relays.endBreaksRelay);
  }
  co_return confirmation;
}

runtime::Future<EndOutcomeView> ProcessEndingViewModel::end(EndConfirmation confirmation,
                                                            bool withChildren, EndManner manner,
                                                            const AppStrings& strings) const {
  const std::shared_ptr<const ProcessEnder> ender = ender_;
  const bool windows = rules_.windows;
  const bool administrator = administrator_ != nullptr;
  runtime::Future<EndReport> ending = ender->end(confirmation.request(withChildren, manner));
  const EndReport report = co_await ending;
  co_return describeEndReport(confirmation, report, strings, windows, administrator);
}

runtime::Future<EndOutcomeView> ProcessEndingViewModel::endAsAdministrator(
    EndConfirmation confirmation, bool withChildren, EndManner manner,
    const AppStrings& strings) const {
  const bool windows = rules_.windows;
  runtime::Future<Administered<EndReport>> asked =
      velkin::endAsAdministrator(administrator_, confirmation.request(withChildren, manner));
  const Administered<EndReport> ended = co_await asked;
  if (ended.failure != HelperFailure::none) {
    // As the refusal it answers: the command stays, and so does the way to ask again.
    EndReport refused{.outcome = EndOutcome::notAllowed};
    for (const EndRequest request = confirmation.request(withChildren, manner);
         const EndTarget& target : request.targets) {
      refused.about.push_back(target.pid);
    }
    EndOutcomeView view = describeEndReport(confirmation, refused, strings, windows, true);
    view.message = administratorFailureText(ended.failure, ended.systemText, strings);
    co_return view;
  }
  co_return describeEndReport(confirmation, ended.value, strings, windows, true);
}

void ProcessEndingViewModel::restartAsAdministrator() const {
  if (restartAsAdministrator_) restartAsAdministrator_();
}

}  // namespace velkin
