#include <gtest/gtest.h>

#include <QtQml/qqmlextensionplugin.h>
#include <QAccessible>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPointer>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <ctime>
#include <deque>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/src/app/app_providers/core_providers.h"
#include "core/src/app/app_providers/theme_mode.h"
#include "core/src/app/locale/orvane_locale_controller.h"
#include "core/src/app/orvane_app/desktop_brightness.h"
#include "core/src/app/orvane_app/mount_orvane_app.h"
#include "core/src/testing/fake_settings_service.h"
#include "core/src/testing/test_app_spec.h"
#include "core/src/ui/controls/tests/support/quick_scene.h"
#include "core/src/ui/provider_bridge/tests/support/notify_check.h"
#include "engine/app_side/qt_event_loop.h"
#include "product/src/di/administrator_providers.h"
#include "product/src/di/port_scan_source_provider.h"
#include "product/src/di/ports_controller.h"
#include "product/src/l10n/app_strings.h"
#include "product/src/logic/elevation/helper_answer.h"
#include "product/src/logic/models/process_details.h"
#include "product/src/logic/service/command_port_scan_source.h"
#include "product/src/logic/service/tests/fake_command_output_source.h"
#include "product/src/ui/results_view/connection_closing_provider.h"
#include "product/src/ui/results_view/process_details_view_model.h"
#include "product/src/ui/results_view/process_ending_provider.h"
#include "runtime/async/event_loop.h"

Q_IMPORT_QML_PLUGIN(Velkin_UiPlugin)

namespace velkin {
namespace {

using orvane::testing::QuickScene;
using testing::FakeCommandOutputSource;

// The home view of these tests: the results area as the shell holds it, a snack bar host for
// the messenger, and a record of every message asked for.
constexpr char kHome[] = R"(
import QtQuick
import Orvane.Ui
import Velkin.Ui
Item {
  id: home
  objectName: "testHome"
  property int messageCount: 0
  property string lastMessage
  ResultsArea { anchors.fill: parent }
  SnackbarHost { objectName: "snackbarHost"; anchors.fill: parent }
  Connections {
    target: Messenger
    function onMessageRequested(text) { home.messageCount += 1; home.lastMessage = text }
  }
}
)";

// A text as drawn, without the marks that take no room and place its line breaks.
QString withoutBreakMarks(QString text) {
  return text.remove(QChar(0x2060)).remove(QChar(0x200B));
}

QString q(std::string_view text) {
  return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

struct Socket {
  const char* protocol;
  std::string local;
  const char* state;  // empty for UDP
  int pid;
};
struct Process {
  std::string name;
  int pid;
};

std::string netstatText(const std::vector<Socket>& sockets) {
  std::string text =
      "\r\nActive Connections\r\n\r\n"
      "  Proto  Local Address          Foreign Address        State           PID\r\n";
  for (const Socket& s : sockets) {
    // As netstat prints them: only a listening socket has the unspecified foreign address.
    const bool udp = std::string(s.protocol) == "UDP";
    const bool listening = std::string(s.state) == "LISTENING";
    const char* foreign = udp ? "*:*" : listening ? "0.0.0.0:0" : "203.0.113.9:443";
    text += std::string("  ") + s.protocol + "    " + s.local + "    " + foreign + "    " +
            s.state + "    " + std::to_string(s.pid) + "\r\n";
  }
  return text;
}

std::string tasklistText(const std::vector<Process>& processes) {
  std::string text;
  for (const Process& p : processes) {
    text +=
        "\"" + p.name + "\",\"" + std::to_string(p.pid) + "\",\"Services\",\"0\",\"1,024 K\"\r\n";
  }
  return text;
}

// Listed in this order: 135, 445, 1433, 5353 (listening), then 50000 (a connection).
const std::vector<Socket> kSockets = {
    {"TCP", "192.168.1.5:50000", "ESTABLISHED", 7},
    {"TCP", "0.0.0.0:445", "LISTENING", 4},
    {"UDP", "0.0.0.0:5353", "", 9},
    {"TCP", "0.0.0.0:135", "LISTENING", 1000},
    {"TCP", "[::]:1433", "LISTENING", 2200},
};
const std::vector<Process> kProcesses = {
    {"System", 4}, {"svchost.exe", 1000}, {"sqlservr.exe", 2200}, {"browser.exe", 7}};

// Scans through the command source, or, once the test has set `rows`, answers every scan with
// rows the test made itself (with what is known of their processes).
class TestScanSource : public PortScanSource {
 public:
  explicit TestScanSource(std::shared_ptr<FakeCommandOutputSource> commands)
      : commands_(std::move(commands)) {}

  runtime::Future<std::vector<PortRow>> scan(ScanTimings* timings) const override {
    if (rows) return runtime::makeReadyFuture(*rows);
    return commands_.scan(timings);
  }

  std::optional<std::vector<PortRow>> rows;

 private:
  CommandPortScanSource commands_;
};

// Ends nothing: answers with the children and the report the test set, and keeps each request.
class FakeEnder final : public ProcessEnder {
 public:
  std::vector<EndTarget> children;
  EndReport report{.outcome = EndOutcome::ended};
  mutable std::vector<EndRequest> requests;

  runtime::Future<std::vector<EndTarget>> childrenOf(std::vector<EndTarget>) const override {
    return runtime::makeReadyFuture(children);
  }
  runtime::Future<EndReport> end(EndRequest request) const override {
    requests.push_back(std::move(request));
    if (held) return held->future();
    return runtime::makeReadyFuture(report);
  }
  // When set, ending waits until the test settles it.
  std::optional<runtime::Promise<EndReport>> held;
};

// Closes nothing: answers with the report the test set, and keeps each target.
class FakeCloser final : public ConnectionCloser {
 public:
  CloseReport report{.outcome = CloseOutcome::closed};
  mutable std::vector<CloseTarget> targets;

  runtime::Future<CloseReport> close(CloseTarget target) const override {
    targets.push_back(target);
    return runtime::makeReadyFuture(report);
  }
};

// The administrator's helper without polkit: answers what the test set, and keeps each request.
class FakeAdministratorHelper final : public AdministratorHelper {
 public:
  HelperRun result{.failure = HelperFailure::none};
  mutable std::vector<std::vector<std::string>> requests;

  runtime::Future<HelperRun> run(std::vector<std::string> request) const override {
    requests.push_back(std::move(request));
    return runtime::makeReadyFuture(result);
  }
};

class ResultsAreaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    orvane::testing::ensureGuiApplication();
    qunsetenv("ORVANE_LOCALE");
    settings_->texts["locale"] = "en";
    settings_->texts["themeMode"] = "light";
    ASSERT_TRUE(homeDir_.isValid());
    QFile file(homeDir_.filePath("TestHome.qml"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(kHome);
  }

  void TearDown() override {
    scene_.reset();
    // Scans still held open end here, while the container is alive.
    for (auto& scan : heldScans_) {
      if (!scan.isSettled()) scan.resolve(std::string());
    }
    QuickScene::pump(std::chrono::milliseconds(1));
  }

  void mount(QSize size = {1100, 760}) {
    scene_ = std::make_unique<QuickScene>(size);
    orvane::mountOrvaneApp(scene_->engine(), scene_->window(), container_,
                           QUrl::fromLocalFile(homeDir_.filePath("TestHome.qml")), desktop_);
    home_ = scene_->item("testHome");
    ASSERT_NE(home_, nullptr);
  }

  // The next scan answers with these texts as soon as it asks.
  void answerNextScan(const std::vector<Socket>& sockets = kSockets,
                      const std::vector<Process>& processes = kProcesses) {
    source_->answer(netstatText(sockets), tasklistText(processes));
  }
  // The next scan waits for the socket list until the test resolves the returned promise.
  runtime::Promise<std::string>& holdNextScan(const std::vector<Process>& processes = kProcesses) {
    heldScans_.emplace_back();
    source_->netstatAnswers.push_back(heldScans_.back().future());
    source_->tasklistAnswers.push_back(runtime::makeReadyFuture(tasklistText(processes)));
    return heldScans_.back();
  }

  int netstatCalls() const {
    return int(std::count(source_->calls.begin(), source_->calls.end(), "netstat"));
  }

  // The item of this name that is on screen. Views that were taken off the screen linger a
  // little until they are deleted, and the list view is hidden while another view stands in its
  // place; what they hold does not count.
  QQuickItem* item(const char* name) const {
    for (QQuickItem* found : scene_->window().contentItem()->findChildren<QQuickItem*>(name)) {
      if (found->window() && !inHiddenListView(found)) return found;
    }
    return nullptr;
  }
  static bool inHiddenListView(QQuickItem* found) {
    for (QQuickItem* at = found; at; at = at->parentItem()) {
      if (at->objectName() == "listView") return !at->isVisible();
    }
    return false;
  }
  QString text(const char* name) const {
    QQuickItem* found = item(name);
    return found ? found->property("text").toString() : QStringLiteral("<not on screen>");
  }
  bool waitForItem(const char* name) const {
    return QuickScene::waitFor([&] { return item(name) != nullptr; });
  }
  std::shared_ptr<const PortsState> state() { return container_.read(portsProvider); }

  // The row view of the list at `index` (created when it is in view).
  QQuickItem* tile(int index) const {
    QQuickItem* row = nullptr;
    QMetaObject::invokeMethod(item("portList"), "itemAtIndex", Q_RETURN_ARG(QQuickItem*, row),
                              Q_ARG(int, index));
    return row;
  }
  static QString tileText(QQuickItem* row, const char* name) {
    return row->findChild<QObject*>(name)->property("text").toString();
  }

  void click(QQuickItem* target) {
    ASSERT_NE(target, nullptr);
    const QPointF center = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
    QTest::mouseClick(&scene_->window(), Qt::LeftButton, {}, center.toPoint());
  }
  void focusSearchField() {
    scene_->window().requestActivate();
    click(item("searchField"));
    ASSERT_TRUE(item("searchField")->hasActiveFocus());
  }
  void type(const std::string& keys) {
    for (const char key : keys) QTest::keyClick(&scene_->window(), key);
  }

  void takeScreenshots(const char* theme);

  engine::QtEventLoop loop_;
  std::shared_ptr<orvane::testing::FakeSettingsService> settings_ =
      std::make_shared<orvane::testing::FakeSettingsService>();
  std::shared_ptr<FakeCommandOutputSource> source_ = std::make_shared<FakeCommandOutputSource>();
  std::shared_ptr<TestScanSource> scanSource_ = std::make_shared<TestScanSource>(source_);
  std::deque<runtime::Promise<std::string>> heldScans_;  // stays put as it grows
  // No test here ends a real process: Linux's rules, with a PID that is no row's as this one's.
  std::shared_ptr<FakeEnder> ender_ = std::make_shared<FakeEnder>();
  int restarts_ = 0;
  // Nor does any close a real connection or ask polkit for anything.
  std::shared_ptr<FakeCloser> closer_ = std::make_shared<FakeCloser>();
  std::shared_ptr<FakeAdministratorHelper> helper_ = std::make_shared<FakeAdministratorHelper>();
  runtime::ProviderContainer container_{
      {orvane::appSpecProvider.overrideWithValue(orvane::testing::testAppSpec()),
       orvane::settingsServiceProvider.overrideWithValue(settings_),
       portScanSourceProvider.overrideWithValue(std::shared_ptr<const PortScanSource>(scanSource_)),
       processEndingProvider.overrideWithValue(std::make_shared<const ProcessEndingViewModel>(
           ender_, EndRules{.ownPid = 777, .windows = false}, [this] { ++restarts_; }, helper_)),
       connectionClosingProvider.overrideWithValue(
           std::make_shared<const ConnectionClosingViewModel>(
               closer_, [this] { return scanSource_->scan(nullptr); }, helper_)),
       administratorHelperProvider.overrideWithValue(
           std::shared_ptr<const AdministratorHelper>(helper_))}};
  orvane::DesktopBrightness desktop_;
  QTemporaryDir homeDir_;
  std::unique_ptr<QuickScene> scene_;
  QQuickItem* home_ = nullptr;
};

TEST_F(ResultsAreaTest, StartShowsTheLoadingViewRunsExactlyOneScanThenTheList) {
  auto& scan = holdNextScan();
  mount();
  ASSERT_NE(item("loadingView"), nullptr);
  // This build's rows come from Linux, and the text says so.
  EXPECT_EQ(text("loadingText"), "Reading this computer’s open ports…");
  EXPECT_EQ(netstatCalls(), 0) << "the scan starts right after the first build, not inside it";
  for (const char* control : {"countLine", "showAll", "refreshButton", "searchField"}) {
    EXPECT_EQ(item(control), nullptr) << control;
  }

  QuickScene::pump(std::chrono::milliseconds(50));
  EXPECT_EQ(netstatCalls(), 1);
  EXPECT_NE(item("loadingView"), nullptr) << "still loading while the scan runs";

  scan.resolve(netstatText(kSockets));
  ASSERT_TRUE(waitForItem("portList"));
  EXPECT_EQ(item("loadingView"), nullptr);
  EXPECT_EQ(text("countLine"), "4 connections");
  EXPECT_FALSE(item("showAll")->property("checked").toBool());
  EXPECT_EQ(text("searchField"), "");
  EXPECT_EQ(text("showAllLabel"), "All connections");
  EXPECT_EQ(item("refreshButton")->property("toolTipText").toString(), "Refresh");
  EXPECT_EQ(item("searchField")->property("placeholderText").toString(),
            "Search by port, process or PID");

  // The rows in the scan's order, listening rows only.
  ASSERT_TRUE(QuickScene::waitFor([&] { return tile(3) != nullptr; }));
  EXPECT_EQ(item("portList")->property("count").toInt(), 4);
  QQuickItem* first = tile(0);
  EXPECT_EQ(first->property("badge").toString(), ":135");
  EXPECT_EQ(tileText(first, "tileTitle"), "svchost.exe");
  EXPECT_EQ(tileText(first, "tileSubtitle"), "TCP · 0.0.0.0:135 · LISTENING");
  EXPECT_EQ(first->findChild<QObject*>("copyButton")->property("toolTipText").toString(),
            "TCP :135 — svchost.exe (1000)");
  EXPECT_EQ(tileText(tile(2), "tileSubtitle"), "TCP · [::]:1433 · LISTENING");
  EXPECT_EQ(tileText(tile(3), "tileTitle"), "PID 9") << "no task-list entry";
  EXPECT_EQ(tileText(tile(3), "tileSubtitle"), "UDP · 0.0.0.0:5353");

  QuickScene::pump(std::chrono::milliseconds(50));
  EXPECT_EQ(netstatCalls(), 1) << "no other scan starts by itself";
}

TEST_F(ResultsAreaTest, SearchAndSwitchChangeTheCountAndListWhileTheFieldKeepsTextAndFocus) {
  answerNextScan();
  mount();
  ASSERT_TRUE(waitForItem("portList"));
  focusSearchField();
  QPointer<QQuickItem> field = item("searchField");

  type("  SQL ");
  EXPECT_EQ(state()->query(), "  SQL ") << "the whole text as typed";
  EXPECT_EQ(text("countLine"), "1 connection");
  EXPECT_EQ(item("portList")->property("count").toInt(), 1);
  ASSERT_TRUE(QuickScene::waitFor([&] { return tile(0) && !tile(1); }));
  EXPECT_EQ(tileText(tile(0), "tileTitle"), "sqlservr.exe");

  // A search that matches only a connection: nothing listed until the switch is on.
  for (int i = 0; i < 6; ++i) QTest::keyClick(&scene_->window(), Qt::Key_Backspace);
  type("browser");
  EXPECT_EQ(text("countLine"), "0 connections");
  EXPECT_TRUE(item("noMatches")->isVisible());
  EXPECT_EQ(text("noMatches"), "Nothing matches the search");
  EXPECT_FALSE(item("portList")->isVisible());

  click(item("showAll"));
  EXPECT_TRUE(state()->showAll());
  EXPECT_TRUE(item("showAll")->property("checked").toBool());
  EXPECT_EQ(text("countLine"), "1 connection");
  EXPECT_FALSE(item("noMatches")->isVisible());
  // The list lays its rows out for the next frame.
  EXPECT_TRUE(QuickScene::waitFor([&] {
    return tile(0) && tileText(tile(0), "tileSubtitle") ==
                          "TCP · 192.168.1.5:50000 → 203.0.113.9:443 · ESTABLISHED";
  }));

  // The field was neither made anew nor left: typing goes on where it was.
  EXPECT_EQ(item("searchField"), field.data());
  EXPECT_TRUE(field->hasActiveFocus());
  for (int i = 0; i < 7; ++i) QTest::keyClick(&scene_->window(), Qt::Key_Backspace);
  EXPECT_EQ(text("countLine"), "5 connections");
  click(item("showAll"));
  EXPECT_FALSE(state()->showAll());
  EXPECT_EQ(text("countLine"), "4 connections");
  EXPECT_TRUE(field->hasActiveFocus());
  EXPECT_EQ(netstatCalls(), 1) << "searching and switching start no scan";
}

// The search text goes with a reload; the switch, the user's choice, stays.
TEST_F(ResultsAreaTest, RefreshShowsTheLoadingViewAndComesBackWithAnEmptyFieldAndTheSwitchKept) {
  answerNextScan();
  mount();
  ASSERT_TRUE(waitForItem("portList"));
  focusSearchField();
  type("445");
  click(item("showAll"));
  ASSERT_EQ(text("countLine"), "1 connection");

  auto& scan = holdNextScan();
  click(item("refreshButton"));
  EXPECT_NE(item("loadingView"), nullptr);
  for (const char* control : {"countLine", "showAll", "refreshButton", "searchField"}) {
    EXPECT_EQ(item(control), nullptr) << control;
  }
  EXPECT_EQ(state()->query(), "");
  EXPECT_TRUE(state()->showAll());

  scan.resolve(netstatText(kSockets));
  ASSERT_TRUE(waitForItem("portList"));
  EXPECT_EQ(text("searchField"), "");
  EXPECT_TRUE(item("showAll")->property("checked").toBool());
  EXPECT_EQ(text("countLine"), "5 connections");
  EXPECT_EQ(netstatCalls(), 2);
  EXPECT_EQ(settings_->flags["showAll"], true) << "kept for the next start too";
}

TEST_F(ResultsAreaTest, FailureShowsTheLongErrorWrappedUnderTheTitleAndRetries) {
  const std::string error =
      "The command interpreter could not be started: the system cannot find the file specified, "
      "and the listing of sockets and processes that this screen depends on is therefore not "
      "available at the moment; please check that the system folder is intact and try again.";
  source_->netstatAnswers.push_back(
      runtime::makeFailedFuture<std::string>(std::make_exception_ptr(std::runtime_error(error))));
  mount();
  ASSERT_TRUE(waitForItem("message"));

  EXPECT_EQ(text("messageTitle"), "Could not read the port list");
  QQuickItem* subtitle = item("messageSubtitle");
  EXPECT_TRUE(subtitle->isVisible());
  EXPECT_EQ(subtitle->property("text").toString(), QString::fromStdString(error))
      << "shown whole, as stored";
  EXPECT_GT(subtitle->property("lineCount").toInt(), 1) << "wrapped, not cut";
  EXPECT_FALSE(subtitle->property("truncated").toBool());
  EXPECT_LE(subtitle->width(), 460);
  EXPECT_EQ(item("message")->findChild<QObject*>("messageIcon")->property("glyph").toString(),
            "error_outline");
  EXPECT_EQ(text("messageAction"), "Try again");
  for (const char* control :
       {"countLine", "showAll", "liveSwitch", "refreshButton", "searchField"}) {
    EXPECT_TRUE(!item(control) || !item(control)->isVisible()) << control;
  }

  auto& scan = holdNextScan();
  click(item("messageAction"));
  EXPECT_NE(item("loadingView"), nullptr);
  EXPECT_EQ(item("message"), nullptr);
  scan.resolve(netstatText(kSockets));
  ASSERT_TRUE(waitForItem("portList"));
  EXPECT_EQ(netstatCalls(), 2);
}

// The empty scan shows its message and, of the controls, only the All connections and Live
// switches: with Live on, the next scan that finds a socket brings the list, under the switch as
// it was set. Try again scans at once.
TEST_F(ResultsAreaTest, AnEmptyScanShowsItsMessageWithTheSwitchesThatWatchForSockets) {
  answerNextScan({}, {});
  mount();
  ASSERT_TRUE(waitForItem("message"));
  EXPECT_EQ(text("messageTitle"), "No open ports");
  EXPECT_EQ(text("messageSubtitle"), "Nothing is listening right now — unusual, but honest.");
  EXPECT_EQ(item("message")->findChild<QObject*>("messageIcon")->property("glyph").toString(),
            "lan_outline");
  EXPECT_EQ(text("messageAction"), "Try again");
  for (const char* control : {"countLine", "refreshButton", "searchField", "portList"}) {
    EXPECT_EQ(item(control), nullptr) << control;
  }
  ASSERT_NE(item("showAll"), nullptr);
  ASSERT_NE(item("liveSwitch"), nullptr);
  EXPECT_TRUE(item("showAll")->isVisible());
  EXPECT_EQ(text("showAllLabel"), "All connections");
  EXPECT_EQ(text("liveLabel"), "Live");
  EXPECT_FALSE(item("showAll")->property("checked").toBool());
  EXPECT_FALSE(item("liveSwitch")->property("checked").toBool());
  // Named for a screen reader, and on the keyboard's way after the button.
  EXPECT_EQ(QAccessible::queryAccessibleInterface(item("showAll"))->text(QAccessible::Name),
            "All connections");
  scene_->window().requestActivate();
  item("messageAction")->forceActiveFocus(Qt::TabFocusReason);
  QTest::keyClick(&scene_->window(), Qt::Key_Tab);
  EXPECT_TRUE(item("showAll")->hasActiveFocus());
  QTest::keyClick(&scene_->window(), Qt::Key_Space);
  EXPECT_TRUE(state()->showAll());
  EXPECT_TRUE(item("showAll")->property("checked").toBool());
  QTest::keyClick(&scene_->window(), Qt::Key_Tab);
  EXPECT_TRUE(item("liveSwitch")->hasActiveFocus());

  // Live on: stored, and the machine's first connection comes into the list by itself.
  answerNextScan({{"TCP", "192.168.1.5:50000", "ESTABLISHED", 7}}, kProcesses);
  QTest::keyClick(&scene_->window(), Qt::Key_Space);
  EXPECT_EQ(settings_->flags["liveUpdates"], true);
  ASSERT_TRUE(waitForItem("portList"));
  EXPECT_EQ(text("countLine"), "1 connection") << "the connection, under the switch as it was set";
  EXPECT_TRUE(item("showAll")->property("checked").toBool());
  click(item("liveSwitch"));
  EXPECT_EQ(settings_->flags["liveUpdates"], false);

  answerNextScan({}, {});
  click(item("refreshButton"));
  ASSERT_TRUE(waitForItem("message"));
  const int calls = netstatCalls();
  answerNextScan();
  click(item("messageAction"));
  ASSERT_TRUE(waitForItem("portList"));
  EXPECT_EQ(netstatCalls(), calls + 1);
}

TEST_F(ResultsAreaTest, RowsThatAllHideBehindTheSwitchLeaveTheListViewWithNoMatches) {
  answerNextScan(
      {{"TCP", "10.0.0.2:50001", "ESTABLISHED", 7}, {"TCP", "10.0.0.2:50002", "TIME_WAIT", 0}},
      {{"browser.exe", 7}});
  mount();
  ASSERT_TRUE(waitForItem("noMatches"));
  EXPECT_EQ(text("countLine"), "0 connections");
  EXPECT_TRUE(item("noMatches")->isVisible());
  EXPECT_FALSE(item("portList")->isVisible());
  EXPECT_NE(item("searchField"), nullptr);
  EXPECT_NE(item("refreshButton"), nullptr);
  EXPECT_EQ(item("message"), nullptr);
}

TEST_F(ResultsAreaTest, CopyPutsTheRowOnTheClipboardAndConfirmsOnlyWhileTheRowIsOnScreen) {
  answerNextScan();
  mount();
  ASSERT_TRUE(waitForItem("portList"));
  ASSERT_TRUE(QuickScene::waitFor([&] { return tile(1) != nullptr; }));
  QGuiApplication::clipboard()->clear();

  click(tile(1)->findChild<QQuickItem*>("copyButton"));
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "TCP :445 — System (4)");
  ASSERT_TRUE(QuickScene::waitFor([&] { return home_->property("messageCount").toInt() == 1; }));
  EXPECT_EQ(home_->property("lastMessage").toString(), "Copied");
  EXPECT_EQ(item("snackbarHost")->property("text").toString(), "Copied");

  // A change of language does not touch a confirmation already shown; new rows confirm in the
  // new language.
  container_.notifier(orvane::orvaneLocaleProvider).set(orvane::OrvaneLocale::de);
  EXPECT_EQ(item("snackbarHost")->property("text").toString(), "Copied");
  click(tile(0)->findChild<QQuickItem*>("copyButton"));
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "TCP :135 — svchost.exe (1000)");
  ASSERT_TRUE(QuickScene::waitFor([&] { return home_->property("messageCount").toInt() == 2; }));
  EXPECT_EQ(home_->property("lastMessage").toString(), "Kopiert");

