#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "product/src/l10n/app_strings.h"
#include "product/src/logic/elevation/administrator_helper.h"
#include "product/src/logic/ending/end_offer.h"
#include "product/src/logic/ending/process_ender.h"
#include "product/src/logic/models/port_row.h"
#include "runtime/async/future.h"

namespace velkin {

// What ending a row's process offers and shows, without any toolkit: the view binds to this.

// The rules of this build's system, with this program's own PID and the processes it runs under
// (thisProgramsAncestors, which only the system's ender can tell).
EndRules thisProgramsEndRules(const std::vector<EndTarget>& ancestors = {});

// The confirmation's buttons; the one that has the keyboard first is Cancel, so that a stray
// Enter ends nothing.
enum class EndButton { cancel, endProcess };

// How many entries of each list the confirmation shows before "and N more": it has to fit the
// window at its smallest, however many sockets and processes there are. The details view lists
// them all.
inline constexpr std::size_t kConfirmedSockets = 4;
inline constexpr std::size_t kConfirmedHolders = 3;
inline constexpr std::size_t kConfirmedKept = 2;

// The texts of the confirmation and the outcome that come from outside the program (the name,
// the path, the system's words) are shown as runtime::visibleText does, or isolatedText in a
// sentence; the targets keep the processes' own names.
struct EndConfirmation {
  // The process the lines describe: the one the row names, or, when that one cannot be ended,
  // the first of the others that hold its socket.
  EndTarget target{};
  // The other processes that hold the row's socket and end with it, so that the port is freed.
  std::vector<EndTarget> alsoEnded{};
  std::vector<EndTarget> children{};  // as they were when the confirmation was built
  std::string title{};
  std::string name{};
  std::string pid{};
  std::optional<std::string> path{};
  // The processes of alsoEnded, the first few and "and N more", under their heading.
  std::string holdersHeading{};
  std::vector<std::string> holders{};
  // The holders that cannot be ended, each said to keep the port open; the first few and
  // "and N more".
  std::vector<std::string> kept{};
  std::string portsHeading{};
  // The sockets those that end hold in the scan: the first few and "and N more".
  std::vector<std::string> ports{};
  // "Also end its N child processes", offered only when the processes have children.
  std::optional<std::string> alsoChildren{};
  // The sockets the children hold in the scan, under their heading: the first few and "and N
  // more"; none when they hold none.
  std::string childPortsHeading{};
  std::vector<std::string> childPorts{};
  // While the processes are asked to end and waited for: that Velkin waits for them.
  std::string waiting{};
  std::string cancel{};
  std::string endProcess{};
  EndButton firstFocus = EndButton::cancel;
  // For a relay: that it only passes the port on and what holds it behind; the processes above
  // are then what holds it, and where they run.
  std::optional<std::string> relayNote{};
  std::optional<std::string> distribution{};  // the WSL distribution
  std::optional<std::string> container{};     // the container, as a value ("web (docker)")
  // The users of `target` and of each of alsoEnded, for the words of a refusal.
  std::optional<std::string> user{};
  std::vector<std::optional<std::string>> alsoEndedUsers{};

  // What the confirmed dialog asks the ender for.
  EndRequest request(bool withChildren, EndManner manner = EndManner::ask) const;
};

// What came of ending, in the interface language.
struct EndOutcomeView {
  EndOutcome outcome = EndOutcome::failed;
  // The dialog's title once nothing was ended (the list stays as it is): it no longer asks.
  std::string title{};
  std::string message{};
  bool rescan = false;  // the list scans again: the process, or at least its PID, is not as listed
  // Still running: the button that forces it.
  std::optional<std::string> endNow{};
  // Not allowed on Linux: the command that would end it, and its copy button's name.
  std::optional<std::string> command{};
  std::string copyCommand{};
  // Not allowed on Windows: the button that starts this program with administrator rights.
  std::optional<std::string> restartAsAdministrator{};
  // Not allowed on Linux, where the administrator's helper can end it: its button.
  std::optional<std::string> endAsAdministrator{};
  std::string close{};
};

// The confirmation for ending the processes that hold `row`'s socket under `rules`: `scan` is
// every row of the scan it came from, `children` what the ender found (this program and the
// processes it runs under are left out of them).
EndConfirmation buildEndConfirmation(const PortRow& row, const std::vector<PortRow>& scan,
                                     std::vector<EndTarget> children, const AppStrings& strings,
                                     const EndRules& rules);

// The words for `report` on ending `confirmation`'s processes; `administrator` says whether the
// administrator's helper can end them instead.
EndOutcomeView describeEndReport(const EndConfirmation& confirmation, const EndReport& report,
                                 const AppStrings& strings, bool windows,
                                 bool administrator = false);

// That ending `confirmation`'s process failed, in the system's own words.
std::string endFailedMessage(const EndConfirmation& confirmation, std::string_view systemText,
                             const AppStrings& strings);

// The outcome's title when `confirmation`'s processes were not ended.
std::string notEndedTitle(const EndConfirmation& confirmation, const AppStrings& strings);

// Why ending is not offered, as the window says it when Delete asks for it anyway; empty for
// EndRefusal::none.
std::string endRefusalText(EndRefusal refusal, const AppStrings& strings);

// Ending a row's process: what is offered, the confirmation with the process's children, the
// ending and its outcome. The restart with administrator rights is a seam, since only the
// system's shell can do it; so is the administrator's helper (null where there is none).
class ProcessEndingViewModel {
 public:
  ProcessEndingViewModel(std::shared_ptr<const ProcessEnder> ender, EndRules rules,
                         std::function<void()> restartAsAdministrator,
                         std::shared_ptr<const AdministratorHelper> administrator = nullptr);

  bool offers(const PortRow& row) const;
  EndRefusal refusal(const PortRow& row) const;
  runtime::Future<EndConfirmation> confirm(PortRow row, std::vector<PortRow> scan,
                                           const AppStrings& strings) const;
  runtime::Future<EndOutcomeView> end(EndConfirmation confirmation, bool withChildren,
                                      EndManner manner, const AppStrings& strings) const;
  // The same through the administrator's helper, with every check of ending; when the rights
  // cannot be had, says why and keeps the command.
  runtime::Future<EndOutcomeView> endAsAdministrator(EndConfirmation confirmation,
                                                     bool withChildren, EndManner manner,
                                                     const AppStrings& strings) const;
  void restartAsAdministrator() const;

 private:
  std::shared_ptr<const ProcessEnder> ender_;
  EndRules rules_;
  std::function<void()> restartAsAdministrator_;
  std::shared_ptr<const AdministratorHelper> administrator_;
};

}  // namespace velkin
