#include "product/src/ui/results_view/process_ending_view_model.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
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
  mutable std::vector<std::vector<EndTarget>> childrenAskedFor;
  mutable std::vector<EndRequest> requests;

  runtime::Future<std::vector<EndTarget>> childrenOf(
      std::vector<EndTarget> parents) const override {
    childrenAskedFor.push_back(std::move(parents));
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
                           .startMark = 133'000'000'000ULL,
                           .programMark = "C:\\Program Files\\nodejs\\node.exe"};

const EndRules kLinux{.ownPid = 777, .windows = false};
const EndRules kWindows{.ownPid = 777, .windows = true};

// A holder of a shared socket beside the row's process.
SocketHolder holderOf(std::int64_t pid, const char* name, ProcessDetails details = {}) {
  return {pid, std::make_shared<const std::string>(name),
          std::make_shared<const ProcessDetails>(std::move(details))};
}

// `row` with `others` holding its socket too.
PortRow sharedBy(PortRow row, std::vector<SocketHolder> others) {
  return std::move(row).withOtherHolders(
      std::make_shared<const std::vector<SocketHolder>>(std::move(others)));
}

std::vector<std::int64_t> pidsOf(const std::vector<EndTarget>& targets) {
  std::vector<std::int64_t> pids;
  for (const EndTarget& target : targets) pids.push_back(target.pid);
  return pids;
}

TEST(ProcessEndingView, WhatIsOfferedForEachKindOfRow) {
  const EndRules& linux = kLinux;
  const EndRules& windows = kWindows;
  // This program runs under a shell (started at tick 40) in a terminal.
  const EndRules underTerminal{.ownPid = 777, .ancestors = {{700, 40}, {650, std::nullopt}}};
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
      // Nor for the processes this program runs under: ending one may end it too.
      {rowOf(700, "bash", "0.0.0.0:3000", {.startMark = 40}), underTerminal, false},
      {rowOf(650, "xterm"), underTerminal, false},
      {rowOf(700, "node", "0.0.0.0:3000", {.startMark = 41}), underTerminal, true},  // PID again
      // A socket that others hold too: offered when any of its holders may be ended.
      {sharedBy(rowOf(1, "systemd"), {holderOf(812, "nginx")}), linux, true},
      {sharedBy(rowOf(1, "systemd"), {holderOf(777, "velkin")}), linux, false},
      {sharedBy(rowOf(650, "xterm"), {holderOf(2, "kthreadd")}), underTerminal, false},
  };
  for (const auto& c : cases) {
    const ProcessEndingViewModel model(std::make_shared<FakeEnder>(), c.rules, {});
    EXPECT_EQ(model.offers(c.row), c.offered)
        << c.row.copyText() << (c.rules.windows ? " on Windows" : " on Linux");
    // What is not offered says why; what is says nothing.
    EXPECT_EQ(endRefusalText(model.refusal(c.row), kAppStringsEn).empty(), c.offered)
        << c.row.copyText();
  }
  const struct {
    EndRefusal refusal;
    const char* said;
  } reasons[] = {
      {EndRefusal::noProcess, "This socket has no known process, so there is nothing to end."},
      {EndRefusal::ownProcess, "Velkin does not end itself or the programs it runs under."},
      {EndRefusal::systemProcess, "This is the system’s own process, which Velkin does not end."},
      {EndRefusal::criticalProcess,
       "The system cannot run without this process, so Velkin does not end it."},
      {EndRefusal::relayedContainer,
       "The port is passed on to a container; ending the relay would only break that. Stopping "
       "the container frees the port."},
  };
  for (const auto& reason : reasons) {
    EXPECT_EQ(endRefusalText(reason.refusal, kAppStringsEn), reason.said);
  }
  EXPECT_EQ(endRefusalText(EndRefusal::criticalProcess, kAppStringsDe),
            "Ohne diesen Prozess kann das System nicht laufen, deshalb beendet Velkin ihn nicht.");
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
  ASSERT_EQ(ender->childrenAskedFor[0].size(), 1u);
  EXPECT_EQ(ender->childrenAskedFor[0][0].pid, 4312);
  EXPECT_EQ(ender->childrenAskedFor[0][0].startMark, kNode.startMark);
  EXPECT_EQ(confirmation.title, "End this process?");
  EXPECT_EQ(confirmation.name, "node.exe");
  EXPECT_EQ(confirmation.pid, "4312");
  EXPECT_EQ(confirmation.path, "C:\\Program Files\\nodejs\\node.exe");
  EXPECT_EQ(confirmation.ports,
            (std::vector<std::string>{"TCP \u00B7 0.0.0.0:3000 \u00B7 LISTENING",
                                      "TCP \u00B7 [::]:9229 \u00B7 LISTENING"}));
  EXPECT_EQ(confirmation.alsoChildren, "Also end its 2 child processes");
  EXPECT_TRUE(confirmation.childPorts.empty()) << "the children hold no socket";
  EXPECT_EQ(words(confirmation.waiting), "Waiting for node.exe (4312) to end…");
  EXPECT_EQ(confirmation.cancel, "Cancel");
  EXPECT_EQ(confirmation.endProcess, "End process");
  EXPECT_EQ(confirmation.firstFocus, EndButton::cancel);

  // The children go along only when the choice is taken; the target is named by its start.
  EXPECT_TRUE(confirmation.request(false).children.empty());
  const EndRequest request = confirmation.request(true, EndManner::force);
  ASSERT_EQ(request.targets.size(), 1u);
  EXPECT_EQ(request.targets[0].startMark, kNode.startMark);
  EXPECT_EQ(request.targets[0].programMark, kNode.programMark);
  EXPECT_EQ(request.children.size(), 2u);
  EXPECT_EQ(request.manner, EndManner::force);
}