  // The list is replaced by a reload before the clipboard has reported: no confirmation. (The
  // press comes as the button's signal, since a synthetic click lets the loop run at once.)
  holdNextScan();
  QMetaObject::invokeMethod(tile(2)->findChild<QQuickItem*>("copyButton"), "clicked");
  container_.notifier(portsProvider).load();
  EXPECT_NE(item("loadingView"), nullptr);
  EXPECT_EQ(item("portList"), nullptr);
  EXPECT_EQ(item("listView"), nullptr);
  QuickScene::pump(std::chrono::milliseconds(50));
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "TCP :1433 — sqlservr.exe (2200)");
  EXPECT_EQ(home_->property("messageCount").toInt(), 2);
}

TEST_F(ResultsAreaTest, ARowScrolledAwayBeforeTheClipboardReportedGetsNoConfirmation) {
  std::vector<Socket> sockets;
  for (int port = 1; port <= 300; ++port) {
    sockets.push_back({"TCP", "0.0.0.0:" + std::to_string(port), "LISTENING", 4});
  }
  answerNextScan(sockets);
  mount();
  ASSERT_TRUE(waitForItem("portList"));
  ASSERT_TRUE(QuickScene::waitFor([&] { return tile(0) != nullptr; }));

  QMetaObject::invokeMethod(tile(0)->findChild<QQuickItem*>("copyButton"), "clicked");
  QMetaObject::invokeMethod(item("portList"), "positionViewAtEnd");
  QMetaObject::invokeMethod(item("portList"), "forceLayout");
  EXPECT_EQ(tile(0), nullptr) << "the first row's view is gone";
  QuickScene::pump(std::chrono::milliseconds(50));
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "TCP :1 — System (4)");
  EXPECT_EQ(home_->property("messageCount").toInt(), 0);

  // A row on screen is confirmed.
  QMetaObject::invokeMethod(tile(299)->findChild<QQuickItem*>("copyButton"), "clicked");
  QuickScene::pump(std::chrono::milliseconds(50));
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "TCP :300 — System (4)");
  EXPECT_EQ(home_->property("messageCount").toInt(), 1);
}

TEST_F(ResultsAreaTest, ALanguageChangeReplacesEveryTextAtOnceAndKeepsTheSearch) {
  answerNextScan();
  mount();
  ASSERT_TRUE(waitForItem("portList"));
  focusSearchField();
  type("svc");
  QPointer<QQuickItem> field = item("searchField");
  ASSERT_EQ(text("countLine"), "1 connection");

  container_.notifier(orvane::orvaneLocaleProvider).set(orvane::OrvaneLocale::de);
  EXPECT_EQ(text("countLine"), "1 Verbindung");
  EXPECT_EQ(text("showAllLabel"), "Alle Verbindungen");
  EXPECT_EQ(item("refreshButton")->property("toolTipText").toString(), "Aktualisieren");
  EXPECT_EQ(item("searchField")->property("placeholderText").toString(),
            "Nach Port, Prozess oder PID suchen");
  EXPECT_EQ(text("noMatches"), "Keine Verbindungen passen zur Suche");
  EXPECT_EQ(item("searchField"), field.data());
  EXPECT_EQ(text("searchField"), "svc");
  EXPECT_EQ(state()->query(), "svc");
  EXPECT_TRUE(field->hasActiveFocus());

  // The other views follow the language too.
  auto& scan = holdNextScan();
  click(item("refreshButton"));
  EXPECT_EQ(text("loadingText"), "Wir lesen die offenen Ports dieses Computers aus…");
  container_.notifier(orvane::orvaneLocaleProvider).set(orvane::OrvaneLocale::ja);
  EXPECT_EQ(text("loadingText"), q(kAppStringsJa.loading));
  scan.reject(std::make_exception_ptr(std::runtime_error("boom")));
  ASSERT_TRUE(waitForItem("message"));
  EXPECT_EQ(text("messageTitle"), q(kAppStringsJa.failedTitle));
  container_.notifier(orvane::orvaneLocaleProvider).set(orvane::OrvaneLocale::ko);
  EXPECT_EQ(text("messageTitle"), q(kAppStringsKo.failedTitle));
  EXPECT_EQ(text("messageAction"), q(kAppStringsKo.retry));
  EXPECT_EQ(text("messageSubtitle"), "boom");
}

// Typing in a list of a hundred thousand rows: each keystroke narrows the count line and the
// list, the field keeps its focus, and erasing the text brings every row back. (How long a
// keystroke takes to reach the screen is a figure of the UI benchmark, not a test.)
TEST_F(ResultsAreaTest, TypingInAHundredThousandRowsNarrowsTheListAndKeepsFocus) {
  std::vector<Socket> sockets;
  std::vector<Process> processes;
  constexpr int kRows = 100'000;
  for (int i = 0; i < kRows; ++i) {
    const std::string address = "10." + std::to_string(i / 65536) + "." +
                                std::to_string(i / 256 % 256) + "." + std::to_string(i % 256);
    sockets.push_back(
        {"TCP", address + ":" + std::to_string(1 + i % 65535), "LISTENING", 1000 + i % 500});
  }
  for (int p = 0; p < 500; ++p)
    processes.push_back({"service" + std::to_string(p) + ".exe", 1000 + p});
  answerNextScan(sockets, processes);
  mount();
  ASSERT_TRUE(
      QuickScene::waitFor([&] { return item("portList") != nullptr; }, std::chrono::seconds(60)));
  EXPECT_EQ(text("countLine"), "100000 connections");
  focusSearchField();

  // A list this long is searched off the loop: the rows follow the keystrokes.
  QQuickWindow& window = scene_->window();
  for (const char key : std::string("service42")) QTest::keyClick(&window, key);
  EXPECT_TRUE(QuickScene::waitFor([&] { return text("countLine") == "2200 connections"; }))
      << "service42.exe and service420 to 429";
  EXPECT_TRUE(item("searchField")->hasActiveFocus());
  EXPECT_EQ(text("searchField"), "service42") << "every keystroke reached the field";
  for (int i = 0; i < 9; ++i) QTest::keyClick(&window, Qt::Key_Backspace);
  EXPECT_TRUE(QuickScene::waitFor([&] { return text("countLine") == "100000 connections"; }));
  EXPECT_TRUE(item("searchField")->hasActiveFocus());
}

// Whatever moves the screen (a scan, typing, the switch, the language, a failure), each
// property of its bridge signals a change of its value, once, and stays silent otherwise.
TEST_F(ResultsAreaTest, EachBridgePropertySignalsWhenAndOnlyWhenItsValueChanges) {
  auto* firstScan = &holdNextScan();
  mount();
  QObject* bridge = scene_->find("resultsAreaBridge");
  ASSERT_NE(bridge, nullptr);
  ASSERT_TRUE(QuickScene::waitFor([&] { return netstatCalls() == 1; }));
  auto& ports = container_.notifier(portsProvider);
  auto& language = container_.notifier(orvane::orvaneLocaleProvider);
  runtime::Promise<std::string>* scan = nullptr;
  // Every text of the language and `more` ("Details…" is the same word in German).
  const auto textsAnd = [](const char* more) {
    return std::set<std::string>{"loadingText",
                                 "showAllText",
                                 "refreshText",
                                 "searchHint",
                                 "noMatchesText",
                                 "copiedText",
                                 "liveText",
                                 "liveHint",
                                 "copyText",
                                 "rowActionsText",
                                 "openFileLocationText",
                                 "endProcessText",
                                 "rowAppearedText",
                                 "rowDepartingText",
                                 "loopbackText",
                                 "showHostNamesText",
                                 "openInBrowserText",
                                 "saveListText",
                                 more};
  };
  const auto withoutLiveText = [](std::set<std::string> names) {
    names.erase("liveText");
    return names;
  };

  orvane::testing::expectNotifySteps(
      *bridge,
      {
          {"the first scan ends with rows",
           [&] { firstScan->resolve(netstatText(kSockets)); },
           {"view", "countLine", "rowCount"}},
          {"a row made current (:445)",
           [&] { QMetaObject::invokeMethod(bridge, "selectRow", Q_ARG(int, 1)); },
           {"currentRow"}},
          {"the same row again",
           [&] { QMetaObject::invokeMethod(bridge, "selectRow", Q_ARG(int, 1)); },
           {}},
          {"typing narrows the rows, the current one among those left out",
           [&] { ports.setQuery("svc"); },
           {"countLine", "rowCount", "currentRow"}},
          {"the same text again", [&] { ports.setQuery("svc"); }, {}},
          {"the switch, while only listening rows match the search",
           [&] { ports.setShowAll(true); },
           {"showAll"}},
          {"another language (where \"Live\" is the same word)",
           [&] { language.set(orvane::OrvaneLocale::de); }, withoutLiveText(textsAnd("countLine"))},
          {"a reload",
           [&] {
             scan = &holdNextScan();
             ports.load();
           },
           {"view", "countLine", "rowCount", "currentRow"}},
          {"the scan fails",
           [&] { scan->reject(std::make_exception_ptr(std::runtime_error("boom"))); },
           {"view", "message"}},
          {"retry",
           [&] {
             scan = &holdNextScan();
             ports.load();
           },
           {"view", "message"}},
          {"the scan finds nothing", [&] { scan->resolve(netstatText({})); }, {"view", "message"}},
          {"the same language again", [&] { language.set(orvane::OrvaneLocale::de); }, {}},
          {"back to English", [&] { language.set(orvane::OrvaneLocale::en); },
           withoutLiveText(textsAnd("message"))},
      });
}

