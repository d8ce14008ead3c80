#include "product/src/ui/results_view/connection_closing_view_model.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "product/src/logic/elevation/helper_answer.h"
#include "product/src/ui/results_view/process_ending_view_model.h"
#include "runtime/async/run_loop.h"

namespace velkin {
namespace {

const std::string kLocal = "10.0.0.5:51000";
const std::string kRemote = "203.0.113.7:443";

PortRow connectionOf(OwnerStatus status, const char* name = "curl") {
  return PortRow(
      "TCP", kLocal, 51000, status == OwnerStatus::known ? 4312 : 0, "ESTABLISHED",
      name ? std::make_shared<const std::string>(name) : nullptr, kRemote,
      std::make_shared<const ProcessDetails>(ProcessDetails{.user = "alice", .startMark = 99}),
      status);
}

CloseTarget targetOf(const PortRow& row) {
  return *closeTargetOf(row);
}

// Isolated: the ends are set into the sentence between U+2068 and U+2069.
std::string ends() {
  return "\u2068" + kLocal + "\u2069 \u2192 \u2068" + kRemote + "\u2069";
}

TEST(ConnectionClosingView, TheConfirmationNamesBothEndsTheProcessAndItsState) {
  const PortRow row = connectionOf(OwnerStatus::known, "cu\u202erl\n");
  const CloseConfirmation confirmation =
      buildCloseConfirmation(row, targetOf(row), kAppStringsEn, true);
  EXPECT_EQ(confirmation.title, "Close this connection?");
  ASSERT_EQ(confirmation.lines.size(), 4u);
  EXPECT_EQ(confirmation.lines[0], (std::pair<std::string, std::string>{"Local address", kLocal}));
  EXPECT_EQ(confirmation.lines[1],
            (std::pair<std::string, std::string>{"Remote address", kRemote}));
  EXPECT_EQ(confirmation.lines[2],
            (std::pair<std::string, std::string>{"Process", "cu\\u202erl\\n (4312)"}))
      << "a name is shown as its own characters";
  EXPECT_EQ(confirmation.lines[3], (std::pair<std::string, std::string>{"State", "ESTABLISHED"}));
  EXPECT_EQ(confirmation.cancel, "Cancel");
  EXPECT_EQ(confirmation.closeConnection, "Close connection");
  EXPECT_TRUE(confirmation.endOffered);

  const PortRow hidden = connectionOf(OwnerStatus::notVisible, nullptr);
  EXPECT_EQ(buildCloseConfirmation(hidden, targetOf(hidden), kAppStringsEn, false).lines[2].second,
            "Process not visible to you");
  const PortRow waiting = connectionOf(OwnerStatus::noProcess, nullptr);
  EXPECT_EQ(buildCloseConfirmation(waiting, targetOf(waiting), kAppStringsDe, false).lines[2],
            (std::pair<std::string, std::string>{"Prozess", std::string(kAppStringsDe.ownerNone)}));
}

TEST(ConnectionClosingView, EachOutcomeInPlainWordsWithItsWayOn) {
  const PortRow row = connectionOf(OwnerStatus::known);
  const CloseConfirmation offered = buildCloseConfirmation(row, targetOf(row), kAppStringsEn, true);
  const CloseConfirmation kept = buildCloseConfirmation(row, targetOf(row), kAppStringsEn, false);
  const auto view = [](const CloseConfirmation& confirmation, CloseReport report,
                       bool administrator = false) {
    return describeCloseReport(confirmation, report, kAppStringsEn, administrator);
  };

  CloseOutcomeView closed = view(offered, {.outcome = CloseOutcome::closed});
  EXPECT_EQ(closed.message, "Closed the connection " + ends());
  EXPECT_TRUE(closed.rescan);
  EXPECT_TRUE(view(offered, {.outcome = CloseOutcome::alreadyGone}).rescan);

  const CloseOutcomeView still = view(offered, {.outcome = CloseOutcome::stillThere});
  EXPECT_EQ(still.message,
            "The system said it closed the connection " + ends() + ", but it is still there.");
  EXPECT_FALSE(still.rescan) << "the dialog says it, since the list still shows it";

  const CloseReport netAdmin{.outcome = CloseOutcome::notAllowed,
                             .obstacle = CloseObstacle::needsNetAdmin};
  const CloseOutcomeView refused = view(offered, netAdmin);
  EXPECT_EQ(refused.message.rfind("Closing a connection needs the CAP_NET_ADMIN capability", 0),
            0u);
  EXPECT_EQ(refused.command, "sudo velkin-scan --close " + kLocal + " " + kRemote);
  EXPECT_EQ(refused.copyCommand, "Copy command");
  EXPECT_FALSE(refused.closeAsAdministrator) << "without a helper, only the command";
  EXPECT_EQ(view(offered, netAdmin, true).closeAsAdministrator, "Close as administrator");

  const CloseOutcomeView windows = view(offered, {.outcome = CloseOutcome::notAllowed,
                                                  .obstacle = CloseObstacle::needsAdministrator});
  EXPECT_EQ(windows.message, "Velkin needs administrator rights to close this connection.");
  EXPECT_EQ(windows.restartAsAdministrator, "Restart as administrator");
  EXPECT_FALSE(windows.command);

  const CloseReport ipv6{.outcome = CloseOutcome::notSupported, .obstacle = CloseObstacle::ipv6};
  EXPECT_EQ(view(offered, ipv6).endProcess, "End process…");
  EXPECT_FALSE(view(kept, ipv6).endProcess) << "its process may not be ended from here";
  EXPECT_EQ(view(offered, {.outcome = CloseOutcome::notSupported,
                           .obstacle = CloseObstacle::kernelWithoutDestroy})
                    .message.find("CONFIG_INET_DIAG_DESTROY") != std::string::npos,
            true);
  EXPECT_EQ(view(offered, {.outcome = CloseOutcome::failed, .systemText = "Bad\nthing"}).message,
            "Could not close the connection: \u2068Bad\\nthing\u2069");
}

class FakeCloser final : public ConnectionCloser {
 public:
  CloseReport report{.outcome = CloseOutcome::closed};
  mutable int calls = 0;
  runtime::Future<CloseReport> close(CloseTarget) const override {
    ++calls;
    return runtime::makeReadyFuture(report);
  }
};

class FakeHelper final : public AdministratorHelper {
 public:
  HelperRun result{.failure = HelperFailure::none};
  mutable std::vector<std::vector<std::string>> requests;
  runtime::Future<HelperRun> run(std::vector<std::string> request) const override {
    requests.push_back(std::move(request));
    return runtime::makeReadyFuture(result);
  }
};

TEST(ConnectionClosingView, ClosingIsConfirmedByAScanAlsoAsAdministrator) {
  runtime::RunLoop loop;
  const PortRow row = connectionOf(OwnerStatus::known);
  auto closer = std::make_shared<FakeCloser>();
  auto helper = std::make_shared<FakeHelper>();
  std::vector<PortRow> listed = {row};
  const ConnectionClosingViewModel model(
      closer, [&listed] { return runtime::makeReadyFuture(listed); }, helper);
  const CloseConfirmation confirmation =
      buildCloseConfirmation(row, targetOf(row), kAppStringsEn, true);

  // Wine's way: said closed, still listed.
  EXPECT_EQ(loop.wait(model.close(confirmation, kAppStringsEn)).outcome, CloseOutcome::stillThere);

  closer->report = {.outcome = CloseOutcome::notAllowed, .obstacle = CloseObstacle::needsNetAdmin};
  const CloseOutcomeView refused = loop.wait(model.close(confirmation, kAppStringsEn));
  EXPECT_EQ(refused.closeAsAdministrator, "Close as administrator");

  helper->result.answer = elevation::closeAnswer({.outcome = CloseOutcome::closed});
  listed.clear();
  const CloseOutcomeView closed =
      loop.wait(model.closeAsAdministrator(confirmation, kAppStringsEn));
  EXPECT_EQ(closed.outcome, CloseOutcome::closed);
  EXPECT_TRUE(closed.rescan);
  ASSERT_EQ(helper->requests.size(), 1u);
  EXPECT_EQ(helper->requests[0], (std::vector<std::string>{"close", kLocal, kRemote}));
  listed = {row};
  EXPECT_EQ(loop.wait(model.closeAsAdministrator(confirmation, kAppStringsEn)).outcome,
            CloseOutcome::stillThere)
      << "the helper's word is checked as the system's";

  // Without an agent to ask: said so, and the command and the button stay.
  helper->result = {.failure = HelperFailure::noAgent};
  const CloseOutcomeView noAgent =
      loop.wait(model.closeAsAdministrator(confirmation, kAppStringsEn));
  EXPECT_EQ(noAgent.message, kAppStringsEn.administrator.noAgent);
  EXPECT_EQ(noAgent.command, "sudo velkin-scan --close " + kLocal + " " + kRemote);
  EXPECT_EQ(noAgent.closeAsAdministrator, "Close as administrator");
  helper->result = {.failure = HelperFailure::failed, .systemText = "velkin-helper: no"};
  EXPECT_EQ(loop.wait(model.closeAsAdministrator(confirmation, kAppStringsEn)).message,
            "The administrator’s helper failed: \u2068velkin-helper: no\u2069");
}

// Another user's process: the refusal names the command and, with a helper, ends it through the
// helper with every check of ending; without the rights it says why and keeps the command.
TEST(ConnectionClosingView, AnotherUsersProcessIsEndedAsAdministrator) {
  runtime::RunLoop loop;
  const PortRow row = connectionOf(OwnerStatus::known);
  auto helper = std::make_shared<FakeHelper>();
  const EndRules rules{.ownPid = 777, .windows = false};
  const EndConfirmation confirmation = buildEndConfirmation(row, {row}, {}, kAppStringsEn, rules);
  const EndReport refusal{.outcome = EndOutcome::notAllowed, .about = {4312}};
  EXPECT_FALSE(describeEndReport(confirmation, refusal, kAppStringsEn, false).endAsAdministrator);
  EXPECT_EQ(describeEndReport(confirmation, refusal, kAppStringsEn, false, true).endAsAdministrator,
            "End as administrator");

  const ProcessEndingViewModel model(nullptr, rules, nullptr, helper);
  helper->result.answer = elevation::endAnswer({.outcome = EndOutcome::ended, .about = {4312}});
  const EndOutcomeView ended =
      loop.wait(model.endAsAdministrator(confirmation, false, EndManner::force, kAppStringsEn));
  EXPECT_EQ(ended.outcome, EndOutcome::ended);
  EXPECT_TRUE(ended.rescan);
  EXPECT_EQ(helper->requests.at(0), (std::vector<std::string>{"end", "force", "4312,99"}));

  helper->result = {.failure = HelperFailure::cancelled};
  const EndOutcomeView cancelled =
      loop.wait(model.endAsAdministrator(confirmation, false, EndManner::ask, kAppStringsEn));
  EXPECT_EQ(cancelled.message, "The authentication was cancelled. Nothing was done.");
  EXPECT_EQ(cancelled.command, "sudo kill 4312");
  EXPECT_EQ(cancelled.endAsAdministrator, "End as administrator");
  EXPECT_FALSE(cancelled.rescan);
}

}  // namespace
}  // namespace velkin
