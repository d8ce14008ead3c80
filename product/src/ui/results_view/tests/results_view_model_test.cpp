#include "product/src/ui/results_view/results_view_model.h"

#include <gtest/gtest.h>

#include <memory>

namespace velkin {
namespace {

PortRow tcp(std::int64_t port, std::int64_t pid, const char* state, const char* name) {
  return PortRow("TCP", "0.0.0.0:" + std::to_string(port), port, pid, std::string(state),
                 name ? std::make_shared<const std::string>(name) : nullptr);
}
PortRow udp(std::int64_t port, std::int64_t pid, const char* name) {
  return PortRow("UDP", "0.0.0.0:" + std::to_string(port), port, pid, std::nullopt,
                 name ? std::make_shared<const std::string>(name) : nullptr);
}

PortsState ready(std::vector<PortRow> rows, std::string query = "", bool showAll = false) {
  return PortsState(PortsPhase::ready, std::move(rows), std::move(query), showAll);
}

TEST(ResultsView, PhaseThenRowsDecideTheView) {
  const std::string error = "cmd.exe could not be started";
  EXPECT_EQ(resultsViewFor(*PortsState::initial()), ResultsView::loading);
  EXPECT_EQ(
      resultsViewFor(PortsState(PortsPhase::failed, std::vector<PortRow>{}, "", false, error)),
      ResultsView::failed);
  EXPECT_EQ(resultsViewFor(ready({})), ResultsView::emptyScan);
  EXPECT_EQ(resultsViewFor(ready({tcp(135, 1000, "LISTENING", "svchost.exe")})), ResultsView::list);
  // The phase is tested before the rows: a failed or loading state that carries rows still
  // shows its own view.
  const std::vector<PortRow> someRows = {tcp(135, 1000, "LISTENING", "svchost.exe")};
  EXPECT_EQ(resultsViewFor(PortsState(PortsPhase::failed, someRows, "", false, error)),
            ResultsView::failed);
  EXPECT_EQ(resultsViewFor(PortsState(PortsPhase::loading, someRows, "", false)),
            ResultsView::loading);
  // Rows that the switch and search hide still make the list view (with its no-matches text).
  EXPECT_EQ(resultsViewFor(ready({tcp(50000, 7, "ESTABLISHED", "a.exe")}, "zzz")),
            ResultsView::list);
}

TEST(ResultsView, MessagesOfTheFailedAndTheEmptyScanViews) {
  const AppStrings& en = kAppStringsEn;
  const std::string longError(600, 'x');
  const auto failed =
      messageFor(PortsState(PortsPhase::failed, std::vector<PortRow>{}, "", false, longError), en);
  ASSERT_TRUE(failed);
  EXPECT_EQ(failed->icon, MessageIcon::errorOutline);
  EXPECT_EQ(failed->title, "Could not read the port list");
  EXPECT_EQ(failed->subtitle, longError) << "the error text is shown whole, as stored";
  // The system's words may carry a path with any bytes in it.
  EXPECT_EQ(messageFor(PortsState(PortsPhase::failed, std::vector<PortRow>{}, "", false,
                                  "cannot read /tmp/a\nb\u202e\xfe"),
                       en)
                ->subtitle,
            "cannot read /tmp/a\\nb\\u202e\uFFFD");
  EXPECT_EQ(failed->actionLabel, "Try again");

  const auto empty = messageFor(ready({}), kAppStringsDe);
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->icon, MessageIcon::lanOutline);
  EXPECT_EQ(empty->title, "Keine offenen Ports");
  EXPECT_EQ(empty->subtitle, "Gerade lauscht niemand \u2013 ungew\u00f6hnlich, aber ehrlich.");
  EXPECT_EQ(empty->actionLabel, "Erneut versuchen");