// Live mode from its switch: stored at once, a scan right away and then one a second; the list
// follows row by row under the same search and switch, new rows tinted, gone rows greyed out
// until they leave; a failed update keeps the list and says so quietly.
TEST_F(ResultsAreaTest, LiveModeFollowsTheMachineRowByRowUnderTheSameSearch) {
  answerNextScan();
  mount();
  ASSERT_TRUE(waitForItem("portList"));
  EXPECT_EQ(text("liveLabel"), "Live");
  EXPECT_FALSE(item("liveSwitch")->property("checked").toBool());
  focusSearchField();
  type("4");  // the ports 445 and 1433, and with the switch the connection to port 443
  click(item("showAll"));
  const int before = item("portList")->property("count").toInt();
  QPointer<QQuickItem> field = item("searchField");

  // The machine gains a listener on 8443 and loses the one on 445.
  std::vector<Socket> next = kSockets;
  next.erase(next.begin() + 1);
  next.push_back({"TCP", "0.0.0.0:8443", "LISTENING", 2200});
  answerNextScan(next);
  click(item("liveSwitch"));
  EXPECT_EQ(settings_->flags["liveUpdates"], true);
  ASSERT_TRUE(QuickScene::waitFor([&] { return netstatCalls() == 2; })) << "a scan at once";
  ASSERT_TRUE(QuickScene::waitFor(
      [&] { return item("portList")->property("count").toInt() == before + 1; }));
  EXPECT_EQ(state()->query(), "4");
  EXPECT_TRUE(state()->showAll());
  EXPECT_EQ(text("searchField"), "4");
  EXPECT_EQ(item("searchField"), field.data());
  // Rows by port, the gone one still there in grey, the new one tinted.
  const auto markOf = [&](const QString& badge) {
    for (int i = 0; i < item("portList")->property("count").toInt(); ++i) {
      QQuickItem* row = tile(i);
      if (row && row->property("badge").toString() == badge) {
        return row->property("mark").toString();
      }
    }
    return QStringLiteral("<not shown>");
  };
  ASSERT_TRUE(QuickScene::waitFor([&] { return markOf(":8443") == "appeared"; }));
  EXPECT_EQ(markOf(":445"), "departing");
  EXPECT_EQ(markOf(":1433"), "");

  // Two seconds on, the gone row has left and the tint is over; the scans went on meanwhile.
  for (int i = 0; i < 4; ++i) answerNextScan(next);
  ASSERT_TRUE(QuickScene::waitFor([&] { return markOf(":445") == "<not shown>"; },
                                  std::chrono::seconds(4)));
  EXPECT_EQ(markOf(":8443"), "");
  EXPECT_GE(netstatCalls(), 3);

  // A failed update keeps the list and says why.
  source_->netstatAnswers.clear();
  source_->tasklistAnswers.clear();
  source_->netstatAnswers.push_back(runtime::makeFailedFuture<std::string>(
      std::make_exception_ptr(std::runtime_error("Cannot read the socket tables"))));
  ASSERT_TRUE(QuickScene::waitFor([&] { return item("liveNotice")->isVisible(); },
                                  std::chrono::seconds(3)));
  EXPECT_EQ(text("liveNotice"), "Live update failed: \u2068Cannot read the socket tables\u2069");
  EXPECT_EQ(markOf(":8443"), "");
  answerNextScan(next);
  for (int i = 0; i < 4; ++i) answerNextScan(next);
  ASSERT_TRUE(QuickScene::waitFor([&] { return !item("liveNotice")->isVisible(); },
                                  std::chrono::seconds(3)));

  // Off again: stored, and no more scans.
  click(item("liveSwitch"));
  EXPECT_EQ(settings_->flags["liveUpdates"], false);
  const int calls = netstatCalls();
  QuickScene::pump(std::chrono::milliseconds(1500));
  EXPECT_EQ(netstatCalls(), calls);
}

// The keyboard over the list: the current row, its keys, copying and its actions menu.
class ResultsKeyboardTest : public ResultsAreaTest {
 protected:
  void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(&scene_->window(), key, modifiers);
  }
  int currentRow() { return bridge() ? bridge()->property("currentRow").toInt() : -2; }
  QObject* bridge() {
    return scene_->window().contentItem()->findChild<QObject*>("resultsAreaBridge");
  }
  QQuickItem* focused() { return scene_->window().activeFocusItem(); }
  // The badge of the row view that has the keyboard, or "" when no row has it.
  QString focusedBadge() {
    QQuickItem* at = focused();
    return at && at->objectName().isEmpty() && at->property("badge").isValid()
               ? at->property("badge").toString()
               : QString();
  }
  bool ringShown(int index) {
    QQuickItem* row = tile(index);
    return row && row->findChild<QQuickItem*>("focusRing")->isVisible();
  }
};

TEST_F(ResultsKeyboardTest, KeysMoveTheCurrentRowWhichHoldsTheFocusAndItsRing) {
  std::vector<Socket> sockets;
  for (int port = 1; port <= 60; ++port) {
    sockets.push_back({"TCP", "0.0.0.0:" + std::to_string(port), "LISTENING", 4});
  }
  answerNextScan(sockets);
  mount();
  ASSERT_TRUE(waitForItem("portList"));
  focusSearchField();
  EXPECT_EQ(currentRow(), -1) << "no current row before the user chooses one";

  // Down in the search field: the list's first row, with the keyboard and the ring.
  key(Qt::Key_Down);
  EXPECT_EQ(currentRow(), 0);
  EXPECT_TRUE(item("portList")->hasActiveFocus());
  EXPECT_EQ(focusedBadge(), ":1") << "the row view holds the focus, for a screen reader";
  EXPECT_TRUE(ringShown(0));

  const int page = int(item("portList")->height() / tile(0)->height());
  const struct {
    Qt::Key key;
    int expected;
  } moves[] = {
      {Qt::Key_Down, 1},      {Qt::Key_Down, 2},        {Qt::Key_Up, 1},
      {Qt::Key_End, 59},      {Qt::Key_Down, 59},       {Qt::Key_Home, 0},
      {Qt::Key_Up, 0},        {Qt::Key_PageDown, page}, {Qt::Key_PageDown, 2 * page},
      {Qt::Key_PageUp, page}, {Qt::Key_End, 59},
  };
  for (const auto& move : moves) {
    key(move.key);
    EXPECT_EQ(currentRow(), move.expected) << "key " << move.key;
    // The list follows: the current row is on screen and has the keyboard.
    ASSERT_NE(tile(move.expected), nullptr) << "key " << move.key;
    const QQuickItem* list = item("portList");
    const QRectF shown = tile(move.expected)
                             ->mapRectToItem(list, QRectF(0, 0, tile(move.expected)->width(),
                                                          tile(move.expected)->height()));
    EXPECT_GE(shown.top(), -0.5) << "key " << move.key;
    EXPECT_LE(shown.bottom(), list->height() + 0.5) << "key " << move.key;
    EXPECT_EQ(focusedBadge(), QString(":%1").arg(move.expected + 1)) << "key " << move.key;
  }
  for (int other = 50; other < 59; ++other) {
    if (tile(other)) {
      EXPECT_FALSE(ringShown(other)) << other;
    }
  }

  // A click makes a row current; the ring shows only while the list has the keyboard.
  key(Qt::Key_Home);
  click(tile(3));
  EXPECT_EQ(currentRow(), 3);
  EXPECT_TRUE(ringShown(3));
  EXPECT_FALSE(ringShown(0));
  click(item("searchField"));
  EXPECT_FALSE(ringShown(3));
  EXPECT_TRUE(tile(3)->findChild<QQuickItem*>("currentLayer")->isVisible());
}

TEST_F(ResultsKeyboardTest, CtrlCAndTheActionsMenuCopyTheCurrentRowWithTheConfirmation) {
  answerNextScan();
  mount();
  ASSERT_TRUE(waitForItem("portList"));
  focusSearchField();
  key(Qt::Key_Down);
  key(Qt::Key_Down);
  QGuiApplication::clipboard()->clear();
  key(Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "TCP :445 — System (4)");
  ASSERT_TRUE(QuickScene::waitFor([&] { return home_->property("messageCount").toInt() == 1; }));
  EXPECT_EQ(home_->property("lastMessage").toString(), "Copied");

  // Enter, the Menu key and Shift+F10 open the row's actions, on "Copy"; Escape closes them and
  // Enter copies; either way the keyboard is back on the row.
  QObject* menu = scene_->window().contentItem()->findChild<QObject*>("rowActions");
  ASSERT_NE(menu, nullptr);
  const struct {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    Qt::Key then;
  } openings[] = {{Qt::Key_Return, Qt::NoModifier, Qt::Key_Escape},
                  {Qt::Key_Menu, Qt::NoModifier, Qt::Key_Return},
                  {Qt::Key_F10, Qt::ShiftModifier, Qt::Key_Enter}};
  int confirmations = 1;
  for (const auto& opening : openings) {
    QGuiApplication::clipboard()->clear();
    key(opening.key, opening.modifiers);
    ASSERT_TRUE(QuickScene::waitFor([&] { return menu->property("opened").toBool(); }))
        << "key " << opening.key;
    EXPECT_EQ(menu->property("title").toString(), "Row actions");
    QQuickItem* entry = focused();
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->objectName(), "rowActionCopy");
    EXPECT_EQ(entry->property("text").toString(), "Copy");
    key(opening.then);
    ASSERT_TRUE(QuickScene::waitFor([&] { return !menu->property("visible").toBool(); }))
        << "key " << opening.key;
    EXPECT_EQ(focusedBadge(), ":445") << "key " << opening.key;
    if (opening.then == Qt::Key_Escape) {
      EXPECT_EQ(QGuiApplication::clipboard()->text(), "");
    } else {
      EXPECT_EQ(QGuiApplication::clipboard()->text(), "TCP :445 — System (4)");
      ++confirmations;
      ASSERT_TRUE(QuickScene::waitFor(
          [&] { return home_->property("messageCount").toInt() == confirmations; }));
    }
  }
}

// A right click opens a row's actions at the pointer, as desktop menus open, wherever in the row
// it is; the keys open them under the row's start. The clicked row becomes current.
TEST_F(ResultsKeyboardTest, ARightClickOpensTheRowsActionsAtThePointer) {
  answerNextScan();
  mount();
  ASSERT_TRUE(waitForItem("portList"));
  QObject* menu = scene_->window().contentItem()->findChild<QObject*>("rowActions");
  ASSERT_NE(menu, nullptr);
  const auto menuTopLeft = [&] {
    QQuickItem* surface = menu->property("background").value<QQuickItem*>();
    return surface->mapToScene(QPointF(0, 0));
  };
  for (const QPointF inRow : {QPointF(500, 20), QPointF(120, 50), QPointF(900, 36)}) {
    QQuickItem* row = tile(2);
    ASSERT_NE(row, nullptr);
    const QPoint at = row->mapToScene(inRow).toPoint();
    QTest::mouseClick(&scene_->window(), Qt::RightButton, {}, at);
    ASSERT_TRUE(QuickScene::waitFor([&] { return menu->property("opened").toBool(); }));
    EXPECT_EQ(currentRow(), 2);
    const QPointF opened = menuTopLeft();
    EXPECT_NEAR(opened.x(), at.x(), 1) << inRow.x();
    EXPECT_NEAR(opened.y(), at.y(), 1) << inRow.y();
    key(Qt::Key_Escape);
    ASSERT_TRUE(QuickScene::waitFor([&] { return !menu->property("visible").toBool(); }));
  }
  // From the keyboard: under the start of the current row.
  key(Qt::Key_Return);
  ASSERT_TRUE(QuickScene::waitFor([&] { return menu->property("opened").toBool(); }));
  QQuickItem* row = tile(2);
  EXPECT_NEAR(menuTopLeft().x(), row->mapToScene(QPointF(16, 0)).x(), 1);
  EXPECT_NEAR(menuTopLeft().y(), row->mapToScene(QPointF(0, row->height())).y(), 1);
  key(Qt::Key_Escape);
}

TEST_F(ResultsKeyboardTest, SearchKeysAndRefreshKeepTheKeyboardWhereItWas) {
  answerNextScan();
  mount();
  ASSERT_TRUE(waitForItem("portList"));
  scene_->window().requestActivate();
  QPointer<QQuickItem> field = item("searchField");

  // Ctrl+F: the field with its text selected, so that typing replaces it.
  key(Qt::Key_F, Qt::ControlModifier);
  EXPECT_TRUE(field->hasActiveFocus());
  type("445");
  key(Qt::Key_Down);
  EXPECT_TRUE(item("portList")->hasActiveFocus());
  key(Qt::Key_F, Qt::ControlModifier);
  EXPECT_TRUE(field->hasActiveFocus());
  EXPECT_EQ(field->property("selectedText").toString(), "445");
  type("1433");
  EXPECT_EQ(text("searchField"), "1433");

  // Escape clears the field; a second Escape leaves it for the list, on its current row.
  key(Qt::Key_Escape);
  EXPECT_EQ(text("searchField"), "");
  EXPECT_EQ(state()->query(), "");
  EXPECT_TRUE(field->hasActiveFocus());
  key(Qt::Key_Escape);
  EXPECT_TRUE(item("portList")->hasActiveFocus());
  // The list makes the row views of the rows that came back for its next frame.
  EXPECT_TRUE(QuickScene::waitFor([&] { return focusedBadge() == ":445"; }))
      << "the row chosen before, back in the whole list";

  // F5 and Ctrl+R scan again; the new list gets the keyboard back, on the same row.
  for (const auto& [refreshKey, modifiers] :
       {std::pair{Qt::Key_F5, Qt::KeyboardModifiers()},
        std::pair{Qt::Key_R, Qt::KeyboardModifiers(Qt::ControlModifier)}}) {
    const int calls = netstatCalls();
    answerNextScan();
    key(refreshKey, modifiers);
    ASSERT_TRUE(QuickScene::waitFor([&] { return netstatCalls() == calls + 1; }));
    ASSERT_TRUE(waitForItem("portList"));
    ASSERT_TRUE(QuickScene::waitFor([&] { return focusedBadge() == ":445"; }))
        << "key " << refreshKey;
  }
  // From the search field, a refresh leaves the keyboard in the new field.
  key(Qt::Key_F, Qt::ControlModifier);
  answerNextScan();
  key(Qt::Key_F5);
  ASSERT_TRUE(QuickScene::waitFor([&] { return netstatCalls() == 4; }));
  ASSERT_TRUE(waitForItem("portList"));
  ASSERT_TRUE(QuickScene::waitFor([&] { return item("searchField")->hasActiveFocus(); }));
}

// Tab goes from the search field through the filter menu, the cards-or-table choice, the
// switches, the refresh button and the list, and on out of the list; Shift+Tab comes back the
// same way.
TEST_F(ResultsKeyboardTest, TabGoesThroughTheControlsInReadingOrder) {
  answerNextScan();
  mount();
  ASSERT_TRUE(waitForItem("portList"));
  focusSearchField();
  const std::vector<std::string> order = {"searchField", "filterButton",  "layoutChoice", "showAll",
                                          "liveSwitch",  "refreshButton", "portList"};
  const auto focusedName = [&]() -> std::string {
    for (QQuickItem* at = focused(); at; at = at->parentItem()) {
      const std::string name = at->objectName().toStdString();
      if (std::find(order.begin(), order.end(), name) != order.end()) return name;
    }
    return "<outside>";
  };
  for (std::size_t i = 1; i < order.size(); ++i) {
    key(Qt::Key_Tab);
    EXPECT_EQ(focusedName(), order[i]);
  }
  EXPECT_EQ(currentRow(), 0) << "entering the list makes its top row current";
  key(Qt::Key_Tab);
  EXPECT_NE(focusedName(), "portList") << "Tab leaves the list";
  key(Qt::Key_Backtab);
  EXPECT_EQ(focusedName(), "portList");
  for (std::size_t i = order.size() - 1; i-- > 0;) {
    key(Qt::Key_Backtab);
    EXPECT_EQ(focusedName(), order[i]);
  }
}

