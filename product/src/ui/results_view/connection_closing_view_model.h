#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "product/src/l10n/app_strings.h"
#include "product/src/logic/closing/close_offer.h"
#include "product/src/logic/elevation/administrator_helper.h"
#include "product/src/logic/models/port_row.h"
#include "runtime/async/future.h"

namespace velkin {

// What closing a row's connection offers and shows, without any toolkit: the view binds to
// this. Texts that come from outside the program (the process's name, the system's words) are
// shown as runtime::visibleText does, or isolatedText in a sentence.

struct CloseConfirmation {
  CloseTarget target{};
  std::string title{};
  // Label and value: the local end, the remote end, the process that holds it, its state.
  std::vector<std::pair<std::string, std::string>> lines{};
  std::string note{};  // what closing does, and that the program keeps running
  std::string cancel{};
  std::string closeConnection{};
  // Whether the process that holds it may be ended: then a system that cannot close the
  // connection offers that instead.
  bool endOffered = false;
};

// What came of closing, in the interface language.
struct CloseOutcomeView {
  CloseOutcome outcome = CloseOutcome::failed;
  std::string message{};
  // Closed, or not there: the list scans again, and the message is a short notice.
  bool rescan = false;
  // The command that closes it as root, and its copy button's name.
  std::optional<std::string> command{};
  std::string copyCommand{};
  // Linux, without the right: the button that closes it through the administrator's helper.
  std::optional<std::string> closeAsAdministrator{};
  // Windows, without the rights: the button that starts this program as administrator.
  std::optional<std::string> restartAsAdministrator{};
  // A system that cannot close it: the button that ends its process instead.
  std::optional<std::string> endProcess{};
  std::string close{};
};

// "sudo velkin-scan --close LOCAL REMOTE".
std::string closeCommandOf(const CloseTarget& target);

CloseConfirmation buildCloseConfirmation(const PortRow& row, const CloseTarget& target,
                                         const AppStrings& strings, bool endOffered);

// The words for `report`; `administrator` says whether the helper can close it instead.
CloseOutcomeView describeCloseReport(const CloseConfirmation& confirmation,
                                     const CloseReport& report, const AppStrings& strings,
                                     bool administrator);

// Closing a row's connection: through this system's closer, confirmed by a scan, or through the
// administrator's helper. Immutable and shared.
class ConnectionClosingViewModel {
 public:
  // `administrator` is null where there is no helper.
  ConnectionClosingViewModel(std::shared_ptr<const ConnectionCloser> closer, Rescan rescan,
                             std::shared_ptr<const AdministratorHelper> administrator);

  std::optional<CloseTarget> offers(const PortRow& row) const { return closeTargetOf(row); }
  runtime::Future<CloseOutcomeView> close(CloseConfirmation confirmation,
                                          const AppStrings& strings) const;
  runtime::Future<CloseOutcomeView> closeAsAdministrator(CloseConfirmation confirmation,
                                                         const AppStrings& strings) const;

 private:
  std::shared_ptr<const ConnectionCloser> closer_;
  Rescan rescan_;
  std::shared_ptr<const AdministratorHelper> administrator_;
};

}  // namespace velkin