  EXPECT_FALSE(messageFor(*PortsState::initial(), en));
  EXPECT_FALSE(messageFor(ready({udp(53, 4, "dns.exe")}), en));
}

TEST(ResultsView, RowTitleSubtitleAndBadge) {
  struct Case {
    PortRow row;
    std::string title;
    std::string subtitle;
    std::string badge;
  };
  const Case cases[] = {
      {tcp(135, 1000, "LISTENING", "svchost.exe"), "svchost.exe",
       "TCP \u00b7 0.0.0.0:135 \u00b7 LISTENING", ":135"},
      {tcp(49700, 1000, "ESTABLISHED", nullptr), "PID 1000",
       "TCP \u00b7 0.0.0.0:49700 \u00b7 ESTABLISHED", ":49700"},
      {udp(5353, 4321, ""), "", "UDP \u00b7 0.0.0.0:5353", ":5353"},
      {PortRow("TCP", "[::]:445", 445, 4, std::string("LISTENING"),
               std::make_shared<const std::string>("System")),
       "System", "TCP \u00b7 [::]:445 \u00b7 LISTENING", ":445"},
      {PortRow("TCP", "10.0.0.5:52144", 52144, 7, std::string("ESTABLISHED"), nullptr,
               "140.82.112.3:443"),
       "PID 7", "TCP \u00b7 10.0.0.5:52144 \u2192 140.82.112.3:443 \u00b7 ESTABLISHED", ":52144"},
      {PortRow("UDP", "0.0.0.0:53", 53, 7, std::nullopt, nullptr, "*:*"), "PID 7",
       "UDP \u00b7 0.0.0.0:53", ":53"},
      // A recorded listing's columns, with controls in them.
      {PortRow("TCP", "10.0.0.5:1\n", 1, 7, std::string("EST\x1b[2J"), nullptr, "1.2.3.4:5\r"),
       "PID 7", "TCP \u00b7 10.0.0.5:1\\n \u2192 1.2.3.4:5\\r \u00b7 EST\\x1b[2J", ":1"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(portTileTitle(c.row, kAppStringsEn), c.title);
    EXPECT_EQ(portTileSubtitle(c.row), c.subtitle);
    EXPECT_EQ(portBadgeText(c.row), c.badge);
  }
}

// Who a row is at a glance: the title, the line under the subtitle, and what a screen reader
// says of the row.
TEST(ResultsView, RowsTellTheirOwnerAtAGlance) {
  const auto details = [](ProcessDetails value) {
    return std::make_shared<const ProcessDetails>(std::move(value));
  };
  const auto make = [](std::int64_t port, std::int64_t pid, const char* name,
                       std::shared_ptr<const ProcessDetails> owner,
                       OwnerStatus status = OwnerStatus::known) {
    return PortRow("TCP", "0.0.0.0:" + std::to_string(port), port, pid, std::string("LISTENING"),
                   name ? std::make_shared<const std::string>(name) : nullptr, "0.0.0.0:0",
                   std::move(owner), status);
  };
  const auto shared = [](PortRow row, int others) {
    auto holders = std::make_shared<std::vector<SocketHolder>>();
    for (int i = 1; i <= others; ++i) {
      holders->push_back({row.pid() + i, std::make_shared<const std::string>("worker")});
    }
    return std::move(row).withOtherHolders(std::move(holders));
  };
  struct Case {
    const char* what;
    PortRow row;
    const AppStrings& strings;
    std::string title;
    std::string glance;
    bool isPath;
    std::string spoken;
  };
  const Case cases[] = {
      {"a service host: its services",
       make(135, 1012, "svchost.exe",
            details({.path = "C:\\Windows\\System32\\svchost.exe",
                     .description = "Host Process for Windows Services",
                     .services = {"RpcEptMapper", "RpcSs"}})),
       kAppStringsEn, "svchost.exe", "RpcEptMapper, RpcSs", false,
       "TCP :135 \u2014 svchost.exe (1012), RpcEptMapper, RpcSs"},
      {"a program with a version resource: its description",
       make(5939, 4312, "node.exe",
            details({.path = "C:\\Program Files\\nodejs\\node.exe",
                     .description = "Node.js JavaScript Runtime"})),
       kAppStringsEn, "node.exe", "Node.js JavaScript Runtime", false,
       "TCP :5939 \u2014 node.exe (4312), Node.js JavaScript Runtime"},
      {"a Linux service: its unit",
       make(80, 812, "nginx", details({.path = "/usr/sbin/nginx", .services = {"nginx.service"}})),
       kAppStringsEn, "nginx", "nginx.service", false, "TCP :80 \u2014 nginx (812), nginx.service"},
      {"a program started in a session: its path, for the view to elide in the middle",
       make(8000, 5120, "python3",
            details({.path = "/home/alice/.venvs/shop/bin/python3.11",
                     .description = "",
                     .services = {"session-2.scope"}})),
       kAppStringsEn, "python3", "/home/alice/.venvs/shop/bin/python3.11", true,
       "TCP :8000 \u2014 python3 (5120), /home/alice/.venvs/shop/bin/python3.11"},
      {"nothing known beyond the name", make(445, 4, "System", nullptr), kAppStringsEn, "System",
       "", false, "TCP :445 \u2014 System (4)"},
      {"details without a path",
       make(3389, 1180, "TermService.exe", details({.pathGap = PathGap::needsAdministrator})),
       kAppStringsEn, "TermService.exe", "", false, "TCP :3389 \u2014 TermService.exe (1180)"},
      {"a process of another user: its user, never PID 0",
       make(22, 0, nullptr, details({.pathGap = PathGap::notVisible, .user = "root"}),
            OwnerStatus::notVisible),
       kAppStringsEn, "Process not visible to you", "User: \u2068root\u2069", false,
       "TCP :22 \u2014 Process not visible to you, User: \u2068root\u2069"},
      {"the same in German",
       make(22, 0, nullptr, details({.user = "root"}), OwnerStatus::notVisible), kAppStringsDe,
       "Prozess f\u00fcr Sie nicht sichtbar", "Benutzer: \u2068root\u2069", false,
       "TCP :22 \u2014 Prozess f\u00fcr Sie nicht sichtbar, Benutzer: \u2068root\u2069"},
      {"as root, a process of another PID namespace: not a matter of rights",
       make(2024, 0, nullptr, details({.pathGap = PathGap::outsideView, .user = "root"}),
            OwnerStatus::notVisible),
       kAppStringsEn, "Process outside this system’s view", "User: \u2068root\u2069", false,
       "TCP :2024 \u2014 Process outside this system’s view, User: \u2068root\u2069"},
      {"another user's process whose user is not known either",
       make(631, 0, nullptr, nullptr, OwnerStatus::notVisible), kAppStringsEn,
       "Process not visible to you", "", false, "TCP :631 \u2014 Process not visible to you"},
      {"a socket no process holds", make(41000, 0, nullptr, nullptr, OwnerStatus::noProcess),
       kAppStringsFr, "Aucun processus", "", false, "TCP :41000 \u2014 Aucun processus"},
      // A socket that other processes hold too: how many, before the rest.
      {"a listener its workers share",
       shared(make(80, 812, "nginx", details({.path = "/usr/sbin/nginx"})), 4), kAppStringsEn,
       "nginx", "Shared with 4 other processes \u00B7 /usr/sbin/nginx", true,
       "TCP :80 \u2014 nginx (812), Shared with 4 other processes \u00B7 /usr/sbin/nginx"},
      {"one other, nothing else known", shared(make(80, 812, "nginx", nullptr), 1), kAppStringsEn,
       "nginx", "Shared with 1 other process", false,
       "TCP :80 \u2014 nginx (812), Shared with 1 other process"},
      {"in Polish", shared(make(80, 812, "nginx", nullptr), 5), kAppStringsPl, "nginx",
       "Współdzielony z 5 innymi procesami", false,
       "TCP :80 \u2014 nginx (812), Współdzielony z 5 innymi procesami"},
      // Markup is left to the views, which show it as plain text; the controls are spelled out.
      {"a name and a path that would forge lines and reverse their text",
       make(7000, 66, "<b>x</b>\nTCP :22 \u2014 sshd (1)",
            details({.path = "/tmp/rlo\u202egpj.exe\x1b]0;t\x07\xff"})),
       kAppStringsEn, "<b>x</b>\\nTCP :22 \u2014 sshd (1)",
       "/tmp/rlo\\u202egpj.exe\\x1b]0;t\\x07\uFFFD", true,
       "TCP :7000 \u2014 <b>x</b>\\nTCP :22 \u2014 sshd (1) (66), "
       "/tmp/rlo\\u202egpj.exe\\x1b]0;t\\x07\uFFFD"},
      {"services and a description with controls",
       make(7001, 67, "svc", details({.services = {"a\tb", "c\u2066"}})), kAppStringsEn, "svc",
       "a\\tb, c\\u2066", false, "TCP :7001 \u2014 svc (67), a\\tb, c\\u2066"},
      {"a description", make(7002, 68, "d", details({.description = "\u202bdesc\r"})),
       kAppStringsEn, "d", "\\u202bdesc\\r", false, "TCP :7002 \u2014 d (68), \\u202bdesc\\r"},
      {"another user's name with controls, set into its sentence",
       make(23, 0, nullptr, details({.user = "ev\u202eil\n"}), OwnerStatus::notVisible),
       kAppStringsEn, "Process not visible to you", "User: \u2068ev\\u202eil\\n\u2069", false,
       "TCP :23 \u2014 Process not visible to you, User: \u2068ev\\u202eil\\n\u2069"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(portTileTitle(c.row, c.strings), c.title) << c.what;
    const TileGlance glance = portTileGlance(c.row, c.strings);
    EXPECT_EQ(glance.text, c.glance) << c.what;
    EXPECT_EQ(glance.isPath, c.isPath) << c.what;
    EXPECT_EQ(portTileSpokenName(c.row, c.strings), c.spoken) << c.what;
    EXPECT_EQ(c.spoken.find("PID 0"), std::string::npos) << c.what;
  }
}

TEST(ResultsView, CountLineCountsTheListedRowsAfterSwitchAndSearch) {
  std::vector<PortRow> rows = {tcp(135, 1000, "LISTENING", "svchost.exe"),
                               tcp(445, 4, "LISTENING", "System"),
                               tcp(50000, 1000, "ESTABLISHED", "svchost.exe")};
  auto content = buildResultsArea(ready(rows, "445"), kAppStringsEn);
  ASSERT_EQ(content.view, ResultsView::list);
  ASSERT_TRUE(content.rows);
  ASSERT_EQ(content.rows->size(), 1u);
  EXPECT_EQ((*content.rows)[0].port(), 445);
  EXPECT_EQ(content.countLine, "1 connection");
  EXPECT_FALSE(content.showAll);

  content = buildResultsArea(ready(rows, "", true), kAppStringsDe);
  EXPECT_EQ(content.rows->size(), 3u);
  EXPECT_EQ(content.countLine, "3 Verbindungen");
  EXPECT_TRUE(content.showAll);

  // Nothing listens and the switch is off: the list view with a count of 0 and no rows.
  content = buildResultsArea(ready({tcp(50000, 1, "ESTABLISHED", "a.exe")}), kAppStringsEn);
  EXPECT_EQ(content.view, ResultsView::list);
  EXPECT_TRUE(content.rows->empty());
  EXPECT_EQ(content.countLine, "0 connections");

  content = buildResultsArea(*PortsState::initial(), kAppStringsEn);
  EXPECT_EQ(content.view, ResultsView::loading);
  EXPECT_FALSE(content.rows);
  EXPECT_FALSE(content.message);
}

// A failed live update keeps the list and says so quietly, in the interface language.
TEST(ResultsView, AFailedLiveUpdateIsANoticeAboveTheKeptList) {
  const auto failed = ready({tcp(135, 1000, "LISTENING", "svchost.exe")})
                          .withLiveError("Cannot read the socket tables");
  const auto content = buildResultsArea(*failed, kAppStringsDe);
  EXPECT_EQ(content.view, ResultsView::list);
  EXPECT_EQ(content.rows->size(), 1u);
  EXPECT_EQ(content.liveNotice,
            "Live-Aktualisierung fehlgeschlagen: \u2068Cannot read the socket tables\u2069");
  EXPECT_EQ(buildResultsArea(ready({tcp(135, 1000, "LISTENING", "a")}), kAppStringsEn).liveNotice,
            "");
}

TEST(ResultsView, OnlyNewRowsUnderTheSameSearchAndToggleAreALiveUpdate) {
  const std::vector<PortRow> rows = {tcp(135, 1000, "LISTENING", "svchost.exe")};
  const auto before = std::make_shared<const PortsState>(PortsPhase::ready, rows, "13", false);
  const auto newRows = std::make_shared<const PortsState>(PortsPhase::ready, rows, "13", false);
  EXPECT_TRUE(isLiveUpdate(*before, *newRows));
  EXPECT_FALSE(isLiveUpdate(*before, *before->copyWith(std::string("135"))));  // a search
  EXPECT_FALSE(isLiveUpdate(*before, *before->copyWith(std::nullopt, true)));  // the toggle
  EXPECT_FALSE(isLiveUpdate(*before, *before->withLiveError("x")));            // same rows
  EXPECT_FALSE(isLiveUpdate(*PortsState::initial(), *newRows));                // a load ends
  EXPECT_FALSE(isLiveUpdate(ready({}), *newRows));                             // was empty
}

TEST(ResultsView, LiveModeScansWhileOnShownAndNotLoading) {
  EXPECT_TRUE(liveScanning(true, true, ResultsView::list));
  EXPECT_TRUE(liveScanning(true, true, ResultsView::failed));  // the next tick tries again
  EXPECT_TRUE(liveScanning(true, true, ResultsView::emptyScan));
  EXPECT_FALSE(liveScanning(true, true, ResultsView::loading));
  EXPECT_FALSE(liveScanning(true, false, ResultsView::list));  // minimized or hidden
  EXPECT_FALSE(liveScanning(false, true, ResultsView::list));
}

}  // namespace
}  // namespace velkin