// The current row stays on its row through a live update and a search, by identity.
TEST_F(ResultsKeyboardTest, TheCurrentRowSurvivesLiveUpdatesAndTheSearch) {
  answerNextScan();
  mount();
  ASSERT_TRUE(waitForItem("portList"));
  ASSERT_TRUE(QuickScene::waitFor([&] { return tile(2) != nullptr; }));
  click(tile(2));  // :1433
  ASSERT_EQ(currentRow(), 2);

  focusSearchField();
  type("14");
  EXPECT_EQ(currentRow(), 0);
  EXPECT_EQ(tile(0)->property("badge").toString(), ":1433");
  for (int i = 0; i < 2; ++i) key(Qt::Key_Backspace);
  EXPECT_EQ(currentRow(), 2);

  // A listener on port 2 goes in above it: it moves down with its row.
  std::vector<Socket> next = kSockets;
  next.push_back({"TCP", "0.0.0.0:2", "LISTENING", 4});
  answerNextScan(next);
  for (int i = 0; i < 4; ++i) answerNextScan(next);
  click(item("liveSwitch"));
  ASSERT_TRUE(QuickScene::waitFor([&] { return currentRow() == 3; }));
  // The row views follow on the list's next layout.
  QMetaObject::invokeMethod(item("portList"), "forceLayout");
  ASSERT_TRUE(QuickScene::waitFor([&] { return tile(3) && tile(0); }));
  EXPECT_EQ(tile(3)->property("badge").toString(), ":1433");
  EXPECT_TRUE(tile(3)->property("current").toBool());
  EXPECT_FALSE(tile(2)->property("current").toBool());
  // The new row says so after its line, while it is tinted.
  ASSERT_EQ(tile(0)->property("mark").toString(), "appeared");
  EXPECT_EQ(QAccessible::queryAccessibleInterface(tile(0))->text(QAccessible::Name),
            "TCP :2 — System (4), new");
  click(item("liveSwitch"));
}

// Rows whose processes are known in detail, for the owner's glance line and the details view.
// Listed: :80 nginx (a daemon in its unit), :135 svchost.exe (a service host), :22 a socket of
// another user, :3389 a protected process, :8000 a program whose path is all there is; hidden
// behind the switch: a connection of nginx and a socket no process holds.
const std::chrono::system_clock::time_point kNginxStarted =
    std::chrono::sys_days{std::chrono::December / 16 / 2026} + std::chrono::hours(22) +
    std::chrono::minutes(45) + std::chrono::seconds(31);

std::vector<PortRow> ownerRows() {
  const auto nginx = std::make_shared<const ProcessDetails>(ProcessDetails{
      .path = "/usr/sbin/nginx",
      .commandLine = "nginx: master process /usr/sbin/nginx -g daemon on; master_process on;",
      .user = "root",
      .startTime = kNginxStarted,
      .parentPid = 1,
      .services = {"nginx.service"}});
  const auto svchost = std::make_shared<const ProcessDetails>(
      ProcessDetails{.path = "C:\\Windows\\System32\\svchost.exe",
                     .description = "Host Process for Windows Services",
                     .services = {"RpcEptMapper", "RpcSs"}});
  const auto otherUser = std::make_shared<const ProcessDetails>(
      ProcessDetails{.pathGap = PathGap::notVisible, .user = "root"});
  const auto termService = std::make_shared<const ProcessDetails>(
      ProcessDetails{.pathGap = PathGap::needsAdministrator});
  const auto python = std::make_shared<const ProcessDetails>(
      ProcessDetails{.path = "/home/alice/My Projects/shop;api/.venv/bin/python3.11",
                     .user = "alice",
                     .services = {"session-2.scope"}});
  const auto name = [](const char* text) { return std::make_shared<const std::string>(text); };
  const auto listening = [](const char* local, std::int64_t port, std::int64_t pid,
                            std::shared_ptr<const std::string> process,
                            std::shared_ptr<const ProcessDetails> details,
                            OwnerStatus status = OwnerStatus::known) {
    return PortRow("TCP", local, port, pid, std::string("LISTENING"), std::move(process),
                   "0.0.0.0:0", std::move(details), status);
  };
  return {
      listening("0.0.0.0:80", 80, 812, name("nginx"), nginx),
      listening("0.0.0.0:135", 135, 1012, name("svchost.exe"), svchost),
      listening("0.0.0.0:22", 22, 0, nullptr, otherUser, OwnerStatus::notVisible),
      listening("0.0.0.0:443", 443, 812, name("nginx"), nginx),
      listening("0.0.0.0:3389", 3389, 1180, name("TermService.exe"), termService),
      listening("127.0.0.1:8000", 8000, 5120, name("python3"), python),
      PortRow("TCP", "10.0.0.5:443", 443, 812, std::string("ESTABLISHED"), name("nginx"),
              "203.0.113.7:51000", nginx)
          .withTraffic({.bytesSent = 1'258'291, .bytesReceived = 348'160, .gap = TrafficGap::none}),
      PortRow("TCP", "127.0.0.1:41000", 41000, 0, std::string("TIME_WAIT"), nullptr, "127.0.0.1:80",
              nullptr, OwnerStatus::noProcess),
  };
}

// A process named to deceive: markup that Qt would draw as rich text, a line break that forges a
// row, a right-to-left override that turns "gpj.exe" into "exe.jpg", and a path that is not
// UTF-8; its command line is far longer than the details view shows.
const std::string kHostileName = "<span>ss&#104;d</span>\nrlo\u202egpj.exe";
const QString kHostileShown = "<span>ss&#104;d</span>\\nrlo\\u202egpj.exe";
const std::string kHostilePath = "/tmp/<h1>caf\xe9</h1>/rlo\u202egpj.exe";
const std::string kHostileCommandLine = "srv --line\n" + std::string(300'000, 'a');

PortRow hostileRow() {
  return PortRow("TCP", "0.0.0.0:7000", 7000, 6600, std::string("LISTENING"),
                 std::make_shared<const std::string>(kHostileName), "0.0.0.0:0",
                 std::make_shared<const ProcessDetails>(ProcessDetails{
                     .path = kHostilePath, .commandLine = kHostileCommandLine, .user = "eve"}));
}

// Every text item on screen (the list, its dialogs and the snack bar) that is not plain text.
QStringList richTextItems(QQuickWindow& window) {
  QStringList found;
  std::vector<QQuickItem*> pending = {window.contentItem()};
  while (!pending.empty()) {
    QQuickItem* at = pending.back();
    pending.pop_back();
    if ((at->inherits("QQuickText") || at->inherits("QQuickTextEdit")) &&
        at->property("textFormat").toInt() != 0) {  // Text.PlainText, TextEdit.PlainText
      found.append(at->objectName() + ": " + at->property("text").toString());
    }
    for (QQuickItem* child : at->childItems()) pending.push_back(child);
  }
  return found;
}

// The details view: opened from the keyboard, read, copied from, closed with Escape.
class ResultsDetailsTest : public ResultsKeyboardTest {
 protected:
  void SetUp() override {
    ResultsKeyboardTest::SetUp();
    // Start times in UTC, so that the text is the same on every machine.
    previousZone_ = qgetenv("TZ");
    hadZone_ = qEnvironmentVariableIsSet("TZ");
    qputenv("TZ", "UTC");
    tzset();
    scanSource_->rows = ownerRows();
  }
  void TearDown() override {
    ResultsKeyboardTest::TearDown();
    if (hadZone_) {
      qputenv("TZ", previousZone_);
    } else {
      qunsetenv("TZ");
    }
    tzset();
  }

  QObject* dialog(const char* dialogName = "detailsDialog") {
    return scene_->window().contentItem()->findChild<QObject*>(dialogName);
  }
  bool dialogOpen(const char* dialogName = "detailsDialog") {
    QObject* found = dialog(dialogName);
    return found && found->property("opened").toBool();
  }
  // The dialog's own item, which a screen reader sees as the dialog.
  QQuickItem* dialogItem(const char* dialogName = "detailsDialog") {
    return dialog(dialogName)->property("background").value<QQuickItem*>()->parentItem();
  }
  static QString nameOf(QObject* object) {
    QAccessibleInterface* found = object ? QAccessible::queryAccessibleInterface(object) : nullptr;
    return found ? found->text(QAccessible::Name) : QStringLiteral("<none>");
  }
  // The shown items of this name in the dialog, from top to bottom (through the visual tree,
  // where the repeaters' items are).
  std::vector<QQuickItem*> shown(const char* name, const char* dialogName = "detailsDialog") {
    std::vector<QQuickItem*> found;
    std::vector<QQuickItem*> pending = {dialogItem(dialogName)};
    while (!pending.empty()) {
      QQuickItem* at = pending.back();
      pending.pop_back();
      if (!at->isVisible()) continue;
      if (at->objectName() == name) found.push_back(at);
      for (QQuickItem* child : at->childItems()) pending.push_back(child);
    }
    std::sort(found.begin(), found.end(), [](QQuickItem* a, QQuickItem* b) {
      return a->mapToScene({0, 0}).y() < b->mapToScene({0, 0}).y();
    });
    return found;
  }
  // The label and value of each field the view shows.
  std::vector<std::pair<QString, QString>> fields() {
    const std::vector<QQuickItem*> labels = shown("detailLabel");
    const std::vector<QQuickItem*> values = shown("detailValue");
    std::vector<std::pair<QString, QString>> found;
    for (std::size_t i = 0; i < std::min(labels.size(), values.size()); ++i) {
      found.emplace_back(labels[i]->property("text").toString(),
                         withoutBreakMarks(values[i]->property("text").toString()));
    }
    return found;
  }
  // Opens the current row's actions with the Menu key and chooses Details… from the keyboard.
  void openDetailsFromTheKeyboard() {
    QObject* menu = scene_->window().contentItem()->findChild<QObject*>("rowActions");
    key(Qt::Key_Menu);
    ASSERT_TRUE(QuickScene::waitFor([&] { return menu->property("opened").toBool(); }));
    ASSERT_EQ(focused()->objectName(), "rowActionCopy");
    key(Qt::Key_Down);
    ASSERT_EQ(focused()->objectName(), "rowActionDetails");
    EXPECT_EQ(focused()->property("text").toString(), "Details\u2026");
    key(Qt::Key_Return);
    ASSERT_TRUE(QuickScene::waitFor([&] { return dialogOpen(); }));
  }

  void takeDetailsScreenshot(const char* theme);

  QByteArray previousZone_;
  bool hadZone_ = false;
};

TEST_F(ResultsDetailsTest, RowsSayWhoTheirOwnerIsAtAGlance) {
  mount();
  ASSERT_TRUE(waitForItem("portList"));
  ASSERT_TRUE(QuickScene::waitFor([&] { return tile(4) != nullptr; }));
  EXPECT_EQ(text("countLine"), "6 connections");
  struct Expected {
    const char* badge;
    QString title;
    QString glance;
    QString spoken;
  };
  const Expected rows[] = {
      {":80", "nginx", "nginx.service", "TCP :80 — nginx (812), nginx.service"},
      {":135", "svchost.exe", "RpcEptMapper, RpcSs",
       "TCP :135 — svchost.exe (1012), RpcEptMapper, RpcSs"},
      {":22", "Process not visible to you", "Socket opened by \u2068root\u2069",
       "TCP :22 — Process not visible to you, Socket opened by \u2068root\u2069"},
      {":443", "nginx", "nginx.service", "TCP :443 — nginx (812), nginx.service"},
      {":3389", "TermService.exe", "", "TCP :3389 — TermService.exe (1180)"},
      {":8000", "python3", "/home/alice/My Projects/shop;api/.venv/bin/python3.11",
       "TCP :8000 — python3 (5120), /home/alice/My Projects/shop;api/.venv/bin/python3.11"},
  };
  for (int i = 0; i < 6; ++i) {
    QQuickItem* row = tile(i);
    ASSERT_NE(row, nullptr) << i;
    EXPECT_EQ(row->property("badge").toString(), rows[i].badge);
    EXPECT_EQ(tileText(row, "tileTitle"), rows[i].title) << rows[i].badge;
    auto* glance = row->findChild<QQuickItem*>("tileGlance");
    EXPECT_EQ(glance->property("text").toString(), rows[i].glance) << rows[i].badge;
    EXPECT_EQ(glance->isVisible(), !rows[i].glance.isEmpty()) << rows[i].badge;
    EXPECT_EQ(nameOf(row), rows[i].spoken) << rows[i].badge;
    EXPECT_FALSE(nameOf(row).contains("PID 0")) << rows[i].badge;
  }
  // A path is cut in its middle, where it says least; other glances at their end.
  EXPECT_EQ(tile(5)->findChild<QQuickItem*>("tileGlance")->property("elide").toInt(),
            int(Qt::ElideMiddle));
  EXPECT_EQ(tile(1)->findChild<QQuickItem*>("tileGlance")->property("elide").toInt(),
            int(Qt::ElideRight));

  // Search also finds the owner's services, user and path.
  for (const auto& [query, count] :
       {std::pair{"rpcss", "1 connection"}, std::pair{"root", "3 connections"},
        std::pair{"shop;api", "1 connection"}}) {
    focusSearchField();
    key(Qt::Key_A, Qt::ControlModifier);
    type(query);
    EXPECT_EQ(text("countLine"), count) << query;
  }

  // The owner's line follows the interface language.
  container_.notifier(orvane::orvaneLocaleProvider).set(orvane::OrvaneLocale::de);
  focusSearchField();
  key(Qt::Key_A, Qt::ControlModifier);
  key(Qt::Key_Backspace);
  ASSERT_TRUE(QuickScene::waitFor([&] { return tile(2) != nullptr; }));
  EXPECT_EQ(tileText(tile(2), "tileTitle"), "Prozess f\u00fcr Sie nicht sichtbar");
  EXPECT_EQ(tile(2)->findChild<QQuickItem*>("tileGlance")->property("text").toString(),
            "Socket ge\u00f6ffnet von \u2068root\u2069");
}

TEST_F(ResultsDetailsTest, TheDetailsViewOpensFromTheKeyboardAndEscapeClosesIt) {
  mount();
  ASSERT_TRUE(waitForItem("portList"));
  focusSearchField();
  key(Qt::Key_Down);
  ASSERT_EQ(focusedBadge(), ":80");
  openDetailsFromTheKeyboard();

  EXPECT_EQ(dialog()->property("title").toString(), "Process details");
  EXPECT_EQ(QAccessible::queryAccessibleInterface(dialogItem())->role(), QAccessible::Dialog);
  using Field = std::pair<QString, QString>;
  EXPECT_EQ(fields(),
            (std::vector<Field>{
                {"Name", "nginx"},
                {"PID", "812"},
                {"Path", "/usr/sbin/nginx"},
                {"Command line",
                 "nginx: master process /usr/sbin/nginx -g daemon on; master_process on;"},
                {"User", "root"},
                {"Started", "12/16/2026, 10:45:31 PM"},
                {"Parent PID", "1"},
                {"systemd unit", "nginx.service"},
                // (A text view reads its no-break spaces back as spaces.)
                {"Traffic", "Sent 1.2 MB \u00B7 Received 340 KB"},
            }));
  // Every socket of the process in the scan, also the connection the list hides.
  QStringList ports;
  for (QQuickItem* at : shown("detailsPort")) ports.append(at->property("text").toString());
  EXPECT_EQ(ports, (QStringList{"TCP · 0.0.0.0:80 · LISTENING", "TCP · 0.0.0.0:443 · LISTENING",
                                "TCP · 10.0.0.5:443 → 203.0.113.7:51000 · ESTABLISHED"}));

  // The keyboard starts on the first copy button and goes through the buttons in reading order,
  // and round again.
  const QStringList order = {"Copy name",         "Copy PID",           "Copy path",
                             "Copy command line", "Copy user",          "Copy start time",
                             "Copy parent PID",   "Copy systemd unit",  "Copy traffic",
                             "Copy ports",        "Open file location", "Close"};
  for (const QString& expected : order) {
    EXPECT_EQ(nameOf(focused()), expected);
    key(Qt::Key_Tab);
  }
  EXPECT_EQ(nameOf(focused()), "Copy name") << "Tab stays in the view";
  key(Qt::Key_Backtab);
  EXPECT_EQ(nameOf(focused()), "Close");

  // Space on a copy button copies its value.
  for (int i = 0; i < 3; ++i) key(Qt::Key_Tab);
  ASSERT_EQ(nameOf(focused()), "Copy path");
  QGuiApplication::clipboard()->clear();
  key(Qt::Key_Space);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "/usr/sbin/nginx");
  while (nameOf(focused()) != "Copy ports") key(Qt::Key_Tab);
  key(Qt::Key_Space);
  EXPECT_EQ(QGuiApplication::clipboard()->text(),
            "TCP · 0.0.0.0:80 · LISTENING\nTCP · 0.0.0.0:443 · LISTENING\n"
            "TCP · 10.0.0.5:443 → 203.0.113.7:51000 · ESTABLISHED");

  // Escape closes it; the keyboard is back on the row.
  key(Qt::Key_Escape);
  ASSERT_TRUE(QuickScene::waitFor([&] { return !dialog()->property("visible").toBool(); }));
  EXPECT_TRUE(item("portList")->hasActiveFocus());
  EXPECT_EQ(focusedBadge(), ":80");
  EXPECT_EQ(currentRow(), 0);

  // A socket of another user: no file location to show, only its user to copy; the view follows
  // the interface language while it is open.
  key(Qt::Key_Down);
  key(Qt::Key_Down);
  ASSERT_EQ(focusedBadge(), ":22");
  QObject* menu = scene_->window().contentItem()->findChild<QObject*>("rowActions");
  openDetailsFromTheKeyboard();
  EXPECT_FALSE(menu->findChild<QQuickItem*>("rowActionOpenFileLocation")->isVisible());
  const QString hidden = "not visible to you";
  EXPECT_EQ(fields(), (std::vector<Field>{{"Name", hidden},
                                          {"PID", hidden},
                                          {"Path", hidden},
                                          {"Command line", hidden},
                                          {"Socket opened by", "root"},
                                          {"Started", hidden},
                                          {"Parent PID", hidden}}));
  EXPECT_EQ(nameOf(focused()), "Copy socket user") << "the first value there is to copy";
  auto* sheet = qobject_cast<QQuickItem*>(dialog()->property("contentItem").value<QObject*>());
  EXPECT_FALSE(sheet->findChild<QQuickItem*>("detailsOpenFileLocation")->isVisible());
  container_.notifier(orvane::orvaneLocaleProvider).set(orvane::OrvaneLocale::de);
  ASSERT_TRUE(QuickScene::waitFor(
      [&] { return dialog()->property("title").toString() == "Prozessdetails"; }));
  // The fields' views are made anew for the new texts.
  EXPECT_TRUE(QuickScene::waitFor([&] {
    const auto now = fields();
    return now.size() == 7 && now[0] == Field{"Name", "f\u00fcr Sie nicht sichtbar"} &&
           now[4] == Field{"Socket ge\u00f6ffnet von", "root"};
  }));
  EXPECT_EQ(sheet->findChild<QQuickItem*>("detailsCloseButton")->property("text").toString(),
            "Schlie\u00dfen");
  key(Qt::Key_Escape);
  ASSERT_TRUE(QuickScene::waitFor([&] { return !dialog()->property("visible").toBool(); }));
  EXPECT_EQ(focusedBadge(), ":22");
}

#ifndef _WIN32
// "Open file location" hands the executable's path to the desktop as data: without a file
// manager on the session bus, the desktop's opener gets the folder's address as one argument.
// A process with thousands of sockets, whose listener its workers share: the details view lists
// every socket, making only the lines in view, and every other holder of the row's socket.
TEST_F(ResultsDetailsTest, ThousandsOfSocketsAreListedAndOnlyTheLinesInViewAreMade) {
  std::vector<PortRow> rows = ownerRows();
  auto workers = std::make_shared<std::vector<SocketHolder>>();
  for (int pid = 813; pid <= 814; ++pid) {
    workers->push_back({pid, std::make_shared<const std::string>("nginx")});
  }
  rows[0] = PortRow(rows[0]).withOtherHolders(workers);
  for (int i = 0; i < 3000; ++i) {
    rows.push_back(PortRow("TCP", "10.0.0.5:443", 443, 812, std::string("ESTABLISHED"),
                           rows[0].processName(), "203.0.113.8:" + std::to_string(20000 + i),
                           rows[0].details()));
  }
  scanSource_->rows = rows;
  mount();
  ASSERT_TRUE(waitForItem("portList"));
  focusSearchField();
  key(Qt::Key_Down);
  ASSERT_EQ(focusedBadge(), ":80");
  openDetailsFromTheKeyboard();
  QuickScene::pump(std::chrono::milliseconds(200));

  // The dialog's items of a name, made and in the visual tree, shown or not.
  const auto made = [this](const char* name) {
    std::vector<QQuickItem*> found;
    std::vector<QQuickItem*> pending = {dialogItem()};
    while (!pending.empty()) {
      QQuickItem* at = pending.back();
      pending.pop_back();
      if (at->objectName() == name) found.push_back(at);
      for (QQuickItem* child : at->childItems()) pending.push_back(child);
    }
    return found;
  };
  ASSERT_EQ(made("detailsPorts").size(), 1u);
  EXPECT_EQ(made("detailsPorts")[0]->property("count").toInt(), 3003);
  const std::size_t lines = made("detailsPort").size();
  EXPECT_GT(lines, 0u);
  EXPECT_LT(lines, 100u) << "every line was made";
  QStringList holders;
  for (QQuickItem* at : shown("detailsHolder")) holders.append(at->property("text").toString());
  EXPECT_EQ(holders, (QStringList{"nginx (813)", "nginx (814)"}));
}

TEST_F(ResultsDetailsTest, OpenFileLocationHandsTheFolderToTheDesktopsOpener) {
  QTemporaryDir bin;
  ASSERT_TRUE(bin.isValid());
  const QString log = bin.filePath("log");
  QFile opener(bin.filePath("xdg-open"));
  ASSERT_TRUE(opener.open(QIODevice::WriteOnly));
  opener.write("#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"$OPENER_LOG\"\n");
  opener.close();
  opener.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  const QByteArray path = qgetenv("PATH");
  const QByteArray bus = qgetenv("DBUS_SESSION_BUS_ADDRESS");
  qputenv("PATH", bin.path().toUtf8());
  qputenv("OPENER_LOG", log.toUtf8());
  qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/velkin-test-bus");

  mount();
  ASSERT_TRUE(waitForItem("portList"));
  focusSearchField();
  type("8000");
  key(Qt::Key_Down);
  ASSERT_EQ(focusedBadge(), ":8000");
  // From the row's actions: its third entry.
  QObject* menu = scene_->window().contentItem()->findChild<QObject*>("rowActions");
  key(Qt::Key_Return);
  ASSERT_TRUE(QuickScene::waitFor([&] { return menu->property("opened").toBool(); }));
  key(Qt::Key_Down);
  key(Qt::Key_Down);
  ASSERT_EQ(focused()->objectName(), "rowActionOpenFileLocation");
  EXPECT_EQ(focused()->property("text").toString(), "Open file location");
  key(Qt::Key_Return);
  const bool opened =
      QuickScene::waitFor([&] { return QFile::exists(log); }, std::chrono::seconds(10));
  qputenv("PATH", path);
  if (bus.isNull()) {
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
  } else {
    qputenv("DBUS_SESSION_BUS_ADDRESS", bus);
  }
  ASSERT_TRUE(opened);
  QuickScene::pump(std::chrono::milliseconds(100));  // the opener finishes its line
  QFile written(log);
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  EXPECT_EQ(QString::fromUtf8(written.readAll()),
            "1\nfile:///home/alice/My%20Projects/shop%3Bapi/.venv/bin/\n");
  EXPECT_EQ(focusedBadge(), ":8000") << "the keyboard is back on the row";
  written.close();
  QFile::remove(log);

  // From the details view, of a path that is not UTF-8: its own bytes, never U+FFFD, which would
  // name another folder.
  qputenv("PATH", bin.path().toUtf8());
  qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/velkin-test-bus");
  scanSource_->rows->push_back(hostileRow());
  key(Qt::Key_F5);
  ASSERT_TRUE(QuickScene::waitFor([&] { return text("countLine") == "7 connections"; }));
  focusSearchField();
  type("7000");
  key(Qt::Key_Down);
  ASSERT_EQ(focusedBadge(), ":7000");
  openDetailsFromTheKeyboard();
  for (int i = 0; i < 20 && nameOf(focused()) != "Open file location"; ++i) key(Qt::Key_Tab);
  ASSERT_EQ(nameOf(focused()), "Open file location");
  key(Qt::Key_Space);
  const bool openedAgain =
      QuickScene::waitFor([&] { return QFile::exists(log); }, std::chrono::seconds(10));
  qputenv("PATH", path);
  if (bus.isNull()) {
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
  } else {
    qputenv("DBUS_SESSION_BUS_ADDRESS", bus);
  }
  ASSERT_TRUE(openedAgain);
  QuickScene::pump(std::chrono::milliseconds(100));
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  EXPECT_EQ(written.readAll(), "1\nfile:///tmp/%3Ch1%3Ecaf%E9%3C/h1%3E/\n");
}
#endif

// When no file manager shows the file, nor the desktop's opener its folder, the window says so,
// with the path to copy and the system's words; nothing is left to the report of unhandled
// errors, and the keyboard comes back to the row.
TEST_F(ResultsDetailsTest, AFileLocationThatNothingOpensIsSaidInTheWindowWithItsPath) {
  QTemporaryDir bin;
  ASSERT_TRUE(bin.isValid());
  QFile opener(bin.filePath("xdg-open"));
  ASSERT_TRUE(opener.open(QIODevice::WriteOnly));
  opener.write("#!/bin/sh\nexit 3\n");
  opener.close();
  opener.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  const QByteArray path = qgetenv("PATH");
  const QByteArray bus = qgetenv("DBUS_SESSION_BUS_ADDRESS");
  qputenv("PATH", bin.path().toUtf8());
  qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/velkin-test-bus");
  std::vector<std::string> unhandled;
  const runtime::UnhandledErrorHandler previous = runtime::setUnhandledErrorHandler(
      [&](std::exception_ptr error) { unhandled.push_back(runtime::errorText(error)); });

  mount();
  ASSERT_TRUE(waitForItem("portList"));
  focusSearchField();
  type("8000");
  key(Qt::Key_Down);
  QObject* menu = scene_->window().contentItem()->findChild<QObject*>("rowActions");
  key(Qt::Key_Return);
  ASSERT_TRUE(QuickScene::waitFor([&] { return menu->property("opened").toBool(); }));
  key(Qt::Key_Down);
  key(Qt::Key_Down);
  ASSERT_EQ(focused()->objectName(), "rowActionOpenFileLocation");
  key(Qt::Key_Return);
  QObject* failure = dialog("fileLocationFailedDialog");
  ASSERT_NE(failure, nullptr);
  const bool said = QuickScene::waitFor([&] { return failure->property("opened").toBool(); },
                                        std::chrono::seconds(10));
  qputenv("PATH", path);
  if (bus.isNull()) {
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
  } else {
    qputenv("DBUS_SESSION_BUS_ADDRESS", bus);
  }
  runtime::setUnhandledErrorHandler(previous);
  ASSERT_TRUE(said);
  const QString shownPath = "/home/alice/My Projects/shop;api/.venv/bin/python3.11";
  const auto textOf = [&](const char* name) {
    return shown(name, "fileLocationFailedDialog").at(0)->property("text").toString();
  };
  EXPECT_EQ(failure->property("title").toString(), "The file location could not be opened");
  EXPECT_EQ(textOf("openFailedHint"),
            "No file manager on this computer showed the file. Copy its path to find it yourself.");
  EXPECT_EQ(textOf("openFailedValue"), shownPath);
  EXPECT_EQ(textOf("openFailedReason"),
            "xdg-open failed for \"file:///home/alice/My%20Projects/shop%3Bapi/.venv/bin/\" "
            "(code 3)");
  EXPECT_TRUE(unhandled.empty());
  EXPECT_EQ(nameOf(focused()), "Copy path");
  QGuiApplication::clipboard()->clear();
  key(Qt::Key_Return);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), shownPath);
  EXPECT_EQ(textOf("openFailedCopy"), "Copied");
  key(Qt::Key_Escape);
  ASSERT_TRUE(QuickScene::waitFor([&] { return !failure->property("visible").toBool(); }));
  EXPECT_EQ(focusedBadge(), ":8000");
}

