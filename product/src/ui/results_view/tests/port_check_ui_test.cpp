// The port check in the real views, on Qt's offscreen platform, with a facts source of the
// test's: a search for a port that no row has says what the check found, with the commands that
// help to copy; the details of Windows' System process name what HTTP.sys serves.
#include <gtest/gtest.h>

#include <QtQml/qqmlextensionplugin.h>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "core/src/app/app_providers/core_providers.h"
#include "core/src/app/locale/orvane_locale_controller.h"
#include "core/src/app/orvane_app/desktop_brightness.h"
#include "core/src/app/orvane_app/mount_orvane_app.h"
#include "core/src/testing/fake_settings_service.h"
#include "core/src/testing/test_app_spec.h"
#include "core/src/ui/controls/tests/support/quick_scene.h"
#include "engine/app_side/qt_event_loop.h"
#include "product/src/di/port_check_controller.h"
#include "product/src/di/port_scan_source_provider.h"
#include "product/src/di/ports_controller.h"
#include "product/src/ui/results_view/port_check_bridge.h"
#include "product/src/ui/results_view/results_area_bridge.h"

Q_IMPORT_QML_PLUGIN(Velkin_UiPlugin)

namespace velkin {
namespace {

using orvane::testing::QuickScene;

constexpr char kHome[] = R"(
import QtQuick
import Orvane.Ui
import Velkin.Ui
Item {
  objectName: "testHome"
  ResultsArea { anchors.fill: parent }
  SnackbarHost { anchors.fill: parent }
}
)";

// Every scan gives the same rows.
class FixedScanSource : public PortScanSource {
 public:
  std::vector<PortRow> rows;
  runtime::Future<std::vector<PortRow>> scan(ScanTimings*) const override {
    return runtime::makeReadyFuture(rows);
  }
};

// Answers each question when the test says so, with the facts the test set for the port.
class FakeFactsSource : public PortFactsSource {
 public:
  mutable std::vector<PortQuestion> questions;
  mutable std::deque<runtime::Promise<PortFacts>> pending;
  bool hold = false;
  // An excluded range for TCP, and the dynamic range for UDP.
  std::optional<ExcludedRange> excludedTcp = ExcludedRange{{49990, 50089}, false};
  HttpServiceFacts http;
  mutable int httpAsked = 0;