// The children's own sockets are listed under their heading, the first few and how many more; a
// socket they share with the process is among the process's, not theirs.
TEST(ProcessEndingView, TheConfirmationListsTheSocketsOfTheChildrenBeyondItsOwn) {
  runtime::RunLoop loop;
  auto ender = std::make_shared<FakeEnder>();
  ender->children = {{.pid = 4400, .startMark = 1, .name = "node"}};
  const ProcessEndingViewModel model(ender, kLinux, {});
  std::vector<PortRow> scan = {
      rowOf(4312, "npm", "0.0.0.0:3000"),
      sharedBy(rowOf(4312, "npm", "0.0.0.0:3001"), {holderOf(4400, "node")}),
  };
  for (int port = 5000; port < 5006; ++port) {
    scan.push_back(rowOf(4400, "node", "127.0.0.1:" + std::to_string(port)));
  }
  const EndConfirmation confirmation = loop.wait(model.confirm(scan[0], scan, kAppStringsEn));
  EXPECT_EQ(confirmation.ports,
            (std::vector<std::string>{"TCP \u00B7 0.0.0.0:3000 \u00B7 LISTENING",
                                      "TCP \u00B7 0.0.0.0:3001 \u00B7 LISTENING"}));
  EXPECT_EQ(confirmation.childPortsHeading, "Ports of its 1 child process");
  EXPECT_EQ(confirmation.childPorts,
            (std::vector<std::string>{"TCP \u00B7 127.0.0.1:5000 \u00B7 LISTENING",
                                      "TCP \u00B7 127.0.0.1:5001 \u00B7 LISTENING",
                                      "TCP \u00B7 127.0.0.1:5002 \u00B7 LISTENING",
                                      "TCP \u00B7 127.0.0.1:5003 \u00B7 LISTENING", "and 2 more"}));
  const EndConfirmation russian = loop.wait(model.confirm(scan[0], scan, kAppStringsRu));
  EXPECT_EQ(russian.childPortsHeading, "Порты его 1 дочернего процесса");
}