// The details view opens at its top every time, whatever an earlier opening scrolled to: also for
// a row of PID 0 whose name is not known, as Wine lists its sockets, whose first button is on its
// second field. While fields are out of view, its scroll bar says so.
TEST_F(ResultsDetailsTest, TheDetailsViewOpensAtItsTopEveryTime) {
  scanSource_->rows->push_back(
      PortRow("TCP", "0.0.0.0:2024", 2024, 0, std::string("LISTENING"), nullptr, "0.0.0.0:0"));
  mount({900, 480});
  ASSERT_TRUE(waitForItem("portList"));
  const auto goTo = [&](const char* badge) {
    focusSearchField();
    key(Qt::Key_Down);
    for (int i = 0; i < 10 && focusedBadge() != badge; ++i) key(Qt::Key_Down);
    ASSERT_EQ(focusedBadge(), badge);
  };
  goTo(":80");
  openDetailsFromTheKeyboard();
  QQuickItem* scroller = shown("detailsFields").at(0);
  ASSERT_GT(scroller->property("contentHeight").toReal(), scroller->height()) << "it scrolls";
  EXPECT_EQ(scroller->property("contentY").toReal(), 0);
  QQuickItem* bar = scroller->findChild<QQuickItem*>("detailsScrollBar");
  ASSERT_NE(bar, nullptr);
  EXPECT_TRUE(bar->isVisible());
  EXPECT_GT(bar->property("contentItem").value<QQuickItem*>()->opacity(), 0.4) << "in sight";
  // Tab to the last copy button, far down.
  for (int i = 0; i < 20 && nameOf(focused()) != "Copy ports"; ++i) key(Qt::Key_Tab);
  ASSERT_EQ(nameOf(focused()), "Copy ports");
  ASSERT_GT(scroller->property("contentY").toReal(), 100);
  key(Qt::Key_Escape);
  ASSERT_TRUE(QuickScene::waitFor([&] { return !dialog()->property("visible").toBool(); }));

  goTo(":2024");
  openDetailsFromTheKeyboard();
  EXPECT_EQ(scroller->property("contentY").toReal(), 0) << "at the first field";
  EXPECT_EQ(fields().front(), (std::pair<QString, QString>{"Name", "unknown"}));
  EXPECT_EQ(nameOf(focused()), "Copy PID");
}

// What a screen reader gets from Qt for the list view's controls, in the interface language.
TEST_F(ResultsAreaTest, ControlsAndRowsHaveRolesAndNamesInTheInterfaceLanguage) {
  std::vector<Socket> next = kSockets;
  answerNextScan();
  mount();
  ASSERT_TRUE(waitForItem("portList"));
  ASSERT_TRUE(QuickScene::waitFor([&] { return tile(0) != nullptr; }));
  const auto accessible = [](QObject* object) {
    QAccessibleInterface* found = QAccessible::queryAccessibleInterface(object);
    return found ? std::pair{found->role(), found->text(QAccessible::Name)}
                 : std::pair{QAccessible::NoRole, QString("<none>")};
  };
  using R = QAccessible::Role;
  const auto expectNames = [&](const char* language,
                               const std::vector<std::pair<R, QString>>& expected) {
    const std::vector<QObject*> objects = {item("refreshButton"),
                                           item("showAll"),
                                           item("liveSwitch"),
                                           item("searchField"),
                                           item("portList"),
                                           item("countLine"),
                                           tile(0),
                                           tile(0)->findChild<QObject*>("copyButton")};
    ASSERT_EQ(objects.size(), expected.size());
    for (std::size_t i = 0; i < objects.size(); ++i) {
      const auto [role, name] = accessible(objects[i]);
      EXPECT_EQ(role, expected[i].first)
          << language << " " << objects[i]->objectName().toStdString();
      EXPECT_EQ(name, expected[i].second)
          << language << " " << objects[i]->objectName().toStdString();
    }
  };
  const QString row = "TCP :135 — svchost.exe (1000)";
  expectNames("en", {{R::Button, "Refresh"},
                     {R::CheckBox, "All connections"},
                     {R::CheckBox, "Live"},
                     {R::EditableText, "Search by port, process or PID"},
                     {R::List, "4 connections"},
                     {R::StatusBar, "4 connections"},
                     {R::ListItem, row},
                     {R::Button, row}});
  container_.notifier(orvane::orvaneLocaleProvider).set(orvane::OrvaneLocale::de);
  expectNames("de", {{R::Button, "Aktualisieren"},
                     {R::CheckBox, "Alle Verbindungen"},
                     {R::CheckBox, "Live"},
                     {R::EditableText, "Nach Port, Prozess oder PID suchen"},
                     {R::List, "4 Verbindungen"},
                     {R::StatusBar, "4 Verbindungen"},
                     {R::ListItem, row},
                     {R::Button, row}});

  // A screen reader's press of the refresh button scans again, once.
  QAccessibleInterface* refresh = QAccessible::queryAccessibleInterface(item("refreshButton"));
  ASSERT_NE(refresh->actionInterface(), nullptr);
  answerNextScan();
  refresh->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  ASSERT_TRUE(QuickScene::waitFor([&] { return item("portList") != nullptr; }));
  QuickScene::pump(std::chrono::milliseconds(50));
  EXPECT_EQ(netstatCalls(), 2);
}

