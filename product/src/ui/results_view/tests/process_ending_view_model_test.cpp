#include "product/src/ui/results_view/process_ending_view_model.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "runtime/async/run_loop.h"

namespace velkin {
namespace {

// Answers with what it was given and keeps what it was asked.
class FakeEnder final : public ProcessEnder {
 public:
  std::vector<EndTarget> children;
  EndReport report{.outcome = EndOutcome::ended};
  mutable std::vector<EndTarget> childrenAskedFor;
  mutable std::vector<EndRequest> requests;

  runtime::Future<std::vector<EndTarget>> childrenOf(EndTarget parent) const override {
    childrenAskedFor.push_back(std::move(parent));
    return runtime::makeReadyFuture(children);
  }
  runtime::Future<EndReport> end(EndRequest request) const override {
    requests.push_back(std::move(request));
    return runtime::makeReadyFuture(report);
  }
};

PortRow rowOf(std::int64_t pid, const char* name, std::string local = "0.0.0.0:3000",
              ProcessDetails details = {}, OwnerStatus status = OwnerStatus::known) {
  const std::int64_t port = std::stoll(local.substr(local.rfind(':') + 1));
  return {"TCP",       std::move(local),
          port,        pid,
          "LISTENING", name ? std::make_shared<const std::string>(name) : nullptr,
          "0.0.0.0:0", std::make_shared<const ProcessDetails>(std::move(details)),
          status};
}

// A message's words, without the isolates around the values set into it (which
// TheNamesOfAHostileProcessAreShownAsTheyAre checks).
std::string words(std::string message) {
  for (const std::string_view isolate : {"\u2068", "\u2069"}) {
    for (std::size_t at; (at = message.find(isolate)) != std::string::npos;) {
      message.erase(at, isolate.size());
    }
  }
  return message;
}

const ProcessDetails kNode{.path = "C:\\Program Files\\nodejs\\node.exe",
                           .user = "alice",
                           .startMark = 133'000'000'000ULL};

TEST(ProcessEndingView, WhatIsOfferedForEachKindOfRow) {
  const EndRules linux{.ownPid = 777, .windows = false};
  const EndRules windows{.ownPid = 777, .windows = true};
  const struct {
    PortRow row;
    EndRules rules;
    bool offered;
  } cases[] = {
      {rowOf(4312, "node.exe"), windows, true},
      {rowOf(4312, "node"), linux, true},
      {rowOf(777, "velkin"), linux, false},
      {rowOf(0, nullptr, "0.0.0.0:22", {.user = "root"}, OwnerStatus::notVisible), linux, false},
      {rowOf(0, nullptr, "127.0.0.1:41000", {}, OwnerStatus::noProcess), linux, false},
      {rowOf(0, "System Idle Process"), windows, false},
      {rowOf(4, "System", "0.0.0.0:445"), windows, false},
      {rowOf(1, "systemd", "0.0.0.0:111"), linux, false},
      {rowOf(612, "lsass.exe"), windows, false},
  };
  for (const auto& c : cases) {
    const ProcessEndingViewModel model(std::make_shared<FakeEnder>(), c.rules, {});
    EXPECT_EQ(model.offers(c.row), c.offered)
        << c.row.copyText() << (c.rules.windows ? " on Windows" : " on Linux");
  }
  // This program is never offered to itself.
  const PortRow own = rowOf(thisProgramsEndRules().ownPid, "velkin");
  EXPECT_EQ(endRefusalFor(own, thisProgramsEndRules()), EndRefusal::ownProcess);
}

TEST(ProcessEndingView, TheConfirmationNamesTheProcessItsPortsAndItsChildren) {
  runtime::RunLoop loop;
  auto ender = std::make_shared<FakeEnder>();
  ender->children = {{.pid = 4400, .startMark = 1, .name = "node.exe"},
                     {.pid = 4401, .startMark = 2, .name = "esbuild.exe"}};
  const ProcessEndingViewModel model(ender, {.ownPid = 777, .windows = true}, {});
  const std::vector<PortRow> scan = {
      rowOf(4312, "node.exe", "0.0.0.0:3000", kNode),
      rowOf(90, "other.exe", "0.0.0.0:80"),
      rowOf(4312, "node.exe", "[::]:9229", kNode),
  };
  const EndConfirmation confirmation = loop.wait(model.confirm(scan[2], scan, kAppStringsEn));

  ASSERT_EQ(ender->childrenAskedFor.size(), 1u);
  EXPECT_EQ(ender->childrenAskedFor[0].pid, 4312);
  EXPECT_EQ(ender->childrenAskedFor[0].startMark, kNode.startMark);
  EXPECT_EQ(confirmation.title, "End this process?");
  EXPECT_EQ(confirmation.name, "node.exe");
  EXPECT_EQ(confirmation.pid, "4312");
  EXPECT_EQ(confirmation.path, "C:\\Program Files\\nodejs\\node.exe");
  EXPECT_EQ(confirmation.ports,
            (std::vector<std::string>{"TCP \u00B7 0.0.0.0:3000 \u00B7 LISTENING",
                                      "TCP \u00B7 [::]:9229 \u00B7 LISTENING"}));
  EXPECT_EQ(confirmation.alsoChildren, "Also end its 2 child processes");
  EXPECT_EQ(confirmation.cancel, "Cancel");
  EXPECT_EQ(confirmation.endProcess, "End process");
  EXPECT_EQ(confirmation.firstFocus, EndButton::cancel);

  // The children go along only when the choice is taken; the target is named by its start.
  EXPECT_TRUE(confirmation.request(false).children.empty());
  const EndRequest request = confirmation.request(true, EndManner::force);
  EXPECT_EQ(request.target.startMark, kNode.startMark);
  EXPECT_EQ(request.children.size(), 2u);
  EXPECT_EQ(request.manner, EndManner::force);
}

TEST(ProcessEndingView, TheChildrenChoiceFollowsEachLanguagesPluralRule) {
  const PortRow row = rowOf(4312, "node", "0.0.0.0:3000", kNode);
  const auto choice = [&](const AppStrings& strings, std::size_t count) {
    return buildEndConfirmation(row, {row}, std::vector<EndTarget>(count), strings).alsoChildren;
  };
  EXPECT_FALSE(choice(kAppStringsEn, 0));
  EXPECT_EQ(choice(kAppStringsEn, 1), "Also end its 1 child process");
  EXPECT_EQ(choice(kAppStringsRu, 1), "Также завершить его 1 дочерний процесс");
  EXPECT_EQ(choice(kAppStringsRu, 3), "Также завершить его 3 дочерних процесса");
  EXPECT_EQ(choice(kAppStringsRu, 5), "Также завершить его 5 дочерних процессов");
  EXPECT_EQ(choice(kAppStringsPl, 22), "Zakończ też jego 22 procesy potomne");
  EXPECT_EQ(choice(kAppStringsCs, 4), "Ukončit i jeho 4 podřízené procesy");
  EXPECT_EQ(choice(kAppStringsJa, 2), "2 個の子プロセスも終了する");
  // Every language gives a text for every count its rule can pick, for the choice and for the
  // children that still run after their parent ended.
  const EndConfirmation confirmation = buildEndConfirmation(row, {row}, {}, kAppStringsEn);
  for (const orvane::OrvaneLocale locale : orvane::kOrvaneLocales) {
    const AppStrings& strings = appStringsFor(locale);
    const std::string ended =
        describeEndReport(confirmation, {.outcome = EndOutcome::ended}, strings, false).message;
    for (std::size_t count = 1; count < 30; ++count) {
      const auto text = choice(strings, count);
      ASSERT_TRUE(text);
      EXPECT_NE(text->find(std::to_string(count)), std::string::npos) << *text;
      EXPECT_GT(text->size(), std::to_string(count).size() + 3) << *text;
      const std::string left =
          describeEndReport(confirmation, {.outcome = EndOutcome::ended, .childrenLeft = count},
                            strings, false)
              .message;
      EXPECT_EQ(left.rfind(ended, 0), 0u) << left;
      EXPECT_NE(left.find(std::to_string(count), ended.size()), std::string::npos) << left;
      EXPECT_GT(left.size(), ended.size() + std::to_string(count).size() + 8) << left;
    }
  }
}

TEST(ProcessEndingView, EachOutcomeInPlainWords) {
  const PortRow row = rowOf(4312, "node.exe", "0.0.0.0:3000", kNode);
  const EndConfirmation confirmation = buildEndConfirmation(row, {row}, {}, kAppStringsEn);
  const struct {
    EndReport report;
    bool windows;
    std::string message;
    bool rescan;
  } cases[] = {
      {{.outcome = EndOutcome::ended}, true, "Ended node.exe (4312)", true},
      // Children that were chosen and did not end are not passed over in silence.
      {{.outcome = EndOutcome::ended, .childrenLeft = 1},
       false,
       "Ended node.exe (4312). 1 of its child processes is still running.",
       true},
      {{.outcome = EndOutcome::ended, .childrenLeft = 3},
       true,
       "Ended node.exe (4312). 3 of its child processes are still running.",
       true},
      {{.outcome = EndOutcome::alreadyGone},
       false,
       "node.exe (4312) had already ended. Nothing was ended.",
       true},
      {{.outcome = EndOutcome::replaced},
       true,
       "The PID 4312 now belongs to another program. Nothing was ended.",
       true},
      {{.outcome = EndOutcome::stillRunning}, false, "node.exe (4312) is still running.", false},
      {{.outcome = EndOutcome::notAllowed},
       false,
       "node.exe runs as alice. Only that user or an administrator can end it, with this command:",
       false},
      {{.outcome = EndOutcome::notAllowed},
       true,
       "Velkin needs administrator rights to end node.exe",
       false},
      {{.outcome = EndOutcome::failed, .systemText = "The handle is invalid."},
       true,
       "Could not end node.exe: The handle is invalid.",
       false},
  };
  for (const auto& c : cases) {
    const EndOutcomeView view = describeEndReport(confirmation, c.report, kAppStringsEn, c.windows);
    const std::string where = c.message;
    EXPECT_EQ(words(view.message), c.message);
    EXPECT_EQ(view.rescan, c.rescan) << where;
    EXPECT_EQ(view.close, "Close");
    const bool stillRunning = c.report.outcome == EndOutcome::stillRunning;
    const bool notAllowed = c.report.outcome == EndOutcome::notAllowed;
    EXPECT_EQ(view.endNow, stillRunning ? std::optional<std::string>("End now") : std::nullopt)
        << where;
    EXPECT_EQ(view.command, notAllowed && !c.windows ? std::optional<std::string>("sudo kill 4312")
                                                     : std::nullopt)
        << where;
    EXPECT_EQ(view.restartAsAdministrator,
              notAllowed && c.windows ? std::optional<std::string>("Restart as administrator")
                                      : std::nullopt)
        << where;
  }
  // The interface language, with its own word order.
  EXPECT_EQ(words(describeEndReport(confirmation, {.outcome = EndOutcome::ended}, kAppStringsJa,
                                    true)
                      .message),
            "node.exe (4312) を終了しました");
  EXPECT_EQ(words(describeEndReport(confirmation, {.outcome = EndOutcome::ended, .childrenLeft = 2},
                                    kAppStringsRu, false)
                      .message),
            "Процесс node.exe (4312) завершён. Ещё работают 2 из его дочерних процессов.");
  EXPECT_EQ(words(describeEndReport(confirmation, {.outcome = EndOutcome::notAllowed},
                                    kAppStringsDe, true)
                      .message),
            "Velkin benötigt Administratorrechte, um node.exe zu beenden");
}

// The one screen read before a process is ended shows its name and path as they are: markup as
// markup (the views draw plain text), controls spelled out, and in a sentence each value between
// isolates, so that a right-to-left override cannot turn "gpj.exe" into "exe.jpg".
TEST(ProcessEndingView, TheNamesOfAHostileProcessAreShownAsTheyAre) {
  const std::string name = "<span>ss&#104;d</span>\nrlo\u202egpj.exe\xff";
  const PortRow row = rowOf(4312, name.c_str(), "0.0.0.0:3000",
                            {.path = "/tmp/<h1>big</h1>\r\x1b[2J", .user = "ev\u202eil"});
  const EndConfirmation confirmation = buildEndConfirmation(row, {row}, {}, kAppStringsEn);
  const std::string shown = "<span>ss&#104;d</span>\\nrlo\\u202egpj.exe\uFFFD";
  EXPECT_EQ(confirmation.name, shown);
  EXPECT_EQ(confirmation.path, "/tmp/<h1>big</h1>\\r\\x1b[2J");
  EXPECT_EQ(confirmation.target.name, name) << "the ender gets the process's own name";
  const auto message = [&](EndReport report, bool windows = false) {
    return describeEndReport(confirmation, report, kAppStringsEn, windows).message;
  };
  EXPECT_EQ(message({.outcome = EndOutcome::ended}), "Ended \u2068" + shown + "\u2069 (4312)");
  EXPECT_EQ(message({.outcome = EndOutcome::notAllowed}),
            "\u2068" + shown + "\u2069 runs as \u2068ev\\u202eil\u2069. Only that user or an "
            "administrator can end it, with this command:");
  EXPECT_EQ(message({.outcome = EndOutcome::failed, .systemText = "no\nway\u202e"}, true),
            "Could not end \u2068" + shown + "\u2069: \u2068no\\nway\\u202e\u2069");
  EXPECT_EQ(endFailedMessage(confirmation, "bad\x1b[0m", kAppStringsDe),
            "\u2068" + shown + "\u2069 konnte nicht beendet werden: \u2068bad\\x1b[0m\u2069");
}

TEST(ProcessEndingView, EndingAsksTheEnderAndForcingIsTheNextStep) {
  runtime::RunLoop loop;
  auto ender = std::make_shared<FakeEnder>();
  ender->report = {.outcome = EndOutcome::stillRunning};
  int restarts = 0;
  const ProcessEndingViewModel model(ender, {.ownPid = 777, .windows = false},
                                     [&restarts] { ++restarts; });
  const PortRow row = rowOf(4312, "node", "0.0.0.0:3000", kNode);
  const EndConfirmation confirmation = buildEndConfirmation(row, {row}, {}, kAppStringsEn);

  const EndOutcomeView first =
      loop.wait(model.end(confirmation, false, EndManner::ask, kAppStringsEn));
  EXPECT_EQ(first.outcome, EndOutcome::stillRunning);
  ender->report = {.outcome = EndOutcome::ended};
  const EndOutcomeView second =
      loop.wait(model.end(confirmation, false, EndManner::force, kAppStringsEn));
  EXPECT_EQ(words(second.message), "Ended node (4312)");
  ASSERT_EQ(ender->requests.size(), 2u);
  EXPECT_EQ(ender->requests[0].manner, EndManner::ask);
  EXPECT_EQ(ender->requests[1].manner, EndManner::force);
  EXPECT_EQ(ender->requests[1].target.startMark, kNode.startMark);

  model.restartAsAdministrator();
  EXPECT_EQ(restarts, 1);
}

}  // namespace
}  // namespace velkin