TEST(ProcessEndingView, TheChildrenChoiceFollowsEachLanguagesPluralRule) {
  const PortRow row = rowOf(4312, "node", "0.0.0.0:3000", kNode);
  const auto choice = [&](const AppStrings& strings, std::size_t count) {
    return buildEndConfirmation(row, {row}, std::vector<EndTarget>(count), strings, kLinux)
        .alsoChildren;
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
  const EndConfirmation confirmation = buildEndConfirmation(row, {row}, {}, kAppStringsEn, kLinux);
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
  const EndConfirmation confirmation = buildEndConfirmation(row, {row}, {}, kAppStringsEn, kLinux);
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
    // What stays in the dialog no longer asks: its title says that nothing was ended.
    EXPECT_EQ(view.title, "The process was not ended") << where;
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
  EXPECT_EQ(
      words(describeEndReport(confirmation, {.outcome = EndOutcome::ended}, kAppStringsJa, true)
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
  const EndConfirmation confirmation = buildEndConfirmation(row, {row}, {}, kAppStringsEn, kLinux);
  const std::string shown = "<span>ss&#104;d</span>\\nrlo\\u202egpj.exe\uFFFD";
  EXPECT_EQ(confirmation.name, shown);
  EXPECT_EQ(confirmation.path, "/tmp/<h1>big</h1>\\r\\x1b[2J");
  EXPECT_EQ(confirmation.target.name, name) << "the ender gets the process's own name";
  const auto message = [&](EndReport report, bool windows = false) {
    return describeEndReport(confirmation, report, kAppStringsEn, windows).message;
  };
  EXPECT_EQ(message({.outcome = EndOutcome::ended}), "Ended \u2068" + shown + "\u2069 (4312)");
  EXPECT_EQ(message({.outcome = EndOutcome::notAllowed}),
            "\u2068" + shown +
                "\u2069 runs as \u2068ev\\u202eil\u2069. Only that user or an "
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
  const EndConfirmation confirmation = buildEndConfirmation(row, {row}, {}, kAppStringsEn, kLinux);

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
  EXPECT_EQ(ender->requests[1].targets.at(0).startMark, kNode.startMark);

  model.restartAsAdministrator();
  EXPECT_EQ(restarts, 1);
}

// A socket that several processes hold: every one that may be ended is a target, so that the port
// is freed, the first named in full and the others by name and PID; those that cannot be ended
// are said to keep the port open. Each list shows its first entries and how many more.
TEST(ProcessEndingView, ASharedSocketEndsEveryHolderThatMayBeEnded) {
  const ProcessDetails master{.path = "/usr/sbin/nginx", .user = "root", .startMark = 100};
  std::vector<SocketHolder> workers;
  for (int pid = 101; pid <= 105; ++pid) workers.push_back(holderOf(pid, "nginx"));
  const EndRules underShell{.ownPid = 777, .ancestors = {{700, std::nullopt}}};
  const struct {
    const char* what;
    PortRow row;
    EndRules rules;
    std::vector<std::int64_t> targets;
    std::string title, name, pid;
    std::vector<std::string> holders, kept;
    std::string portsHeading;
  } cases[] = {
      {"a master and its five workers",
       sharedBy(rowOf(100, "nginx", "0.0.0.0:80", master), workers),
       kLinux,
       {100, 101, 102, 103, 104, 105},
       "End these processes?",
       "nginx",
       "100",
       {"nginx (101)", "nginx (102)", "nginx (103)", "and 2 more"},
       {},
       "Ports of these processes"},
      {"socket activation: the service manager keeps the port",
       sharedBy(rowOf(1, "systemd", "0.0.0.0:80"), {holderOf(812, "nginx", master)}),
       kLinux,
       {812},
       "End this process?",
       "nginx",
       "812",
       {},
       {"systemd (1) cannot be ended and keeps the port open."},
       "Ports of this process"},
      {"this program and the shell it runs under hold it too",
       sharedBy(rowOf(700, "bash", "0.0.0.0:80"),
                {holderOf(777, "velkin"), holderOf(900, "server"), holderOf(2, "kthreadd"),
                 holderOf(1, "systemd")}),
       underShell,
       {900},
       "End this process?",
       "server",
       "900",
       {},
       {"bash (700) cannot be ended and keeps the port open.",
        "velkin (777) cannot be ended and keeps the port open.", "and 2 more"},
       "Ports of this process"},
  };
  for (const auto& c : cases) {
    const EndConfirmation confirmation =
        buildEndConfirmation(c.row, {c.row}, {}, kAppStringsEn, c.rules);
    EXPECT_EQ(pidsOf(confirmation.request(false).targets), c.targets) << c.what;
    EXPECT_EQ(confirmation.title, c.title) << c.what;
    EXPECT_EQ(confirmation.name, c.name) << c.what;
    EXPECT_EQ(confirmation.pid, c.pid) << c.what;
    EXPECT_EQ(confirmation.holders, c.holders) << c.what;
    std::vector<std::string> kept;
    for (const std::string& line : confirmation.kept) kept.push_back(words(line));
    EXPECT_EQ(kept, c.kept) << c.what;
    EXPECT_EQ(confirmation.portsHeading, c.portsHeading) << c.what;
  }

  // Each is named by its start and its program, so that none is taken for another process.
  const PortRow activated =
      sharedBy(rowOf(1, "systemd", "0.0.0.0:80"),
               {holderOf(812, "nginx", {.startMark = 5, .programMark = "8:1/42"})});
  const EndTarget target =
      buildEndConfirmation(activated, {activated}, {}, kAppStringsEn, kLinux).target;
  EXPECT_EQ(target.startMark, 5u);
  EXPECT_EQ(target.programMark, "8:1/42");
}

// The sockets of the processes that end, however many: the first few, then how many more there
// are, in the language's plural; made in a moment even for tens of thousands.
TEST(ProcessEndingView, TheConfirmationShowsTheFirstSocketsAndHowManyMore) {
  const auto scanOf = [](std::size_t count) {
    std::vector<PortRow> scan;
    for (std::size_t i = 0; i < count; ++i) {
      scan.push_back(rowOf(4312, "node", "127.0.0.1:" + std::to_string(20000 + i), kNode));
    }
    scan.push_back(rowOf(90, "other", "0.0.0.0:80"));
    return scan;
  };
  const struct {
    std::size_t sockets;
    const AppStrings* strings;
    std::string last;
    std::size_t lines;
  } cases[] = {
      {1, &kAppStringsEn, "TCP \u00B7 127.0.0.1:20000 \u00B7 LISTENING", 1},
      {kConfirmedSockets, &kAppStringsEn, "TCP \u00B7 127.0.0.1:20003 \u00B7 LISTENING", 4},
      {kConfirmedSockets + 1, &kAppStringsEn, "and 1 more", 5},
      {30, &kAppStringsEn, "and 26 more", 5},
      {30, &kAppStringsRu, "и ещё 26", 5},
      {30, &kAppStringsCs, "a 26 dalších", 5},
      {19'000, &kAppStringsEn, "and 18996 more", 5},
  };
  for (const auto& c : cases) {
    const std::vector<PortRow> scan = scanOf(c.sockets);
    const auto started = std::chrono::steady_clock::now();
    const EndConfirmation confirmation =
        buildEndConfirmation(scan.front(), scan, {}, *c.strings, kLinux);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(1));
    ASSERT_EQ(confirmation.ports.size(), c.lines) << c.sockets;
    EXPECT_EQ(confirmation.ports.back(), c.last) << c.sockets;
  }
  // A holder's sockets count whichever holder their rows name.
  const PortRow shared = sharedBy(rowOf(90, "other", "0.0.0.0:81"), {holderOf(4312, "node")});
  std::vector<PortRow> scan = scanOf(2);
  scan.push_back(shared);
  const EndConfirmation confirmation =
      buildEndConfirmation(scan.front(), scan, {}, kAppStringsEn, kLinux);
  EXPECT_EQ(confirmation.ports.back(), "TCP \u00B7 0.0.0.0:81 \u00B7 LISTENING");
  // "and N more" in every language, for every count its rule can pick.
  for (const orvane::OrvaneLocale locale : orvane::kOrvaneLocales) {
    const AppStrings& strings = appStringsFor(locale);
    for (std::size_t count = 1; count < 30; ++count) {
      const std::string more =
          strings.moreItems.forCount(orvane::localePluralRule(strings.locale), count);
      EXPECT_NE(more.find(std::to_string(count)), std::string::npos) << more;
      EXPECT_GT(more.size(), std::to_string(count).size() + 1) << more;
    }
  }
}

// The children of the processes that end, without those processes, this program and the ones it
// runs under, whatever the ender found.
TEST(ProcessEndingView, NeitherThisProgramNorItsAncestorsAreAmongTheChildren) {
  runtime::RunLoop loop;
  auto ender = std::make_shared<FakeEnder>();
  ender->children = {{.pid = 4400, .startMark = 1, .name = "esbuild"},
                     {.pid = 700, .startMark = 40, .name = "bash"},
                     {.pid = 777, .name = "velkin"},
                     {.pid = 4401, .startMark = 2, .name = "node"},
                     {.pid = 700, .startMark = 41, .name = "bash"}};  // another, same PID
  const EndRules rules{.ownPid = 777, .ancestors = {{700, 40}}};
  const ProcessEndingViewModel model(ender, rules, {});
  const PortRow row =
      sharedBy(rowOf(4312, "node", "0.0.0.0:3000", kNode), {holderOf(4401, "node")});
  const EndConfirmation confirmation = loop.wait(model.confirm(row, {row}, kAppStringsEn));
  ASSERT_EQ(ender->childrenAskedFor.size(), 1u);
  EXPECT_EQ(pidsOf(ender->childrenAskedFor[0]), (std::vector<std::int64_t>{4312, 4401}));
  EXPECT_EQ(pidsOf(confirmation.children), (std::vector<std::int64_t>{4400, 700}));
  EXPECT_EQ(confirmation.children[1].startMark, 41u);
  EXPECT_EQ(confirmation.alsoChildren, "Also end its 2 child processes");
  EXPECT_EQ(pidsOf(confirmation.request(true).children), (std::vector<std::int64_t>{4400, 700}));
}

// What came of ending several processes names the one the report speaks of first, and the
// command that ends all of them.
TEST(ProcessEndingView, TheOutcomeOfSeveralProcessesNamesThemAll) {
  const PortRow row = sharedBy(rowOf(100, "nginx", "0.0.0.0:80", {.user = "root"}),
                               {holderOf(101, "nginx", {.user = "www-data"}),
                                holderOf(102, "worker", {.user = "www-data"})});
  const EndConfirmation confirmation = buildEndConfirmation(row, {row}, {}, kAppStringsEn, kLinux);
  const struct {
    EndReport report;
    std::string message;
    std::optional<std::string> command;
  } cases[] = {
      {{.outcome = EndOutcome::ended, .about = {100, 101, 102}},
       "Ended nginx (100). Also ended: 2 other processes",
       std::nullopt},
      {{.outcome = EndOutcome::ended, .about = {101, 102}, .childrenLeft = 1},
       "Ended nginx (101). Also ended: 1 other process. 1 of its child processes is still running.",
       std::nullopt},
      {{.outcome = EndOutcome::stillRunning, .about = {102}},
       "worker (102) is still running.",
       std::nullopt},
      {{.outcome = EndOutcome::notAllowed, .about = {100, 101, 102}},
       "nginx runs as root. Only that user or an administrator can end it, with this command:",
       "sudo kill 100 101 102"},
      {{.outcome = EndOutcome::notAllowed, .about = {102}},
       "worker runs as www-data. Only that user or an administrator can end it, with this "
       "command:",
       "sudo kill 102"},
      {{.outcome = EndOutcome::replaced, .about = {101}},
       "The PID 101 now belongs to another program. Nothing was ended.",
       std::nullopt},
  };
  for (const auto& c : cases) {
    const EndOutcomeView view = describeEndReport(confirmation, c.report, kAppStringsEn, false);
    EXPECT_EQ(words(view.message), c.message);
    EXPECT_EQ(view.command, c.command) << c.message;
    EXPECT_EQ(view.title, "The processes were not ended") << c.message;
  }
  EXPECT_EQ(
      describeEndReport(confirmation, {.outcome = EndOutcome::ended, .about = {100, 101, 102}},
                        kAppStringsRu, false)
          .message,
      "Процесс \u2068nginx\u2069 (100) завершён. Также завершены ещё 2 процесса");
}

}  // namespace
}  // namespace velkin