// Ending a row's process from the keyboard: Delete asks, Cancel has the keyboard, Tab goes on to
// "End process", Enter ends it, and the list scans again without its ports.
class ResultsEndingTest : public ResultsDetailsTest {
 protected:
  QObject* endDialog() { return dialog("endDialog"); }
  bool endDialogOpen() { return dialogOpen("endDialog"); }
  // The dialog's item of this name, shown or not.
  QQuickItem* inDialog(const char* name) {
    std::vector<QQuickItem*> pending = {dialogItem("endDialog")};
    while (!pending.empty()) {
      QQuickItem* at = pending.back();
      pending.pop_back();
      if (at->objectName() == name) return at;
      for (QQuickItem* child : at->childItems()) pending.push_back(child);
    }
    return nullptr;
  }
  // The texts of the shown items of this name, from top to bottom.
  QStringList shownTexts(const char* name) {
    QStringList texts;
    for (QQuickItem* at : shown(name, "endDialog")) {
      texts.append(withoutBreakMarks(at->property("text").toString()));
    }
    return texts;
  }
  // Makes the row with `badge` current from the search field.
  void goToRow(const char* badge) {
    focusSearchField();
    key(Qt::Key_Down);
    for (int i = 0; i < 8 && focusedBadge() != badge; ++i) key(Qt::Key_Down);
    ASSERT_EQ(focusedBadge(), badge);
  }
  void openFromDelete() {
    key(Qt::Key_Delete);
    ASSERT_TRUE(QuickScene::waitFor([&] { return endDialogOpen(); }));
  }
  void takeEndingScreenshot(const char* theme, orvane::OrvaneLocale locale, const char* name);
};

TEST_F(ResultsEndingTest, DeleteTabEnterEndsTheProcessAndTheListScansAgain) {
  ender_->children = {{.pid = 813, .startMark = 9, .name = "nginx"}};
  mount();
  ASSERT_TRUE(waitForItem("portList"));
  goToRow(":443");
  openFromDelete();

  EXPECT_EQ(endDialog()->property("title").toString(), "End this process?");

  EXPECT_EQ(shownTexts("endLabel"), (QStringList{"Name", "PID", "Path"}));
  EXPECT_EQ(shownTexts("endValue"), (QStringList{"nginx", "812", "/usr/sbin/nginx"}));
  // Every socket of the process in the scan, also the connection the list hides.
  EXPECT_EQ(shownTexts("endPort"),
            (QStringList{"TCP · 0.0.0.0:80 · LISTENING", "TCP · 0.0.0.0:443 · LISTENING",
                         "TCP · 10.0.0.5:443 → 203.0.113.7:51000 · ESTABLISHED"}));
  EXPECT_TRUE(inDialog("endChildren")->isVisible());
  EXPECT_EQ(nameOf(inDialog("endChildren")), "Also end its 1 child process");
  EXPECT_EQ(nameOf(focused()), "Cancel") << "a stray Enter ends nothing";
  // The keyboard's place is plain to see: a ring on the focused button, and on it alone.
  QQuickItem* cancel = focused();
  const auto ringShown = [](QQuickItem* button) {
    const auto* ring = button->findChild<QQuickItem*>("focusRing");
    return ring && ring->isVisible();
  };
  EXPECT_TRUE(ringShown(cancel));
  key(Qt::Key_Tab);
  EXPECT_EQ(nameOf(focused()), "End process");
  EXPECT_TRUE(ringShown(focused()));
  EXPECT_FALSE(ringShown(cancel));
  key(Qt::Key_Tab);
  EXPECT_EQ(nameOf(focused()), "Also end its 1 child process");
  key(Qt::Key_Tab);
  EXPECT_EQ(nameOf(focused()), "Cancel");
  key(Qt::Key_Tab);

  // The next scan no longer finds the process.
  std::vector<PortRow> rest;
  for (const PortRow& row : *scanSource_->rows) {
    if (row.pid() != 812) rest.push_back(row);
  }
  scanSource_->rows = rest;
  key(Qt::Key_Return);
  ASSERT_EQ(ender_->requests.size(), 1u);
  ASSERT_EQ(ender_->requests[0].targets.size(), 1u);
  EXPECT_EQ(ender_->requests[0].targets[0].pid, 812);
  EXPECT_EQ(ender_->requests[0].manner, EndManner::ask);
  EXPECT_TRUE(ender_->requests[0].children.empty()) << "the children were not chosen";
  ASSERT_TRUE(QuickScene::waitFor([&] { return !endDialog() || !endDialogOpen(); }));
  ASSERT_TRUE(QuickScene::waitFor([&] { return text("countLine") == "4 connections"; }));
  EXPECT_EQ(item("snackbarHost")->property("text").toString(), "Ended \u2068nginx\u2069 (812)");
  ASSERT_TRUE(QuickScene::waitFor([&] { return item("portList")->hasActiveFocus(); }))
      << (focused() ? focused()->metaObject()->className() : "none") << " "
      << (focused() ? focused()->objectName().toStdString() : "");
}

TEST_F(ResultsEndingTest, EscapeAndCancelEndNothingAndGiveTheKeyboardBackToTheRow) {
  mount();
  ASSERT_TRUE(waitForItem("portList"));
  goToRow(":8000");
  openFromDelete();
  EXPECT_FALSE(inDialog("endChildren")->isVisible()) << "it has no children";
  key(Qt::Key_Escape);
  ASSERT_TRUE(QuickScene::waitFor([&] { return !endDialog()->property("visible").toBool(); }));
  EXPECT_EQ(focusedBadge(), ":8000");

  openFromDelete();
  key(Qt::Key_Return);  // on Cancel
  ASSERT_TRUE(QuickScene::waitFor([&] { return !endDialog()->property("visible").toBool(); }));
  EXPECT_EQ(focusedBadge(), ":8000");
  EXPECT_TRUE(ender_->requests.empty());

  // Not offered for a process that cannot be seen: neither Delete nor the menu.
  key(Qt::Key_Home);
  key(Qt::Key_Down);
  key(Qt::Key_Down);
  ASSERT_EQ(focusedBadge(), ":22");
  key(Qt::Key_Delete);
  QuickScene::pump(std::chrono::milliseconds(50));
  EXPECT_FALSE(endDialogOpen());
  QObject* menu = scene_->window().contentItem()->findChild<QObject*>("rowActions");
  key(Qt::Key_Menu);
  ASSERT_TRUE(QuickScene::waitFor([&] { return menu->property("opened").toBool(); }));
  EXPECT_FALSE(menu->findChild<QQuickItem*>("rowActionEnd")->isVisible());
  key(Qt::Key_Escape);
  ASSERT_TRUE(QuickScene::waitFor([&] { return item("portList")->hasActiveFocus(); }));
  key(Qt::Key_Up);
  ASSERT_EQ(focusedBadge(), ":135");
  key(Qt::Key_Menu);
  ASSERT_TRUE(QuickScene::waitFor([&] { return menu->property("opened").toBool(); }));
  auto* entry = menu->findChild<QQuickItem*>("rowActionEnd");
  EXPECT_TRUE(entry->isVisible());
  EXPECT_EQ(entry->property("text").toString(), "End process…");
  for (int i = 0; i < 5 && focused() != entry; ++i) key(Qt::Key_Down);
  key(Qt::Key_Return);
  ASSERT_TRUE(QuickScene::waitFor([&] { return endDialogOpen(); }));
  EXPECT_EQ(shownTexts("endValue").value(0), "svchost.exe");
}

// The confirmation gives Cancel the keyboard and its ring every time it opens, from Delete and
// from the row's actions chosen with the mouse, not only the first time.
TEST_F(ResultsEndingTest, CancelHasTheKeyboardAndItsRingEachTimeTheConfirmationOpens) {
  mount();
  ASSERT_TRUE(waitForItem("portList"));
  goToRow(":8000");
  const auto cancelRinged = [&] {
    QQuickItem* cancel = inDialog("endCancel");
    const auto* ring = cancel->findChild<QQuickItem*>("focusRing");
    return focused() == cancel && ring && ring->isVisible();
  };
  for (int opening = 0; opening < 4; ++opening) {
    openFromDelete();
    EXPECT_TRUE(QuickScene::waitFor(cancelRinged)) << "opening " << opening;
    key(Qt::Key_Escape);
    ASSERT_TRUE(QuickScene::waitFor([&] { return !endDialog()->property("visible").toBool(); }));
  }
  QObject* menu = scene_->window().contentItem()->findChild<QObject*>("rowActions");
  for (int opening = 0; opening < 2; ++opening) {
    QQuickItem* row = tile(bridge()->property("currentRow").toInt());
    QTest::mouseClick(&scene_->window(), Qt::RightButton, {},
                      row->mapToScene(QPointF(300, 30)).toPoint());
    ASSERT_TRUE(QuickScene::waitFor([&] { return menu->property("opened").toBool(); }));
    click(scene_->window().contentItem()->findChild<QQuickItem*>("rowActionEnd"));
    ASSERT_TRUE(QuickScene::waitFor([&] { return endDialogOpen(); }));
    EXPECT_TRUE(QuickScene::waitFor(cancelRinged)) << "from the menu, opening " << opening;
    click(inDialog("endCancel"));
    ASSERT_TRUE(QuickScene::waitFor([&] { return !endDialog()->property("visible").toBool(); }));
  }
}

// Delete on a row whose process is not ended says why, as a short message, and opens nothing:
// a socket without a known process, this program, the system's own process.
TEST_F(ResultsEndingTest, DeleteOnARowThatIsNotEndedSaysWhy) {
  const auto name = [](const char* text) { return std::make_shared<const std::string>(text); };
  scanSource_->rows->push_back(PortRow("TCP", "0.0.0.0:9100", 9100, 777, std::string("LISTENING"),
                                       name("velkin"), "0.0.0.0:0"));
  scanSource_->rows->push_back(PortRow("TCP", "0.0.0.0:9200", 9200, 1, std::string("LISTENING"),
                                       name("systemd"), "0.0.0.0:0"));
  mount();
  ASSERT_TRUE(waitForItem("portList"));
  const struct {
    const char* badge;
    const char* said;
  } rows[] = {
      {":22", "This socket has no known process, so there is nothing to end."},
      {":9100", "Velkin does not end itself or the programs it runs under."},
      {":9200", "This is the system’s own process, which Velkin does not end."},
  };
  int messages = home_->property("messageCount").toInt();
  for (const auto& row : rows) {
    goToRow(row.badge);
    key(Qt::Key_Delete);
    ASSERT_TRUE(QuickScene::waitFor([&] {
      return home_->property("messageCount").toInt() == messages + 1;
    })) << row.badge;
    ++messages;
    EXPECT_EQ(home_->property("lastMessage").toString().toStdString(), row.said) << row.badge;
    EXPECT_FALSE(endDialog() && endDialog()->property("visible").toBool()) << row.badge;
    EXPECT_EQ(focusedBadge(), row.badge) << "the keyboard stays on the row";
  }
  EXPECT_TRUE(ender_->requests.empty());
}

// The confirmation lists what a child holds beyond the process's own sockets, under the choice
// to end the children; while the processes are asked to end it says that Velkin waits; and once
// nothing was ended, its title says so instead of asking again.
TEST_F(ResultsEndingTest, ChildrensPortsTheWaitAndTheTitleOfAnOutcome) {
  ender_->children = {{.pid = 813, .startMark = 9, .name = "nginx"}};
  scanSource_->rows->push_back(PortRow("TCP", "0.0.0.0:8443", 8443, 813, std::string("LISTENING"),
                                       std::make_shared<const std::string>("nginx"), "0.0.0.0:0"));
  mount();
  ASSERT_TRUE(waitForItem("portList"));
  goToRow(":443");
  openFromDelete();
  EXPECT_EQ(shownTexts("endChildPortsHeading"), QStringList{"Ports of its 1 child process"});
  EXPECT_EQ(shownTexts("endChildPort"), QStringList{"TCP · 0.0.0.0:8443 · LISTENING"});
  EXPECT_FALSE(shownTexts("endPort").contains("TCP · 0.0.0.0:8443 · LISTENING"))
      << "the child's own socket, not the process's";
  EXPECT_FALSE(inDialog("endWaiting")->isVisible());
  EXPECT_FALSE(inDialog("endScrollBar")->isVisible()) << "everything is in view";

  ender_->held.emplace();
  key(Qt::Key_Tab);
  key(Qt::Key_Return);
  ASSERT_TRUE(QuickScene::waitFor([&] { return inDialog("endWaiting")->isVisible(); }));
  EXPECT_EQ(inDialog("endWaitingText")->property("text").toString(),
            "Waiting for \u2068nginx\u2069 (812) to end…");
  EXPECT_FALSE(inDialog("endConfirm")->isEnabled());
  ender_->held->resolve(EndReport{.outcome = EndOutcome::stillRunning});
  ASSERT_TRUE(QuickScene::waitFor([&] { return inDialog("endMessage")->isVisible(); }));
  EXPECT_FALSE(inDialog("endWaiting")->isVisible());
  EXPECT_EQ(endDialog()->property("title").toString(), "The process was not ended");
  EXPECT_EQ(inDialog("endTitle")->property("text").toString(), "The process was not ended");
  key(Qt::Key_Escape);
  ASSERT_TRUE(QuickScene::waitFor([&] { return !endDialog()->property("visible").toBool(); }));

  // Opened again, it asks again.
  ender_->held.reset();
  openFromDelete();
  EXPECT_EQ(endDialog()->property("title").toString(), "End this process?");
}

TEST_F(ResultsEndingTest, AProcessThatStillRunsIsForcedAndAnotherUsersNamesTheCommand) {
  ender_->report = {.outcome = EndOutcome::stillRunning};
  mount();
  ASSERT_TRUE(waitForItem("portList"));
  goToRow(":8000");
  openFromDelete();
  key(Qt::Key_Tab);
  key(Qt::Key_Return);
  ASSERT_TRUE(QuickScene::waitFor([&] {
    return inDialog("endMessage")->property("text").toString() ==
           "\u2068python3\u2069 (5120) is still running.";
  }));
  EXPECT_TRUE(endDialogOpen());
  EXPECT_EQ(nameOf(focused()), "Close");
  ender_->report = {.outcome = EndOutcome::notAllowed};
  for (int i = 0; i < 4 && nameOf(focused()) != "End now"; ++i) key(Qt::Key_Tab);
  ASSERT_EQ(nameOf(focused()), "End now");
  key(Qt::Key_Return);
  ASSERT_EQ(ender_->requests.size(), 2u);
  EXPECT_EQ(ender_->requests[1].manner, EndManner::force);
  ASSERT_TRUE(QuickScene::waitFor(
      [&] { return inDialog("endCommand")->property("text").toString() == "sudo kill 5120"; }));
  EXPECT_EQ(inDialog("endMessage")->property("text").toString(),
            "\u2068python3\u2069 runs as \u2068alice\u2069. Only that user or an administrator can "
            "end it, with this "
            "command:");
  for (int i = 0; i < 4 && nameOf(focused()) != "Copy command"; ++i) key(Qt::Key_Tab);
  ASSERT_EQ(nameOf(focused()), "Copy command");
  key(Qt::Key_Return);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "sudo kill 5120");
  key(Qt::Key_Escape);
  ASSERT_TRUE(QuickScene::waitFor([&] { return !endDialog()->property("visible").toBool(); }));
  EXPECT_EQ(focusedBadge(), ":8000");
}

