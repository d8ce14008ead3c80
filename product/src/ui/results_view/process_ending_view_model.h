#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "product/src/l10n/app_strings.h"
#include "product/src/logic/ending/end_offer.h"
#include "product/src/logic/ending/process_ender.h"
#include "product/src/logic/models/port_row.h"
#include "runtime/async/future.h"

namespace velkin {

// What ending a row's process offers and shows, without any toolkit: the view binds to this.

// The rules of this build's system, with this program's own PID.
EndRules thisProgramsEndRules();

// The confirmation's buttons; the one that has the keyboard first is Cancel, so that a stray
// Enter ends nothing.
enum class EndButton { cancel, endProcess };

// The texts of the confirmation and the outcome that come from outside the program (the name,
// the path, the system's words) are shown as runtime::visibleText does, or isolatedText in a
// sentence; `target` keeps the process's own name.
struct EndConfirmation {
  EndTarget target{};
  std::vector<EndTarget> children{};  // as they were when the confirmation was built
  std::string title{};
  std::string name{};
  std::string pid{};
  std::optional<std::string> path{};
  std::string portsHeading{};
  std::vector<std::string> ports{};  // every socket the process holds in the scan
  // "Also end its N child processes", offered only when the process has children.
  std::optional<std::string> alsoChildren{};
  std::string cancel{};
  std::string endProcess{};
  EndButton firstFocus = EndButton::cancel;
  std::optional<std::string> user{};  // for the words of a refusal

  // What the confirmed dialog asks the ender for.
  EndRequest request(bool withChildren, EndManner manner = EndManner::ask) const;
};

// What came of ending, in the interface language.
struct EndOutcomeView {
  EndOutcome outcome = EndOutcome::failed;
  std::string message{};
  bool rescan = false;  // the list scans again: the process, or at least its PID, is not as listed
  // Still running: the button that forces it.
  std::optional<std::string> endNow{};
  // Not allowed on Linux: the command that would end it, and its copy button's name.
  std::optional<std::string> command{};
  std::string copyCommand{};
  // Not allowed on Windows: the button that starts this program with administrator rights.
  std::optional<std::string> restartAsAdministrator{};
  std::string close{};
};

// The confirmation for `row`'s process: `scan` is every row of the scan it came from, `children`
// what the ender found.
EndConfirmation buildEndConfirmation(const PortRow& row, const std::vector<PortRow>& scan,
                                     std::vector<EndTarget> children, const AppStrings& strings);

// The words for `report` on ending `confirmation`'s process.
EndOutcomeView describeEndReport(const EndConfirmation& confirmation, const EndReport& report,
                                 const AppStrings& strings, bool windows);

// That ending `confirmation`'s process failed, in the system's own words.
std::string endFailedMessage(const EndConfirmation& confirmation, std::string_view systemText,
                             const AppStrings& strings);

// Ending a row's process: what is offered, the confirmation with the process's children, the
// ending and its outcome. The restart with administrator rights is a seam, since only the
// system's shell can do it.
class ProcessEndingViewModel {
 public:
  ProcessEndingViewModel(std::shared_ptr<const ProcessEnder> ender, EndRules rules,
                         std::function<void()> restartAsAdministrator);

  bool offers(const PortRow& row) const;
  runtime::Future<EndConfirmation> confirm(PortRow row, std::vector<PortRow> scan,
                                           const AppStrings& strings) const;
  runtime::Future<EndOutcomeView> end(EndConfirmation confirmation, bool withChildren,
                                      EndManner manner, const AppStrings& strings) const;
  void restartAsAdministrator() const;

 private:
  std::shared_ptr<const ProcessEnder> ender_;
  EndRules rules_;
  std::function<void()> restartAsAdministrator_;
};

}  // namespace velkin