  PortFacts factsOf(const PortQuestion& question) const {
    PortFacts facts{.port = question.port};
    for (const PortProtocol protocol : question.protocols) {
      for (const AddressFamily family : {AddressFamily::ipv4, AddressFamily::ipv6}) {
        FamilyFacts each{protocol, family, {}, {}, PortRange{49152, 65535}};
        if (protocol == PortProtocol::tcp && excludedTcp &&
            excludedTcp->range.contains(facts.port)) {
          each.excluded = {*excludedTcp};
          each.bind = {BindOutcome::refused, 10013, "An attempt was made to access a socket"};
        }
        facts.families.push_back(std::move(each));
      }
    }
    return facts;
  }
  runtime::Future<PortFacts> facts(PortQuestion question) const override {
    questions.push_back(question);
    if (!hold) return runtime::makeReadyFuture(factsOf(question));
    pending.emplace_back();
    return pending.back().future();
  }
  runtime::Future<HttpServiceFacts> httpService() const override {
    ++httpAsked;
    return runtime::makeReadyFuture(http);
  }
  void release() {
    for (std::size_t i = 0; i < pending.size(); ++i) {
      const PortQuestion& question = questions[questions.size() - pending.size() + i];
      if (!pending[i].isSettled()) pending[i].resolve(factsOf(question));
    }
  }
};

PortRow listener(const char* local, std::int64_t port, std::int64_t pid, const char* name) {
  return PortRow("TCP", local, port, pid, std::string("LISTENING"),
                 std::make_shared<const std::string>(name), "0.0.0.0:0");
}

class PortCheckUiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    orvane::testing::ensureGuiApplication();
    qunsetenv("ORVANE_LOCALE");
    settings_->texts["locale"] = "en";
    settings_->texts["themeMode"] = "light";
    scans_->rows = {listener("0.0.0.0:80", 80, 4, "System"),
                    listener("0.0.0.0:135", 135, 1000, "svchost.exe"),
                    listener("0.0.0.0:445", 445, 4, "System")};
    ASSERT_TRUE(homeDir_.isValid());
    QFile file(homeDir_.filePath("TestHome.qml"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(kHome);
  }
  void TearDown() override {
    facts_->release();
    scene_.reset();
    QuickScene::pump(std::chrono::milliseconds(1));
  }

  void mount(QSize size = {1100, 760}) {
    scene_ = std::make_unique<QuickScene>(size);
    orvane::mountOrvaneApp(scene_->engine(), scene_->window(), container_,
                           QUrl::fromLocalFile(homeDir_.filePath("TestHome.qml")), desktop_);
    ASSERT_TRUE(QuickScene::waitFor([&] { return item("portList") != nullptr; }));
  }

  // The item of this name that is on screen: not one of a view taken off the screen, nor one of
  // the list view while a load hides it.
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
  // The shown items of this name, from top to bottom (through the visual tree, where the
  // repeaters' items are).
  std::vector<QQuickItem*> shown(const char* name) const {
    std::vector<QQuickItem*> found;
    std::vector<QQuickItem*> pending = {scene_->window().contentItem()};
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
  std::vector<QString> texts(const char* name) const {
    std::vector<QString> found;
    for (QQuickItem* at : shown(name)) found.push_back(at->property("text").toString());
    return found;
  }
  QString text(const char* name) const {
    QQuickItem* found = item(name);
    return found ? found->property("text").toString() : QStringLiteral("<not on screen>");
  }
  void search(const char* text) {
    scene_->window().requestActivate();
    QQuickItem* field = item("searchField");
    const QPointF center = field->mapToScene(QPointF(field->width() / 2, field->height() / 2));
    QTest::mouseClick(&scene_->window(), Qt::LeftButton, {}, center.toPoint());
    QTest::keyClick(&scene_->window(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&scene_->window(), Qt::Key_Backspace);
    for (const char* key = text; *key; ++key) QTest::keyClick(&scene_->window(), *key);
  }
  bool portCheckShown() const {
    QQuickItem* check = item("portCheck");
    return check && check->isVisible();
  }
  QObject* resultsBridge() const {
    return scene_->window().contentItem()->findChild<QObject*>("resultsAreaBridge");
  }

  engine::QtEventLoop loop_;
  std::shared_ptr<orvane::testing::FakeSettingsService> settings_ =
      std::make_shared<orvane::testing::FakeSettingsService>();
  std::shared_ptr<FixedScanSource> scans_ = std::make_shared<FixedScanSource>();
  std::shared_ptr<FakeFactsSource> facts_ = std::make_shared<FakeFactsSource>();
  runtime::ProviderContainer container_{
      {orvane::appSpecProvider.overrideWithValue(orvane::testing::testAppSpec()),
       orvane::settingsServiceProvider.overrideWithValue(settings_),
       portScanSourceProvider.overrideWithValue(std::shared_ptr<const PortScanSource>(scans_)),
       portFactsSourceProvider.overrideWithValue(std::shared_ptr<const PortFactsSource>(facts_))}};
  orvane::DesktopBrightness desktop_;
  QTemporaryDir homeDir_;
  std::unique_ptr<QuickScene> scene_;
};

TEST_F(PortCheckUiTest, AReservedPortSaysWhatWindowsKeepsAndHowToFreeIt) {
  facts_->hold = true;
  mount();
  search("50000");
  ASSERT_TRUE(QuickScene::waitFor([&] { return portCheckShown(); }));
  EXPECT_FALSE(item("noMatches")->isVisible());
  EXPECT_EQ(text("portCheckHeadline"), "Checking port 50000\u2026");
  // Asked once the search rests, and once only for a port typed key by key.
  ASSERT_TRUE(QuickScene::waitFor([&] { return !facts_->questions.empty(); }));
  QuickScene::pump(std::chrono::milliseconds(300));
  ASSERT_EQ(facts_->questions.size(), 1u);
  EXPECT_EQ(facts_->questions[0].port, 50000);
  EXPECT_FALSE(facts_->questions[0].askHttpService);

  facts_->release();
  ASSERT_TRUE(QuickScene::waitFor(
      [&] { return text("portCheckHeadline") == "Port 50000 is not used by any program."; }));
  EXPECT_EQ(item("portCheckHeadline")->property("textFormat").toInt(), Qt::PlainText);
  const std::vector<QString> reasons = texts("portCheckReason");
  ASSERT_GE(reasons.size(), 2u);
  EXPECT_EQ(reasons[0],
            "Windows keeps ports 49990–50089 for itself (an excluded port range, often reserved "
            "by Hyper-V, WSL or Docker).");
  EXPECT_EQ(reasons[1], "Any program may use it.");
  EXPECT_EQ(texts("portCheckScope")[0], "Applies to: TCP/IPv4, TCP/IPv6");
  EXPECT_EQ(text("portCheckRemediesHeading"), "What you can do");
  std::vector<QString> commands = texts("commandText");
  ASSERT_GE(commands.size(), 2u);
  EXPECT_EQ(commands[0], "net stop winnat");
  EXPECT_EQ(commands[1], "net start winnat");
  for (QQuickItem* shownText : shown("commandText")) {
    EXPECT_EQ(shownText->property("textFormat").toInt(), Qt::PlainText);
  }

  // A command's copy button puts it on the clipboard.
  QGuiApplication::clipboard()->clear();
  QQuickItem* copy = shown("copyCommand").at(1);
  EXPECT_EQ(copy->property("toolTipText").toString(), "Copy command");
  const QPointF center = copy->mapToScene(QPointF(copy->width() / 2, copy->height() / 2));
  QTest::mouseClick(&scene_->window(), Qt::LeftButton, {}, center.toPoint());
  EXPECT_TRUE(QuickScene::waitFor(
      [&] { return QGuiApplication::clipboard()->text() == "net start winnat"; }));

  // The language changes the verdict at once, without another check.
  settings_->texts["locale"] = "de";
  (void)container_.notifier(orvane::orvaneLocaleProvider).set(orvane::OrvaneLocale::de);
  ASSERT_TRUE(QuickScene::waitFor([&] {
    return text("portCheckHeadline") == "Port 50000 wird von keinem Programm verwendet.";
  }));
  EXPECT_EQ(facts_->questions.size(), 1u);
}

TEST_F(PortCheckUiTest, OnlyTheLatestPortIsCheckedAndAListedPortIsNot) {
  mount();
  search("135");  // listed: no check
  QuickScene::pump(std::chrono::milliseconds(50));
  EXPECT_FALSE(portCheckShown());
  EXPECT_TRUE(facts_->questions.empty());

  search("4999");
  ASSERT_TRUE(QuickScene::waitFor(
      [&] { return text("portCheckHeadline") == "Port 4999 is not used by any program."; }));
  EXPECT_EQ(texts("portCheckReason").at(0), "Any program may use it.");
  QTest::keyClick(&scene_->window(), '0');
  ASSERT_TRUE(QuickScene::waitFor(
      [&] { return text("portCheckHeadline") == "Port 49990 is not used by any program."; }));
  EXPECT_EQ(facts_->questions.back().port, 49990);

  // A live update of the same rows checks nothing again; another search word leaves the check.
  (void)container_.notifier(portsProvider).refresh();
  QuickScene::pump(std::chrono::milliseconds(100));
  EXPECT_EQ(facts_->questions.size(), 2u);
  search("svc");
  EXPECT_TRUE(QuickScene::waitFor([&] { return !portCheckShown(); }));
  EXPECT_FALSE(container_.read(portCheckProvider)->port);
  search("zzz");
  EXPECT_TRUE(QuickScene::waitFor([&] { return item("noMatches")->isVisible(); }));
  EXPECT_FALSE(portCheckShown());
}

TEST_F(PortCheckUiTest, TabReachesTheCommandsCopyButtonsAndSpaceCopies) {
  mount();
  search("50000");
  ASSERT_TRUE(QuickScene::waitFor([&] { return !shown("copyCommand").empty(); }));
  // From the search field: the filter menu, the cards-or-table choice, the two switches, the
  // refresh button, then the first command.
  std::vector<QString> order;
  for (int i = 0; i < 6; ++i) {
    QTest::keyClick(&scene_->window(), Qt::Key_Tab);
    QQuickItem* at = scene_->window().activeFocusItem();
    order.push_back(at ? at->objectName() : QString());
  }
  EXPECT_EQ(order, (std::vector<QString>{"filterButton", "firstSegment", "showAll", "liveSwitch",
                                         "refreshButton", "copyCommand"}));
  QGuiApplication::clipboard()->clear();
  QTest::keyClick(&scene_->window(), Qt::Key_Space);
  EXPECT_TRUE(QuickScene::waitFor(
      [&] { return QGuiApplication::clipboard()->text() == "net stop winnat"; }));
}

TEST_F(PortCheckUiTest, TheSystemProcessNamesWhatHttpSysServesOnItsPorts) {
  facts_->http = {{{"http://+:80/Temporary_Listen_Addresses/", {"Everyone"}}},
                  {{"DefaultAppPool", {"HTTP://*:80/"}, {{5124, R"(C:\inetsrv\w3wp.exe)"}}}},
                  false};
  mount();
  QObject* bridge = resultsBridge();
  bool shownDetails = false;
  QMetaObject::invokeMethod(bridge, "showDetails", Q_RETURN_ARG(bool, shownDetails), Q_ARG(int, 0));
  ASSERT_TRUE(shownDetails);
  ASSERT_TRUE(QuickScene::waitFor([&] {
    return bridge->property("details").value<ProcessDetailsView>().note.startsWith("HTTP.sys");
  }));
  EXPECT_EQ(facts_->httpAsked, 1);
  const QString note = bridge->property("details").value<ProcessDetailsView>().note;
  EXPECT_TRUE(note.contains(QStringLiteral("DefaultAppPool"))) << note.toStdString();
  EXPECT_TRUE(note.contains(QStringLiteral("w3wp.exe (5124)"))) << note.toStdString();
  EXPECT_TRUE(note.contains(QStringLiteral("reserved for"))) << note.toStdString();

  // Another process's details ask HTTP.sys nothing.
  QMetaObject::invokeMethod(bridge, "showDetails", Q_RETURN_ARG(bool, shownDetails), Q_ARG(int, 1));
  QuickScene::pump(std::chrono::milliseconds(50));
  EXPECT_EQ(facts_->httpAsked, 1);
  EXPECT_FALSE(bridge->property("details").value<ProcessDetailsView>().note.contains("HTTP.sys"));
}

// The empty list's verdict for looking at, written to the build folder.
class PortCheckScreenshotTest : public PortCheckUiTest {
 protected:
  void takeScreenshot(const char* theme) {
    const QDir folder(QStringLiteral(VELKIN_SCREENSHOT_DIR));
    ASSERT_TRUE(folder.mkpath("."));
    settings_->texts["themeMode"] = theme;
    mount({900, 640});
    search("50000");
    ASSERT_TRUE(QuickScene::waitFor(
        [&] { return text("portCheckHeadline") == "Port 50000 is not used by any program."; }));
    QuickScene::pump(std::chrono::milliseconds(300));  // colours and transitions settle
    const QString path = folder.filePath(QStringLiteral("port_check_reserved_%1.png").arg(theme));
    EXPECT_TRUE(scene_->grab().save(path)) << path.toStdString();
  }
};

TEST_F(PortCheckScreenshotTest, InTheLightTheme) {
  takeScreenshot("light");
}
TEST_F(PortCheckScreenshotTest, InTheDarkTheme) {
  takeScreenshot("dark");
}

}  // namespace
}  // namespace velkin