// A server whose master holds thirty sockets and shares its listener with six workers: at the
// window's smallest the confirmation shows the first sockets and workers and how many more, and
// its buttons stay in the window; ending ends all seven, and the outcome counts them.
TEST_F(ResultsEndingTest, AConfirmationOfThirtySocketsAndSixWorkersFitsTheSmallestWindow) {
  std::vector<PortRow> rows = ownerRows();
  auto workers = std::make_shared<std::vector<SocketHolder>>();
  for (int pid = 813; pid <= 818; ++pid) {
    workers->push_back({pid, std::make_shared<const std::string>("nginx")});
  }
  rows[0] = PortRow(rows[0]).withOtherHolders(workers);
  for (int i = 0; i < 27; ++i) {
    rows.push_back(PortRow("TCP", "10.0.0.5:443", 443, 812, std::string("ESTABLISHED"),
                           rows[0].processName(), "203.0.113.8:" + std::to_string(52000 + i),
                           rows[0].details()));
  }
  scanSource_->rows = rows;
  ender_->report = {.outcome = EndOutcome::ended, .about = {812, 813, 814, 815, 816, 817, 818}};
  mount({680, 480});
  ASSERT_TRUE(waitForItem("portList"));
  ASSERT_TRUE(QuickScene::waitFor([&] { return tile(0) != nullptr; }));
  EXPECT_EQ(tileText(tile(0), "tileGlance").toStdString(),
            "Shared with 6 other processes \u00B7 nginx.service");
  goToRow(":80");
  openFromDelete();
  QuickScene::pump(std::chrono::milliseconds(300));  // the dialog's entrance settles

  EXPECT_EQ(endDialog()->property("title").toString(), "End these processes?");
  EXPECT_EQ(shownTexts("endHolder"),
            (QStringList{"nginx (813)", "nginx (814)", "nginx (815)", "and 3 more"}));
  const QStringList ports = shownTexts("endPort");
  ASSERT_EQ(ports.size(), 5);
  EXPECT_EQ(ports.back(), "and 26 more");
  const QRectF window(0, 0, 680, 480);
  for (const char* name : {"endConfirm", "endCancel", "endTitle"}) {
    QQuickItem* control = inDialog(name);
    ASSERT_NE(control, nullptr) << name;
    const QRectF placed =
        control->mapRectToScene(QRectF(0, 0, control->width(), control->height()));
    EXPECT_TRUE(window.contains(placed)) << name << " at " << placed.x() << "," << placed.y();
  }
  const QQuickItem* frame = dialogItem("endDialog");
  EXPECT_LE(frame->height(), 480);

  const QDir folder(QStringLiteral(VELKIN_SCREENSHOT_DIR));
  ASSERT_TRUE(folder.mkpath("."));
  EXPECT_TRUE(scene_->grab().save(folder.filePath("end_process_30_sockets.png")));
  // What does not fit scrolls, from the keyboard too, and the scroll bar says so.
  QQuickItem* content = inDialog("endContent");
  ASSERT_NE(content, nullptr);
  EXPECT_TRUE(inDialog("endScrollBar")->isVisible());
  const qreal top = content->property("contentY").toReal();
  key(Qt::Key_PageDown);
  EXPECT_GT(content->property("contentY").toReal(), top);
  EXPECT_EQ(nameOf(focused()), "Cancel") << "scrolling keeps the keyboard where it is";

  key(Qt::Key_Tab);
  ASSERT_EQ(nameOf(focused()), "End process");
  key(Qt::Key_Return);
  ASSERT_EQ(ender_->requests.size(), 1u);
  std::vector<std::int64_t> targets;
  for (const EndTarget& target : ender_->requests[0].targets) targets.push_back(target.pid);
  EXPECT_EQ(targets, (std::vector<std::int64_t>{812, 813, 814, 815, 816, 817, 818}));
  ASSERT_TRUE(QuickScene::waitFor([&] {
    return item("snackbarHost")->property("text").toString() ==
           "Ended \u2068nginx\u2069 (812). Also ended: 6 other processes";
  }));
}

TEST_F(ResultsEndingTest, AHostileNameReadsAsItsOwnBytesInTheRowTheDetailsAndTheConfirmation) {
  scanSource_->rows->push_back(hostileRow());
  mount();
  ASSERT_TRUE(waitForItem("portList"));
  goToRow(":7000");
  QQuickItem* row = focused();
  const QString line = "TCP :7000 \u2014 " + kHostileShown + " (6600)";
  EXPECT_EQ(tileText(row, "tileTitle"), kHostileShown);
  EXPECT_EQ(tileText(row, "tileGlance"), "/tmp/<h1>caf\uFFFD</h1>/rlo\\u202egpj.exe");
  EXPECT_EQ(row->findChild<QObject*>("copyButton")->property("toolTipText").toString(), line);
  EXPECT_TRUE(nameOf(row).startsWith(line)) << nameOf(row).toStdString();
  QGuiApplication::clipboard()->clear();
  key(Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), line) << "one line, to paste anywhere";
  EXPECT_EQ(richTextItems(scene_->window()), QStringList());

  // The details view: the name and path as they are, the command line's start with its length.
  openDetailsFromTheKeyboard();
  const auto values = fields();
  ASSERT_GE(values.size(), 4u);
  EXPECT_EQ(values[0].second, kHostileShown);
  EXPECT_EQ(values[2].second, "/tmp/<h1>caf\uFFFD</h1>/rlo\\u202egpj.exe");
  const QString commandLine = "srv --line\\n" + QString(300'000, 'a');
  EXPECT_EQ(values[3].second, commandLine.left(int(kShownValueLength)) + "\u2026");
  const std::vector<QQuickItem*> notes = shown("detailShortened");
  ASSERT_EQ(notes.size(), 1u);
  EXPECT_EQ(notes[0]->property("text").toString(),
            "Shortened: 300012 characters in all, copied in full");
  EXPECT_EQ(richTextItems(scene_->window()), QStringList());
  for (int i = 0; i < 20 && nameOf(focused()) != "Copy command line"; ++i) key(Qt::Key_Tab);
  QGuiApplication::clipboard()->clear();
  key(Qt::Key_Space);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), commandLine) << "copied whole, as shown";
  key(Qt::Key_Escape);
  ASSERT_TRUE(QuickScene::waitFor([&] { return !dialog()->property("visible").toBool(); }));

  // The confirmation, the one screen read before a process is ended, and the notice after.
  openFromDelete();
  EXPECT_EQ(shownTexts("endValue"),
            (QStringList{kHostileShown, "6600", "/tmp/<h1>caf\uFFFD</h1>/rlo\\u202egpj.exe"}));
  EXPECT_EQ(richTextItems(scene_->window()), QStringList());
  key(Qt::Key_Tab);
  key(Qt::Key_Return);
  ASSERT_EQ(ender_->requests.size(), 1u);
  EXPECT_EQ(ender_->requests[0].targets.at(0).name, kHostileName) << "the process's own name";
  ASSERT_TRUE(QuickScene::waitFor([&] {
    return item("snackbarHost")->property("text").toString() ==
           "Ended \u2068" + kHostileShown + "\u2069 (6600)";
  }));
  EXPECT_EQ(richTextItems(scene_->window()), QStringList());
}

// The confirmation, for looking at, written to the build folder.
void ResultsEndingTest::takeEndingScreenshot(const char* theme, orvane::OrvaneLocale locale,
                                             const char* name) {
  const QDir folder(QStringLiteral(VELKIN_SCREENSHOT_DIR));
  ASSERT_TRUE(folder.mkpath("."));
  settings_->texts["themeMode"] = theme;
  ender_->children = {{.pid = 813, .name = "nginx"}, {.pid = 814, .name = "nginx"}};
  mount({900, 700});
  container_.notifier(orvane::orvaneLocaleProvider).set(locale);
  ASSERT_TRUE(waitForItem("portList"));
  goToRow(":80");
  openFromDelete();
  QuickScene::pump(std::chrono::milliseconds(400));  // colours and transitions settle
  const QString path = folder.filePath(QStringLiteral("%1.png").arg(name));
  EXPECT_TRUE(scene_->grab().save(path)) << path.toStdString();
}

TEST_F(ResultsEndingTest, ScreenshotsOfTheConfirmation) {
  takeEndingScreenshot("light", orvane::OrvaneLocale::en, "end_process_light");
}
TEST_F(ResultsEndingTest, ScreenshotOfTheConfirmationInTheDarkTheme) {
  takeEndingScreenshot("dark", orvane::OrvaneLocale::en, "end_process_dark");
}
TEST_F(ResultsEndingTest, ScreenshotOfTheConfirmationInJapanese) {
  takeEndingScreenshot("light", orvane::OrvaneLocale::ja, "end_process_ja");
}

// Pictures of the four views, for looking at: list, loading, failure and empty scan, written
// to the build folder.
void ResultsAreaTest::takeScreenshots(const char* theme) {
  const QDir folder(QStringLiteral(VELKIN_SCREENSHOT_DIR));
  ASSERT_TRUE(folder.mkpath("."));
  settings_->texts["themeMode"] = theme;
  const auto save = [&](const char* view) {
    QuickScene::pump(std::chrono::milliseconds(300));  // colours and transitions settle
    const QString path = folder.filePath(QStringLiteral("results_%1_%2.png").arg(view, theme));
    EXPECT_TRUE(scene_->grab().save(path)) << path.toStdString();
  };

  auto& scan = holdNextScan();
  mount({900, 560});
  save("loading");
  scan.resolve(netstatText(kSockets));
  ASSERT_TRUE(waitForItem("portList"));
  save("list");

  source_->netstatAnswers.push_back(
      runtime::makeFailedFuture<std::string>(std::make_exception_ptr(std::runtime_error(
          "Cannot run \"cmd\": The system cannot find the file specified. The port list needs "
          "the system's command interpreter, which could not be started."))));
  click(item("refreshButton"));
  ASSERT_TRUE(waitForItem("message"));
  save("failure");

  answerNextScan({}, {});
  click(item("messageAction"));
  ASSERT_TRUE(QuickScene::waitFor([&] { return text("messageTitle") == "No open ports"; }));
  save("empty");
}

// The rows with their owners' glance lines, and the details view of a daemon, for looking at,
// written to the build folder.
void ResultsDetailsTest::takeDetailsScreenshot(const char* theme) {
  const QDir folder(QStringLiteral(VELKIN_SCREENSHOT_DIR));
  ASSERT_TRUE(folder.mkpath("."));
  settings_->texts["themeMode"] = theme;
  const auto save = [&](const char* view) {
    QuickScene::pump(std::chrono::milliseconds(400));  // colours and transitions settle
    const QString path = folder.filePath(QStringLiteral("%1_%2.png").arg(view, theme));
    EXPECT_TRUE(scene_->grab().save(path)) << path.toStdString();
  };
  mount({900, 700});
  ASSERT_TRUE(waitForItem("portList"));
  save("owners");
  focusSearchField();
  key(Qt::Key_Down);
  openDetailsFromTheKeyboard();
  key(Qt::Key_Tab);
  save("details");
}

TEST_F(ResultsDetailsTest, ScreenshotOfTheDetailsViewInTheLightTheme) {
  takeDetailsScreenshot("light");
}

TEST_F(ResultsDetailsTest, ScreenshotOfTheDetailsViewInTheDarkTheme) {
  takeDetailsScreenshot("dark");
}

TEST_F(ResultsAreaTest, ScreenshotsInTheLightTheme) {
  takeScreenshots("light");
}

TEST_F(ResultsAreaTest, ScreenshotsInTheDarkTheme) {
  takeScreenshots("dark");
}

// Closing one connection: Shift+Delete or the row's actions ask, naming both ends, the process and
// its state, with the keyboard on Cancel; the list scans again to show it gone, and says so when
// it is still there.
class ResultsClosingTest : public ResultsEndingTest {
 protected:
  bool closeDialogOpen() { return dialogOpen("closeDialog"); }
  QObject* closeDialog() { return dialog("closeDialog"); }
  QStringList closeTexts(const char* name) {
    QStringList texts;
    for (QQuickItem* at : shown(name, "closeDialog")) texts.append(at->property("text").toString());
    return texts;
  }
  QString closeText(const char* name) { return closeTexts(name).value(0, "<not shown>"); }
  // Shows every connection and makes nginx's connection on :443 the current row.
  void goToConnection() {
    click(item("showAll"));
    ASSERT_TRUE(QuickScene::waitFor([&] { return text("countLine") == "8 connections"; }));
    focusSearchField();
    key(Qt::Key_Down);
    for (int i = 0; i < 10 && !focusedSubtitle().contains("ESTABLISHED"); ++i) key(Qt::Key_Down);
    ASSERT_EQ(focusedSubtitle(), "TCP · 10.0.0.5:443 → 203.0.113.7:51000 · ESTABLISHED");
  }
  QString focusedSubtitle() {
    QQuickItem* at = focused();
    return at && at->property("subtitle").isValid() ? at->property("subtitle").toString()
                                                    : QString();
  }
  void openClose() {
    key(Qt::Key_Delete, Qt::ShiftModifier);
    ASSERT_TRUE(QuickScene::waitFor([&] { return closeDialogOpen(); }));
  }
  // The rows of the scan without nginx's connection.
  void connectionGone() {
    std::vector<PortRow> rest;
    for (const PortRow& row : *scanSource_->rows) {
      if (row.state() != "ESTABLISHED") rest.push_back(row);
    }
    scanSource_->rows = rest;
  }
  // Tabs to the dialog's button named `name`.
  void tabTo(const char* name) {
    for (int i = 0; i < 6 && nameOf(focused()) != name; ++i) key(Qt::Key_Tab);
    ASSERT_EQ(nameOf(focused()), name);
  }
  QString snackbar() { return item("snackbarHost")->property("text").toString(); }
  QObject* hiddenOwnersBridge() {
    return scene_->window().contentItem()->findChild<QObject*>("hiddenOwnersBridge");
  }
  // Chooses "Show owners (administrator)…" in the current row's actions, from the keyboard.
  void chooseShowOwners() {
    QObject* menu = scene_->window().contentItem()->findChild<QObject*>("rowActions");
    auto* entry = menu->findChild<QQuickItem*>("rowActionShowOwners");
    key(Qt::Key_Menu);
    ASSERT_TRUE(QuickScene::waitFor([&] { return menu->property("opened").toBool(); }));
    ASSERT_TRUE(entry->isVisible());
    EXPECT_EQ(entry->property("text").toString(), "Show owners (administrator)…");
    for (int i = 0; i < 6 && focused() != entry; ++i) key(Qt::Key_Down);
    ASSERT_EQ(focused(), entry);
    key(Qt::Key_Return);
  }
  // The title of the shown row with `badge` that no live update greys out.
  QString titleOf(const char* badge) {
    for (int i = 0; i < 12; ++i) {
      QQuickItem* row = tile(i);
      if (row && row->property("badge").toString() == badge &&
          row->property("mark").toString() != "departing") {
        return row->property("title").toString();
      }
    }
    return "<not shown>";
  }
  void takeClosingScreenshots(const char* theme);
};

const QString kEnds = "\u206810.0.0.5:443\u2069 \u2192 \u2068203.0.113.7:51000\u2069";

TEST_F(ResultsClosingTest, ShiftDeleteAsksNamingBothEndsClosesAndTheListScansAgain) {
  mount();
  ASSERT_TRUE(waitForItem("portList"));
  goToConnection();
  openClose();
  EXPECT_EQ(closeDialog()->property("title").toString(), "Close this connection?");
  EXPECT_EQ(closeTexts("closeLabel"),
            (QStringList{"Local address", "Remote address", "Process", "State"}));
  EXPECT_EQ(closeTexts("closeValue"),
            (QStringList{"10.0.0.5:443", "203.0.113.7:51000", "nginx (812)", "ESTABLISHED"}));
  EXPECT_EQ(closeText("closeNote"),
            "The connection is reset at once. Its program keeps running and may connect again.");
  EXPECT_EQ(nameOf(focused()), "Cancel") << "a stray Enter closes nothing";
  key(Qt::Key_Tab);
  EXPECT_EQ(nameOf(focused()), "Close connection");
  key(Qt::Key_Tab);
  EXPECT_EQ(nameOf(focused()), "Cancel");
  key(Qt::Key_Tab);

  connectionGone();
  key(Qt::Key_Return);
  ASSERT_EQ(closer_->targets.size(), 1u);
  EXPECT_EQ(endpointText(closer_->targets[0].local), "10.0.0.5:443");
  EXPECT_EQ(endpointText(closer_->targets[0].remote), "203.0.113.7:51000");
  ASSERT_TRUE(QuickScene::waitFor([&] { return !closeDialogOpen(); }));
  ASSERT_TRUE(QuickScene::waitFor([&] { return text("countLine") == "7 connections"; }));
  EXPECT_EQ(snackbar(), "Closed the connection " + kEnds);
  EXPECT_TRUE(ender_->requests.empty()) << "its program was not ended";
  ASSERT_TRUE(QuickScene::waitFor([&] { return item("portList")->hasActiveFocus(); }));
}

// Wine's SetTcpEntry says it closed the connection and closes nothing: the scan after it shows
// it still there, and the dialog says so.
TEST_F(ResultsClosingTest, AConnectionTheSystemDidNotCloseIsSaidToBeStillThere) {
  mount();
  ASSERT_TRUE(waitForItem("portList"));
  goToConnection();
  openClose();
  key(Qt::Key_Tab);
  key(Qt::Key_Return);
  ASSERT_TRUE(QuickScene::waitFor([&] {
    return closeText("closeMessage") ==
           "The system said it closed the connection " + kEnds + ", but it is still there.";
  }));
  EXPECT_TRUE(closeDialogOpen());
  EXPECT_EQ(closeDialog()->property("title").toString(), "Connection not closed")
      << "an outcome is not titled as the question";
  ASSERT_TRUE(QuickScene::waitFor([&] { return nameOf(focused()) == "Close"; }));
  key(Qt::Key_Escape);
  ASSERT_TRUE(QuickScene::waitFor([&] { return !closeDialogOpen(); }));
  ASSERT_TRUE(QuickScene::waitFor([&] {
    return focusedSubtitle() == "TCP · 10.0.0.5:443 → 203.0.113.7:51000 · ESTABLISHED";
  })) << (focused() ? focused()->objectName().toStdString() : "none");
}

TEST_F(ResultsClosingTest, WithoutTheRightItNamesItAndClosesItAsAdministrator) {
  closer_->report = {.outcome = CloseOutcome::notAllowed, .obstacle = CloseObstacle::needsNetAdmin};
  mount();
  ASSERT_TRUE(waitForItem("portList"));
  goToConnection();
  openClose();
  key(Qt::Key_Tab);
  key(Qt::Key_Return);
  ASSERT_TRUE(QuickScene::waitFor([&] {
    return closeText("closeCommand") == "sudo velkin-scan --close 10.0.0.5:443 203.0.113.7:51000";
  }));
  EXPECT_EQ(closeText("closeMessage"),
            "Closing a connection needs the CAP_NET_ADMIN capability, which Velkin does not have. "
            "As root, close it with this command:");
  tabTo("Copy command");
  key(Qt::Key_Return);
  EXPECT_EQ(QGuiApplication::clipboard()->text(),
            "sudo velkin-scan --close 10.0.0.5:443 203.0.113.7:51000");

  helper_->result.answer = elevation::closeAnswer({.outcome = CloseOutcome::closed});
  connectionGone();
  tabTo("Close as administrator");
  key(Qt::Key_Return);
  ASSERT_TRUE(QuickScene::waitFor([&] { return !closeDialogOpen(); }));
  ASSERT_EQ(helper_->requests.size(), 1u);
  EXPECT_EQ(helper_->requests[0],
            (std::vector<std::string>{"close", "10.0.0.5:443", "203.0.113.7:51000"}));
  ASSERT_TRUE(QuickScene::waitFor([&] { return snackbar() == "Closed the connection " + kEnds; }));
}

TEST_F(ResultsClosingTest, OnlyAConnectionOffersItInTheMenuAndFromTheKeyboard) {
  mount();
  ASSERT_TRUE(waitForItem("portList"));
  goToRow(":80");
  key(Qt::Key_Delete, Qt::ShiftModifier);
  QuickScene::pump(std::chrono::milliseconds(50));
  EXPECT_FALSE(closeDialogOpen()) << "a listener is freed by ending its process";
  QObject* menu = scene_->window().contentItem()->findChild<QObject*>("rowActions");
  auto* entry = menu->findChild<QQuickItem*>("rowActionCloseConnection");
  key(Qt::Key_Menu);
  ASSERT_TRUE(QuickScene::waitFor([&] { return menu->property("opened").toBool(); }));
  EXPECT_FALSE(entry->isVisible());
  key(Qt::Key_Escape);
  ASSERT_TRUE(QuickScene::waitFor([&] { return item("portList")->hasActiveFocus(); }));

  goToConnection();
  key(Qt::Key_Menu);
  ASSERT_TRUE(QuickScene::waitFor([&] { return menu->property("opened").toBool(); }));
  EXPECT_TRUE(entry->isVisible());
  EXPECT_EQ(entry->property("text").toString(), "Close connection…");
  for (int i = 0; i < 6 && focused() != entry; ++i) key(Qt::Key_Down);
  ASSERT_EQ(focused(), entry) << (focused() ? focused()->objectName().toStdString() : "none");
  key(Qt::Key_Return);
  ASSERT_TRUE(QuickScene::waitFor([&] { return closeDialogOpen(); }));
}

std::int64_t thisTestsPid() {
  return std::int64_t(QCoreApplication::applicationPid());
}

// "Show owners (administrator)…" on a socket whose process is hidden: the helper's owners are
// filled in, and stay through later scans; without an agent to ask, it says so and names the
// command.
TEST_F(ResultsClosingTest, HiddenOwnersAreShownThroughTheAdministratorsHelper) {
  const auto sshd = std::make_shared<const std::string>("sshd");
  helper_->result.answer = elevation::ownersAnswer(
      {PortRow("TCP", "0.0.0.0:22", 22, thisTestsPid(), std::string("LISTENING"), sshd, "0.0.0.0:0",
               std::make_shared<const ProcessDetails>(
                   ProcessDetails{.path = "/usr/sbin/sshd", .user = "root"}))});
  mount();
  ASSERT_TRUE(waitForItem("portList"));
  goToRow(":22");
  chooseShowOwners();
  ASSERT_TRUE(QuickScene::waitFor(
      [&] { return snackbar() == "The owner of 1 hidden socket is shown until Velkin closes."; }));
  EXPECT_EQ(helper_->requests.at(0), std::vector<std::string>{"owners"});
  ASSERT_TRUE(QuickScene::waitFor([&] { return titleOf(":22") == "sshd"; }));
  // The keyboard is on the owner's row at once, not on the hidden row that greys out.
  ASSERT_TRUE(QuickScene::waitFor([&] {
    return focused() && focused()->property("title").toString() == "sshd";
  })) << (focused() ? focused()->property("title").toString().toStdString() : "nothing");
  EXPECT_NE(focused()->property("mark").toString(), "departing");
  EXPECT_EQ(state()->rows()[2].copyText(),
            "TCP :22 — sshd (" + std::to_string(thisTestsPid()) + ")");
  // Later scans keep them, without asking again.
  click(item("refreshButton"));
  ASSERT_TRUE(QuickScene::waitFor([&] { return titleOf(":22") == "sshd"; }));
  EXPECT_EQ(helper_->requests.size(), 1u) << "asked once";
}

TEST_F(ResultsClosingTest, WithoutAnAgentItSaysSoAndNamesTheCommand) {
  helper_->result = {.failure = HelperFailure::noAgent};
  mount();
  ASSERT_TRUE(waitForItem("portList"));
  goToRow(":22");
  chooseShowOwners();
  ASSERT_TRUE(QuickScene::waitFor([&] { return dialogOpen("ownersDialog"); }));
  const auto ownersText = [&](const char* name) {
    const std::vector<QQuickItem*> found = shown(name, "ownersDialog");
    return found.empty() ? QString("<not shown>") : found[0]->property("text").toString();
  };
  ASSERT_TRUE(QuickScene::waitFor(
      [&] { return ownersText("ownersCommand") == "sudo ss -tuanp 'sport = :22'"; }));
  EXPECT_EQ(ownersText("ownersMessage"),
            QString::fromUtf8(kAppStringsEn.administrator.noAgent.data(),
                              qsizetype(kAppStringsEn.administrator.noAgent.size())));
  EXPECT_EQ(nameOf(focused()), "Close")
      << (focused() ? focused()->metaObject()->className() : "none") << " "
      << (focused() ? focused()->objectName().toStdString() : "");
  key(Qt::Key_Tab, Qt::ShiftModifier);
  EXPECT_EQ(nameOf(focused()), "Copy command");
  key(Qt::Key_Return);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "sudo ss -tuanp 'sport = :22'");
  key(Qt::Key_Escape);
  ASSERT_TRUE(QuickScene::waitFor([&] { return !dialogOpen("ownersDialog"); }));
  ASSERT_TRUE(QuickScene::waitFor([&] { return focusedBadge() == ":22"; }));
}

// Another user's process that refuses to end: "End as administrator" ends it through the helper,
// by its PID and start.
TEST_F(ResultsClosingTest, AnotherUsersProcessIsEndedAsAdministrator) {
  scanSource_->rows = {PortRow(
      "TCP", "0.0.0.0:9000", 9000, 4400, std::string("LISTENING"),
      std::make_shared<const std::string>("node"), "0.0.0.0:0",
      std::make_shared<const ProcessDetails>(ProcessDetails{.user = "bob", .startMark = 77}))};
  ender_->report = {.outcome = EndOutcome::notAllowed, .about = {4400}};
  mount();
  ASSERT_TRUE(waitForItem("portList"));
  goToRow(":9000");
  openFromDelete();
  key(Qt::Key_Tab);
  key(Qt::Key_Return);
  ASSERT_TRUE(QuickScene::waitFor(
      [&] { return inDialog("endCommand")->property("text").toString() == "sudo kill 4400"; }));
  helper_->result.answer = elevation::endAnswer({.outcome = EndOutcome::ended, .about = {4400}});
  scanSource_->rows = std::vector<PortRow>{};
  for (int i = 0; i < 6 && nameOf(focused()) != "End as administrator"; ++i) key(Qt::Key_Tab);
  ASSERT_EQ(nameOf(focused()), "End as administrator");
  key(Qt::Key_Return);
  ASSERT_TRUE(QuickScene::waitFor([&] { return !endDialogOpen(); }));
  EXPECT_EQ(helper_->requests.at(0), (std::vector<std::string>{"end", "ask", "4400,77"}));
  ASSERT_TRUE(QuickScene::waitFor([&] { return snackbar() == "Ended \u2068node\u2069 (4400)"; }));
}

// Pictures of closing and of the owners shown as administrator, for looking at, written to the
// build folder.
void ResultsClosingTest::takeClosingScreenshots(const char* theme) {
  const QDir folder(QStringLiteral(VELKIN_SCREENSHOT_DIR));
  ASSERT_TRUE(folder.mkpath("."));
  settings_->texts["themeMode"] = theme;
  const auto save = [&](const char* view) {
    QuickScene::pump(std::chrono::milliseconds(400));  // colours and transitions settle
    const QString path = folder.filePath(QStringLiteral("%1_%2.png").arg(view, theme));
    EXPECT_TRUE(scene_->grab().save(path)) << path.toStdString();
  };
  closer_->report = {.outcome = CloseOutcome::notAllowed, .obstacle = CloseObstacle::needsNetAdmin};
  mount({900, 640});
  ASSERT_TRUE(waitForItem("portList"));
  goToConnection();
  openClose();
  save("close_confirmation");
  key(Qt::Key_Tab);
  key(Qt::Key_Return);
  ASSERT_TRUE(QuickScene::waitFor([&] { return closeText("closeCommand") != "<not shown>"; }));
  save("close_refused");
  key(Qt::Key_Escape);
  ASSERT_TRUE(QuickScene::waitFor([&] { return !closeDialogOpen(); }));
  QuickScene::pump(std::chrono::milliseconds(300));  // the dialog's exit transition

  // The hidden owner of :22, asked for from its row's actions.
  click(item("showAll"));
  ASSERT_TRUE(QuickScene::waitFor([&] { return text("countLine") == "6 connections"; }));
  goToRow(":22");
  QObject* menu = scene_->window().contentItem()->findChild<QObject*>("rowActions");
  key(Qt::Key_Menu);
  ASSERT_TRUE(QuickScene::waitFor([&] { return menu->property("opened").toBool(); }));
  auto* entry = menu->findChild<QQuickItem*>("rowActionShowOwners");
  for (int i = 0; i < 6 && focused() != entry; ++i) key(Qt::Key_Down);
  save("owners_menu");
  helper_->result = {.failure = HelperFailure::noAgent};
  key(Qt::Key_Return);
  ASSERT_TRUE(QuickScene::waitFor([&] { return dialogOpen("ownersDialog"); }));
  save("owners_no_agent");
  key(Qt::Key_Escape);
  ASSERT_TRUE(QuickScene::waitFor([&] { return !dialogOpen("ownersDialog"); }));
  helper_->result = {
      .failure = HelperFailure::none,
      .answer = elevation::ownersAnswer(
          {PortRow("TCP", "0.0.0.0:22", 22, thisTestsPid(), std::string("LISTENING"),
                   std::make_shared<const std::string>("sshd"), "0.0.0.0:0",
                   std::make_shared<const ProcessDetails>(ProcessDetails{
                       .path = "/usr/sbin/sshd", .user = "root", .services = {"ssh.service"}}))})};
  QuickScene::pump(std::chrono::milliseconds(300));  // the dialog's exit transition
  chooseShowOwners();
  ASSERT_TRUE(QuickScene::waitFor([&] { return snackbar().startsWith("The owner of 1"); }));
  ASSERT_TRUE(QuickScene::waitFor([&] { return titleOf(":22") == "sshd"; }));
  save("owners_shown");
}

TEST_F(ResultsClosingTest, ScreenshotsOfClosingAndOfHiddenOwners) {
  takeClosingScreenshots("light");
}
TEST_F(ResultsClosingTest, ScreenshotsOfClosingAndOfHiddenOwnersInTheDarkTheme) {
  takeClosingScreenshots("dark");
}

// Traffic in live mode: each connection's card shows the bytes it sent and received and, from the
// second scan on, how fast; a screen reader hears them after the row's line.
class ResultsTrafficTest : public ResultsClosingTest {
 protected:
  // The scan's rows with nginx's connection having carried `sent` and `received` bytes.
  void connectionCarried(std::uint64_t sent, std::uint64_t received) {
    std::vector<PortRow> rows = ownerRows();
    for (PortRow& row : rows) {
      if (row.state() == "ESTABLISHED") {
        row = std::move(row).withTraffic(
            {.bytesSent = sent, .bytesReceived = received, .gap = TrafficGap::none});
      }
    }
    scanSource_->rows = rows;
  }
  QQuickItem* connectionTile() {
    for (int i = 0; i < 10; ++i) {
      QQuickItem* row = tile(i);
      if (row && row->property("subtitle").toString().contains("ESTABLISHED")) return row;
    }
    return nullptr;
  }
  QString tileLine(const char* name) {
    QQuickItem* row = connectionTile();
    return row ? tileText(row, name) : "<not shown>";
  }
  void takeTrafficScreenshot(const char* theme);
};

TEST_F(ResultsTrafficTest, LiveModeShowsEachConnectionsBytesAndHowFastTheyGo) {
  connectionCarried(1'258'291, 348'160);
  mount();
  ASSERT_TRUE(waitForItem("portList"));
  click(item("showAll"));
  ASSERT_TRUE(QuickScene::waitFor([&] { return connectionTile() != nullptr; }));
  // Outside live mode, the amounts alone; a listener shows none.
  EXPECT_EQ(tileLine("tileSent"), "\u2191 1.2\u00A0MB");
  EXPECT_EQ(tileLine("tileReceived"), "\u2193 340\u00A0KB");
  EXPECT_FALSE(tile(0)->findChild<QQuickItem*>("tileTraffic")->isVisible()) << "a listener";

  click(item("liveSwitch"));
  ASSERT_TRUE(QuickScene::waitFor([&] { return bridge()->property("live").toBool(); }));
  // About a second later the connection has sent 100 KB and received 20 KB more.
  connectionCarried(1'258'291 + 102'400, 348'160 + 20'480);
  ASSERT_TRUE(QuickScene::waitFor([&] { return tileLine("tileSent").contains("/s"); },
                                  std::chrono::seconds(4)));
  EXPECT_TRUE(tileLine("tileSent").startsWith("\u2191 1.3\u00A0MB \u00B7 "))
      << tileLine("tileSent").toStdString();
  EXPECT_TRUE(tileLine("tileReceived").startsWith("\u2193 360\u00A0KB \u00B7 "));
  const QString spoken =
      QAccessible::queryAccessibleInterface(connectionTile())->text(QAccessible::Name);
  EXPECT_TRUE(spoken.contains(", sent 1.3\u00A0MB at ")) << spoken.toStdString();
  // The same counts a second later: it carries nothing now.
  ASSERT_TRUE(QuickScene::waitFor([&] { return tileLine("tileSent").endsWith(" 0\u00A0B/s"); },
                                  std::chrono::seconds(4)))
      << tileLine("tileSent").toStdString();
  click(item("liveSwitch"));
  ASSERT_TRUE(QuickScene::waitFor([&] { return !tileLine("tileSent").contains("/s"); },
                                  std::chrono::seconds(3)));
}

// The cards in live mode, for looking at, written to the build folder.
void ResultsTrafficTest::takeTrafficScreenshot(const char* theme) {
  const QDir folder(QStringLiteral(VELKIN_SCREENSHOT_DIR));
  ASSERT_TRUE(folder.mkpath("."));
  settings_->texts["themeMode"] = theme;
  connectionCarried(1'258'291, 348'160);
  mount({900, 640});
  ASSERT_TRUE(waitForItem("portList"));
  click(item("showAll"));
  click(item("liveSwitch"));
  ASSERT_TRUE(QuickScene::waitFor([&] { return bridge()->property("live").toBool(); }));
  connectionCarried(1'258'291 + 36'100, 348'160 + 2'200);
  ASSERT_TRUE(QuickScene::waitFor([&] { return tileLine("tileSent").contains("/s"); },
                                  std::chrono::seconds(4)));
  QTest::mouseMove(&scene_->window(), QPoint(450, 620));  // no tooltip over the picture
  QuickScene::pump(std::chrono::milliseconds(400));
  const QString path = folder.filePath(QStringLiteral("traffic_live_%1.png").arg(theme));
  EXPECT_TRUE(scene_->grab().save(path)) << path.toStdString();
  // The process's totals in its details view.
  focusSearchField();
  key(Qt::Key_Down);
  for (int i = 0; i < 10 && !focusedSubtitle().contains("ESTABLISHED"); ++i) key(Qt::Key_Down);
  openDetailsFromTheKeyboard();
  QuickScene::pump(std::chrono::milliseconds(400));
  const QString details = folder.filePath(QStringLiteral("traffic_details_%1.png").arg(theme));
  EXPECT_TRUE(scene_->grab().save(details)) << details.toStdString();
  key(Qt::Key_Escape);
  click(item("liveSwitch"));
}

TEST_F(ResultsTrafficTest, ScreenshotOfTrafficInLiveMode) {
  takeTrafficScreenshot("light");
}
TEST_F(ResultsTrafficTest, ScreenshotOfTrafficInLiveModeInTheDarkTheme) {
  takeTrafficScreenshot("dark");
}

}  // namespace
}  // namespace velkin
