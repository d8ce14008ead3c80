// The list as a table, in a real Qt Quick scene on the offscreen platform: the choice of the
// table and its keeping, the header's sorting by mouse and keyboard, the columns' widths, order
// and hiding, the rows' keys and actions, live updates under a sort, the accessible table, the
// filter menu, the host names of remote addresses and Open in browser.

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
#include <map>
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
#include "product/src/di/host_names_provider.h"
#include "product/src/di/port_scan_source_provider.h"
#include "product/src/di/ports_controller.h"
#include "product/src/l10n/app_strings.h"
#include "product/src/logic/parser/port_rows_builder.h"
#include "product/src/ui/results_view/list_sort.h"
#include "product/src/ui/results_view/process_ending_provider.h"
#include "product/src/ui/results_view/save_file_provider.h"
#include "product/src/ui/results_view/table_view_model.h"

Q_IMPORT_QML_PLUGIN(Velkin_UiPlugin)

namespace velkin {
namespace {

using orvane::testing::QuickScene;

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

std::shared_ptr<const std::string> text(const char* value) {
  return std::make_shared<const std::string>(value);
}

ConnectionTraffic carried(std::uint64_t sent, std::uint64_t received) {
  return {.bytesSent = sent, .bytesReceived = received, .gap = TrafficGap::none};
}

// A small machine: listeners of several processes, two connections with their traffic, UDP
// sockets, loopback addresses; each with its user and the port's name where the services file
// has one.
std::vector<PortRow> machineRows() {
  const auto details = [](const char* user) {
    return std::make_shared<const ProcessDetails>(ProcessDetails{.user = std::string(user)});
  };
  const auto root = details("root");
  const auto postgres = details("postgres");
  const auto alice = details("alice");
  std::vector<PortRow> rows;
  rows.push_back(
      PortRow("TCP", "0.0.0.0:80", 80, 812, "LISTENING", text("nginx"), "0.0.0.0:0", root)
          .withPortName(text("http")));
  rows.push_back(PortRow("TCP", "[::]:443", 443, 812, "LISTENING", text("nginx"), "[::]:0", root)
                     .withPortName(text("https")));
  rows.push_back(PortRow("TCP", "127.0.0.1:5432", 5432, 1234, "LISTENING", text("postgres"),
                         "0.0.0.0:0", postgres)
                     .withPortName(text("postgresql")));
  rows.push_back(PortRow("UDP", "0.0.0.0:53", 53, 500, std::nullopt, text("resolved"), "*:*", root)
                     .withPortName(text("domain")));
  rows.push_back(
      PortRow("UDP", "[::1]:5353", 5353, 600, std::nullopt, text("avahi-daemon"), "*:*", root)
          .withPortName(text("mdns")));
  rows.push_back(PortRow("TCP", "127.0.0.1:8080", 8080, 4100, "LISTENING", text("python3"),
                         "0.0.0.0:0", alice));
  rows.push_back(PortRow("TCP", "10.0.0.5:50000", 50000, 4000, "ESTABLISHED", text("firefox"),
                         "140.82.112.3:443", alice)
                     .withTraffic(carried(1'258'291, 348'160)));
  rows.push_back(PortRow("TCP", "10.0.0.5:50001", 50001, 1234, "ESTABLISHED", text("postgres"),
                         "10.0.3.7:5432", postgres)
                     .withTraffic(carried(5'000, 96'000)));
  return sortPortRows(std::move(rows));
}

// Answers every scan with the rows the test holds.
class RowsSource final : public PortScanSource {
 public:
  runtime::Future<std::vector<PortRow>> scan(ScanTimings*) const override {
    ++scans;
    return runtime::makeReadyFuture(rows);
  }
  std::vector<PortRow> rows = machineRows();
  mutable int scans = 0;
};

// Names the addresses the test lists, at once.
class FakeLookup final : public ReverseLookup {
 public:
  std::map<std::string, std::string> names;
  mutable std::vector<std::string> asked;
  runtime::Future<std::optional<std::string>> nameOf(std::string address) const override {
    asked.push_back(address);
    const auto found = names.find(address);
    return runtime::makeReadyFuture(found == names.end() ? std::optional<std::string>()
                                                         : std::optional(found->second));
  }
};

// Ends nothing, and keeps each request.
class FakeEnder final : public ProcessEnder {
 public:
  mutable std::vector<EndRequest> requests;
  runtime::Future<std::vector<EndTarget>> childrenOf(std::vector<EndTarget>) const override {
    return runtime::makeReadyFuture(std::vector<EndTarget>());
  }
  runtime::Future<EndReport> end(EndRequest request) const override {
    requests.push_back(std::move(request));
    return runtime::makeReadyFuture(EndReport{.outcome = EndOutcome::ended});
  }
};

class PortTableTest : public ::testing::Test {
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
    QuickScene::pump(std::chrono::milliseconds(1));
  }

  void mount(QSize size = {1100, 760}) {
    scene_ = std::make_unique<QuickScene>(size);
    orvane::mountOrvaneApp(scene_->engine(), scene_->window(), *container_,
                           QUrl::fromLocalFile(homeDir_.filePath("TestHome.qml")), desktop_);
    home_ = scene_->item("testHome");
    ASSERT_NE(home_, nullptr);
    scene_->window().requestActivate();
  }
  // Starts again over the same settings, as the next start of the program does.
  void restart() {
    scene_.reset();
    QuickScene::pump(std::chrono::milliseconds(1));
    container_ = makeContainer();
    mount();
  }
  std::unique_ptr<runtime::ProviderContainer> makeContainer() {
    return std::make_unique<runtime::ProviderContainer>(std::vector<runtime::Override>{
        orvane::appSpecProvider.overrideWithValue(orvane::testing::testAppSpec()),
        orvane::settingsServiceProvider.overrideWithValue(
            std::shared_ptr<orvane::SettingsService>(settings_)),
        portScanSourceProvider.overrideWithValue(std::shared_ptr<const PortScanSource>(source_)),
        // The rows bring their own port names.
        servicesFileProvider.overrideWithValue(std::filesystem::path()),
        reverseLookupProvider.overrideWithValue(std::shared_ptr<const ReverseLookup>(lookup_)),
        processEndingProvider.overrideWithValue(std::make_shared<const ProcessEndingViewModel>(
            ender_, EndRules{.ownPid = 777, .windows = false}, [] {})),
        // The save dialog answers with the file the test chose.
        saveFileAskerProvider.overrideWithValue(SaveFileAsker(
            [this](orvane::SaveFileRequest) { return runtime::makeReadyFuture(saveChoice_); }))});
  }

  // The shown item of this name, through the visual tree (where the repeaters' items are, and
  // the popups in the window's overlay).
  QQuickItem* item(const QString& name) const {
    std::vector<QQuickItem*> pending = {scene_->window().contentItem()};
    while (!pending.empty()) {
      QQuickItem* at = pending.back();
      pending.pop_back();
      if (!at->isVisible()) continue;
      if (at->objectName() == name) return at;
      for (QQuickItem* child : at->childItems()) pending.push_back(child);
    }
    return nullptr;
  }
  QObject* object(const char* name) const {
    return scene_->window().contentItem()->findChild<QObject*>(name);
  }
  QObject* bridge() const { return object("resultsAreaBridge"); }
  int currentRow() const { return bridge()->property("currentRow").toInt(); }
  QQuickItem* focused() const { return scene_->window().activeFocusItem(); }
  void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(&scene_->window(), key, modifiers);
  }
  void type(const std::string& keys) {
    for (const char c : keys) QTest::keyClick(&scene_->window(), c);
  }
  void click(QQuickItem* target, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
             Qt::MouseButton button = Qt::LeftButton) {
    ASSERT_NE(target, nullptr);
    const QPointF center = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
    QTest::mouseClick(&scene_->window(), button, modifiers, center.toPoint());
  }
  bool menuOpen(const char* name) {
    QObject* menu = object(name);
    return menu && menu->property("opened").toBool();
  }
  // Still on screen, on its way in or out.
  bool menuShown(const char* name) {
    QObject* menu = object(name);
    return menu && menu->property("visible").toBool();
  }
  void showTable() {
    ASSERT_TRUE(QuickScene::waitFor([&] { return item("layoutChoice") != nullptr; }));
    click(item("secondSegment"));
    ASSERT_TRUE(QuickScene::waitFor([&] { return item("tableRows") != nullptr; }));
  }
  // The table's line at `index` (made when it is in view).
  QQuickItem* line(int index) const {
    QQuickItem* found = nullptr;
    QMetaObject::invokeMethod(item("tableRows"), "itemAtIndex", Q_RETURN_ARG(QQuickItem*, found),
                              Q_ARG(int, index));
    return found;
  }
  QString cell(int index, ListColumn column) const {
    QQuickItem* row = line(index);
    return row ? row->property("cells").toStringList().value(int(column)) : "<not made>";
  }
  // The lines' values in one column, from the top.
  std::vector<std::string> column(ListColumn which) const {
    std::vector<std::string> values;
    const int count = bridge()->property("rowCount").toInt();
    for (int i = 0; i < count; ++i) values.push_back(cell(i, which).toStdString());
    return values;
  }
  QQuickItem* header(ListColumn which) const {
    return item(QStringLiteral("header_%1").arg(int(which)));
  }
  // Every item under `root` in the visual tree, depth first in the order of the children.
  static std::vector<QQuickItem*> itemsUnder(QQuickItem* root) {
    std::vector<QQuickItem*> found;
    for (QQuickItem* child : root->childItems()) {
      found.push_back(child);
      const std::vector<QQuickItem*> deeper = itemsUnder(child);
      found.insert(found.end(), deeper.begin(), deeper.end());
    }
    return found;
  }
  static QString accessible(QObject* object, QAccessible::Text what = QAccessible::Name) {
    QAccessibleInterface* found = object ? QAccessible::queryAccessibleInterface(object) : nullptr;
    return found ? found->text(what) : QStringLiteral("<none>");
  }
  static QAccessible::Role roleOf(QObject* object) {
    QAccessibleInterface* found = object ? QAccessible::queryAccessibleInterface(object) : nullptr;
    return found ? found->role() : QAccessible::NoRole;
  }
  void takeScreenshots(const char* theme, const char* locale);
  void takeTrafficScreenshot(const char* theme, const char* locale);
  // The machine's rows with firefox's connection having carried `sent` and `received` bytes.
  void firefoxCarried(std::uint64_t sent, std::uint64_t received) {
    for (PortRow& row : source_->rows) {
      if (row.pid() == 4000) row = std::move(row).withTraffic(carried(sent, received));
    }
  }
  // The cells of the line at `index` as a screen reader hears them, in the shown columns' order.
  std::vector<QString> spokenCells(int index) const {
    std::vector<QString> cells;
    QQuickItem* row = line(index);
    if (!row) return cells;
    for (QQuickItem* child : itemsUnder(row)) {
      if (roleOf(child) == QAccessible::Cell) cells.push_back(accessible(child));
    }
    return cells;
  }
  // Where the line of `process` is.
  int lineOf(const char* process) const {
    const std::vector<std::string> names = column(ListColumn::process);
    const auto at = std::find(names.begin(), names.end(), process);
    return at == names.end() ? -1 : int(at - names.begin());
  }

  engine::QtEventLoop loop_;
  std::shared_ptr<orvane::testing::FakeSettingsService> settings_ =
      std::make_shared<orvane::testing::FakeSettingsService>();
  std::shared_ptr<RowsSource> source_ = std::make_shared<RowsSource>();
  std::shared_ptr<FakeLookup> lookup_ = std::make_shared<FakeLookup>();
  std::shared_ptr<FakeEnder> ender_ = std::make_shared<FakeEnder>();
  std::optional<orvane::SaveFileChoice> saveChoice_;
  std::unique_ptr<runtime::ProviderContainer> container_ = makeContainer();
  orvane::DesktopBrightness desktop_;
  QTemporaryDir homeDir_;
  std::unique_ptr<QuickScene> scene_;
  QQuickItem* home_ = nullptr;
};

using Values = std::vector<std::string>;

TEST_F(PortTableTest, TheTableIsChosenBesideTheSwitchesShowsTwentyRowsAndIsKept) {
  // Sixty listeners: at the default size, at least twenty lines are in view.
  source_->rows.clear();
  for (int port = 1; port <= 60; ++port) {
    source_->rows.push_back(PortRow("TCP", "0.0.0.0:" + std::to_string(port), port, 4, "LISTENING",
                                    text("System"), "0.0.0.0:0"));
  }
  mount();
  ASSERT_TRUE(QuickScene::waitFor([&] { return item("portList") != nullptr; }))
      << "cards are the default";
  EXPECT_EQ(item("tableRows"), nullptr);
  QQuickItem* choice = item("layoutChoice");
  ASSERT_NE(choice, nullptr);
  EXPECT_EQ(accessible(choice), "List layout");
  EXPECT_EQ(accessible(item("firstSegment")), "Cards");
  EXPECT_EQ(roleOf(item("secondSegment")), QAccessible::RadioButton);

  showTable();
  EXPECT_EQ(item("portList"), nullptr);
  EXPECT_EQ(settings_->texts["listView"], "table");
  QQuickItem* rows = item("tableRows");
  int whole = 0;
  for (int i = 0; i < 60; ++i) {
    QQuickItem* row = line(i);
    if (!row) continue;
    const QRectF shown = row->mapRectToItem(rows, QRectF(0, 0, row->width(), row->height()));
    if (shown.top() >= -0.5 && shown.bottom() <= rows->height() + 0.5) ++whole;
  }
  EXPECT_GE(whole, 20);
  // A line scrolled away leaves the window (the view makes only the lines in view).
  QPointer<QQuickItem> first = line(0);
  ASSERT_TRUE(first);
  QMetaObject::invokeMethod(rows, "positionViewAtEnd");
  QMetaObject::invokeMethod(rows, "forceLayout");
  QuickScene::pump(std::chrono::milliseconds(50));
  EXPECT_TRUE(!first || !first->window()) << "a line out of view is kept";

  restart();
  ASSERT_TRUE(QuickScene::waitFor([&] { return item("tableRows") != nullptr; }))
      << "the table again after a restart";
  EXPECT_TRUE(item("secondSegment")->property("checked").toBool());

  // The keyboard chooses too: Left and Right on the chosen side.
  item("secondSegment")->forceActiveFocus(Qt::TabFocusReason);
  key(Qt::Key_Left);
  ASSERT_TRUE(QuickScene::waitFor([&] { return item("portList") != nullptr; }));
  EXPECT_EQ(settings_->texts["listView"], "cards");
  EXPECT_TRUE(item("firstSegment")->hasActiveFocus()) << "the keyboard goes with the choice";
}

TEST_F(PortTableTest, HeadersSortByAClickAgainReversedAndWithShiftByAFurtherKey) {
  settings_->flags["showAll"] = true;
  mount();
  showTable();
  // The default order: listening first, then by port.
  EXPECT_EQ(column(ListColumn::port),
            (Values{"53", "80", "443", "5353", "5432", "8080", "50000", "50001"}));

  click(header(ListColumn::process));
  EXPECT_EQ(column(ListColumn::process), (Values{"avahi-daemon", "firefox", "nginx", "nginx",
                                                 "postgres", "postgres", "python3", "resolved"}));
  EXPECT_EQ(settings_->texts["sort"], "processName");
  EXPECT_EQ(accessible(header(ListColumn::process), QAccessible::Description), "ascending");
  EXPECT_TRUE(header(ListColumn::process)->findChild<QQuickItem*>("sortArrow")->isVisible());
  EXPECT_FALSE(header(ListColumn::port)->findChild<QQuickItem*>("sortArrow")->isVisible());

  click(header(ListColumn::process));
  EXPECT_EQ(column(ListColumn::process).front(), "resolved");
  EXPECT_EQ(settings_->texts["sort"], "-processName");

  // Shift+click: the PID orders the two postgres and the two nginx rows.
  click(header(ListColumn::pid));
  click(header(ListColumn::user), Qt::ShiftModifier);
  click(header(ListColumn::port), Qt::ShiftModifier);
  click(header(ListColumn::port), Qt::ShiftModifier);
  EXPECT_EQ(settings_->texts["sort"], "pid,user,-port");
  EXPECT_EQ(column(ListColumn::port),
            (Values{"53", "5353", "443", "80", "50001", "5432", "50000", "8080"}));
  EXPECT_EQ(accessible(header(ListColumn::port), QAccessible::Description),
            "descending, sort key 3");
  // The order is said as a whole for a screen reader, where it can hear it change.
  QObject* announcement = object("sortAnnouncement");
  EXPECT_EQ(roleOf(announcement), QAccessible::StatusBar);
  EXPECT_EQ(accessible(announcement),
            "Sorted by PID, ascending, then by User, ascending, then by Port, descending");

  restart();
  ASSERT_TRUE(QuickScene::waitFor([&] { return item("tableRows") != nullptr; }));
  EXPECT_EQ(column(ListColumn::port),
            (Values{"53", "5353", "443", "80", "50001", "5432", "50000", "8080"}))
      << "the order comes back with the next start";
}

TEST_F(PortTableTest, TheHeaderIsReachedByTabAndWorkedByTheKeyboard) {
  mount();
  showTable();
  item("refreshButton")->forceActiveFocus(Qt::TabFocusReason);
  key(Qt::Key_Tab);
  ASSERT_NE(focused(), nullptr);
  EXPECT_EQ(focused()->objectName(), "header_0") << "Tab goes from refresh to the header";
  EXPECT_EQ(accessible(focused()), "Port");
  EXPECT_EQ(roleOf(focused()), QAccessible::ColumnHeader);

  // Right to the protocol, Space sorts by it; End to the port name, Enter sorts by it.
  key(Qt::Key_Right);
  EXPECT_EQ(focused()->objectName(), "header_1");
  key(Qt::Key_Space);
  EXPECT_EQ(settings_->texts["sort"], "protocol");
  key(Qt::Key_End);
  EXPECT_EQ(focused()->objectName(), "header_8");
  key(Qt::Key_Return);
  EXPECT_EQ(settings_->texts["sort"], "portName");
  key(Qt::Key_Return);
  EXPECT_EQ(settings_->texts["sort"], "-portName");
  key(Qt::Key_Home);
  key(Qt::Key_Enter, Qt::ShiftModifier);
  EXPECT_EQ(settings_->texts["sort"], "-portName,port");

  // Ctrl+Right widens the column, Ctrl+Left narrows it; both are kept.
  key(Qt::Key_Right, Qt::ControlModifier);
  key(Qt::Key_Right, Qt::ControlModifier);
  EXPECT_EQ(header(ListColumn::port)->width(), 96 + 32);
  EXPECT_NE(settings_->texts["columns"].find("port:128"), std::string::npos);

  // The Menu key opens the columns' menu on the column: hide the protocol, move the port right.
  key(Qt::Key_Right);
  key(Qt::Key_Menu);
  ASSERT_TRUE(QuickScene::waitFor([&] { return menuOpen("columnsMenu"); }));
  EXPECT_EQ(object("columnsMenu")->property("title").toString(), "Columns");
  EXPECT_EQ(focused()->objectName(), "columnEntry_0");
  key(Qt::Key_Down);
  EXPECT_EQ(focused()->objectName(), "columnEntry_1");
  EXPECT_TRUE(focused()->property("checked").toBool());
  key(Qt::Key_Return);
  ASSERT_TRUE(QuickScene::waitFor([&] { return !menuShown("columnsMenu"); }));
  EXPECT_EQ(header(ListColumn::protocol), nullptr);
  EXPECT_EQ(settings_->texts["hiddenColumns"], "protocol,bytesSent,bytesReceived");
  EXPECT_NE(focused(), nullptr);
  key(Qt::Key_Home);
  key(Qt::Key_F10, Qt::ShiftModifier);
  ASSERT_TRUE(QuickScene::waitFor([&] { return menuOpen("columnsMenu"); }));
  for (int i = 0; i < 20 && focused()->objectName() != "moveColumnRight"; ++i) key(Qt::Key_Down);
  ASSERT_EQ(focused()->objectName(), "moveColumnRight");
  key(Qt::Key_Return);
  ASSERT_TRUE(QuickScene::waitFor([&] { return !menuShown("columnsMenu"); }));
  EXPECT_EQ(settings_->texts["columns"].substr(0, 30), "protocol:88,localAddress:168,p");
  EXPECT_LT(header(ListColumn::localAddress)->mapToScene({0, 0}).x(),
            header(ListColumn::port)->mapToScene({0, 0}).x());

  // Down goes to the rows, on the first.
  header(ListColumn::localAddress)->forceActiveFocus(Qt::TabFocusReason);
  key(Qt::Key_Down);
  EXPECT_TRUE(item("tableRows")->hasActiveFocus());
  EXPECT_EQ(currentRow(), 0);
}

// The traffic's columns do not fit the default window beside the others: the header's menu shows
// them, and they show what the cards show, sort by the bytes and are kept.
TEST_F(PortTableTest, TheTrafficColumnsComeFromTheMenuShowTheCardsValuesAndSortByBytes) {
  settings_->flags["showAll"] = true;
  mount();
  showTable();
  EXPECT_EQ(header(ListColumn::sent), nullptr) << "hidden at first";
  EXPECT_EQ(header(ListColumn::received), nullptr);
  EXPECT_LE(
      header(ListColumn::portName)->mapToScene({header(ListColumn::portName)->width(), 0}).x(),
      1100)
      << "the columns shown at first fit the default window";

  // The menu's last entries show them, Sent then Received.
  for (const int entry : {9, 10}) {
    header(ListColumn::port)->forceActiveFocus(Qt::TabFocusReason);
    key(Qt::Key_Menu);
    ASSERT_TRUE(QuickScene::waitFor([&] { return menuOpen("columnsMenu"); }));
    for (int i = 0; i < entry; ++i) key(Qt::Key_Down);
    ASSERT_EQ(focused()->objectName(), QStringLiteral("columnEntry_%1").arg(entry));
    EXPECT_EQ(focused()->property("text").toString(), entry == 9 ? "Sent" : "Received");
    EXPECT_FALSE(focused()->property("checked").toBool());
    key(Qt::Key_Return);
    ASSERT_TRUE(QuickScene::waitFor([&] { return !menuShown("columnsMenu"); }));
  }
  ASSERT_NE(header(ListColumn::sent), nullptr);
  ASSERT_NE(header(ListColumn::received), nullptr);
  EXPECT_EQ(accessible(header(ListColumn::sent)), "Sent");
  EXPECT_EQ(roleOf(header(ListColumn::received)), QAccessible::ColumnHeader);
  EXPECT_EQ(settings_->texts["hiddenColumns"], "");
  EXPECT_NE(settings_->texts["columns"].find("bytesSent:160,bytesReceived:160"), std::string::npos);

  const int firefox = lineOf("firefox");
  ASSERT_GE(firefox, 0);
  EXPECT_EQ(cell(firefox, ListColumn::sent), "\u2191 1.2\u00A0MB");
  EXPECT_EQ(cell(firefox, ListColumn::received), "\u2193 340\u00A0KB");
  EXPECT_EQ(cell(lineOf("nginx"), ListColumn::sent), "") << "a listener keeps no counts";
  EXPECT_EQ(cell(lineOf("resolved"), ListColumn::received), "") << "nor does UDP";
  std::vector<QString> spoken = spokenCells(firefox);
  ASSERT_EQ(spoken.size(), 11u);
  EXPECT_EQ(spoken[9], "1.2\u00A0MB");
  EXPECT_EQ(spoken[10], "340\u00A0KB");

  // By bytes as numbers (4.9 KB before 1.2 MB), the rows without counts last either way. (The
  // columns are beyond the window's right edge: the keyboard sorts.)
  const auto sortBy = [&](ListColumn which) {
    const QString name = QStringLiteral("header_%1").arg(int(which));
    if (focused()->objectName() != name) {
      header(ListColumn::port)->forceActiveFocus(Qt::TabFocusReason);
      key(Qt::Key_End);
      if (which == ListColumn::sent) key(Qt::Key_Left);
    }
    ASSERT_EQ(focused()->objectName(), QStringLiteral("header_%1").arg(int(which)));
    key(Qt::Key_Space);
  };
  sortBy(ListColumn::sent);
  EXPECT_EQ(settings_->texts["sort"], "bytesSent");
  const Values ascending = column(ListColumn::sent);
  ASSERT_EQ(ascending.size(), 8u);
  EXPECT_EQ(ascending,
            (Values{"\u2191 4.9\u00A0KB", "\u2191 1.2\u00A0MB", "", "", "", "", "", ""}));
  sortBy(ListColumn::sent);
  EXPECT_EQ(settings_->texts["sort"], "-bytesSent");
  EXPECT_EQ(column(ListColumn::sent),
            (Values{"\u2191 1.2\u00A0MB", "\u2191 4.9\u00A0KB", "", "", "", "", "", ""}));
  sortBy(ListColumn::received);
  EXPECT_EQ(column(ListColumn::received)[0], "\u2193 94\u00A0KB");
  sortBy(ListColumn::received);
  EXPECT_EQ(column(ListColumn::received)[0], "\u2193 340\u00A0KB");

  // In live mode, the rate beside the bytes, as on the card; in words for a screen reader.
  click(item("liveSwitch"));
  ASSERT_TRUE(QuickScene::waitFor([&] { return bridge()->property("live").toBool(); }));
  firefoxCarried(1'258'291 + 102'400, 348'160 + 20'480);
  ASSERT_TRUE(
      QuickScene::waitFor([&] { return cell(lineOf("firefox"), ListColumn::sent).contains("/s"); },
                          std::chrono::seconds(4)));
  const QString sent = cell(lineOf("firefox"), ListColumn::sent);
  EXPECT_TRUE(sent.startsWith("\u2191 1.3\u00A0MB \u00B7 ")) << sent.toStdString();
  EXPECT_TRUE(sent.endsWith("B/s")) << sent.toStdString();
  EXPECT_TRUE(
      cell(lineOf("firefox"), ListColumn::received).startsWith("\u2193 360\u00A0KB \u00B7 "));
  spoken = spokenCells(lineOf("firefox"));
  ASSERT_EQ(spoken.size(), 11u);
  EXPECT_TRUE(spoken[9].startsWith("1.3\u00A0MB at ")) << spoken[9].toStdString();
  click(item("liveSwitch"));
  ASSERT_TRUE(QuickScene::waitFor([&] { return !bridge()->property("live").toBool(); }));

  // The columns and the order come back at the next start.
  restart();
  ASSERT_TRUE(QuickScene::waitFor([&] { return item("tableRows") != nullptr; }));
  ASSERT_NE(header(ListColumn::sent), nullptr);
  ASSERT_NE(header(ListColumn::received), nullptr);
  EXPECT_EQ(settings_->texts["sort"], "-bytesReceived");
  EXPECT_EQ(cell(0, ListColumn::process), "firefox");
}

// Every language's titles of the traffic's columns fit their columns at their first width.
TEST_F(PortTableTest, TheTrafficTitlesFitInEveryLanguage) {
  settings_->texts["listView"] = "table";
  settings_->texts["hiddenColumns"] = "localAddress,user,portName";
  settings_->texts["columns"] =
      "port,protocol,remoteAddress,state,processName,pid,bytesSent,bytesReceived";
  mount();
  ASSERT_TRUE(QuickScene::waitFor([&] { return item("tableRows") != nullptr; }));
  for (const orvane::OrvaneLocale locale : orvane::kOrvaneLocales) {
    (void)container_->notifier(orvane::orvaneLocaleProvider).set(locale);
    QuickScene::pump(std::chrono::milliseconds(20));
    for (const ListColumn which : {ListColumn::sent, ListColumn::received}) {
      ASSERT_NE(header(which), nullptr);
      QQuickItem* title = header(which)->findChild<QQuickItem*>("headerTitle");
      ASSERT_NE(title, nullptr);
      const QString shown = title->property("text").toString();
      EXPECT_EQ(shown.toStdString(), columnTitle(which, appStringsFor(locale)))
          << orvane::localeCode(locale);
      EXPECT_FALSE(title->property("truncated").toBool())
          << orvane::localeCode(locale) << ": " << shown.toStdString();
    }
  }
}

TEST_F(PortTableTest, TheRowsKeysAndActionsAreTheCards) {
  settings_->flags["showAll"] = true;
  QTemporaryDir bin;
  ASSERT_TRUE(bin.isValid());
  const QString log = bin.filePath("log");
  QFile opener(bin.filePath("xdg-open"));
  ASSERT_TRUE(opener.open(QIODevice::WriteOnly));
  opener.write("#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$OPENER_LOG\"\n");
  opener.close();
  opener.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  const QByteArray path = qgetenv("PATH");
  qputenv("PATH", bin.path().toUtf8());
  qputenv("OPENER_LOG", log.toUtf8());

  mount();
  showTable();
  item("searchField")->forceActiveFocus(Qt::TabFocusReason);
  key(Qt::Key_Down);
  EXPECT_TRUE(item("tableRows")->hasActiveFocus());
  EXPECT_EQ(currentRow(), 0);
  EXPECT_TRUE(line(0)->findChild<QQuickItem*>("focusRing")->isVisible());
  key(Qt::Key_End);
  EXPECT_EQ(currentRow(), 7);
  key(Qt::Key_Up);
  key(Qt::Key_PageUp);
  EXPECT_EQ(currentRow(), 0);
  key(Qt::Key_Down);
  key(Qt::Key_Down);  // :443, a TCP listener of nginx
  QGuiApplication::clipboard()->clear();
  key(Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "TCP :443 \u2014 nginx (812)");
  ASSERT_TRUE(QuickScene::waitFor([&] { return home_->property("messageCount").toInt() == 1; }));

  // Enter opens the row's actions; a TCP listener offers the browser, on localhost.
  key(Qt::Key_Return);
  ASSERT_TRUE(QuickScene::waitFor([&] { return menuOpen("rowActions"); }));
  EXPECT_EQ(focused()->objectName(), "rowActionCopy");
  for (int i = 0; i < 6 && focused()->objectName() != "rowActionOpenInBrowser"; ++i) {
    key(Qt::Key_Down);
  }
  ASSERT_EQ(focused()->objectName(), "rowActionOpenInBrowser");
  EXPECT_EQ(focused()->property("text").toString(), "Open in browser");
  key(Qt::Key_Return);
  const bool opened =
      QuickScene::waitFor([&] { return QFile::exists(log); }, std::chrono::seconds(10));
  qputenv("PATH", path);
  ASSERT_TRUE(opened);
  QuickScene::pump(std::chrono::milliseconds(100));
  QFile written(log);
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  EXPECT_EQ(written.readAll(), "http://localhost:443/\n");
  EXPECT_TRUE(item("tableRows")->hasActiveFocus()) << "the keyboard is back on the row";

  // A connection offers no browser; Menu and Shift+F10 open the actions too; Delete asks before
  // ending its process.
  key(Qt::Key_End);
  key(Qt::Key_Menu);
  ASSERT_TRUE(QuickScene::waitFor([&] { return menuOpen("rowActions"); }));
  EXPECT_FALSE(item("rowActionOpenInBrowser"));
  key(Qt::Key_Escape);
  ASSERT_TRUE(QuickScene::waitFor([&] { return !menuShown("rowActions"); }));
  key(Qt::Key_F10, Qt::ShiftModifier);
  ASSERT_TRUE(QuickScene::waitFor([&] { return menuOpen("rowActions"); }));
  key(Qt::Key_Escape);
  ASSERT_TRUE(QuickScene::waitFor([&] { return !menuShown("rowActions"); }));
  key(Qt::Key_Delete);
  ASSERT_TRUE(QuickScene::waitFor([&] { return menuOpen("endDialog"); }));
  key(Qt::Key_Escape);
  ASSERT_TRUE(QuickScene::waitFor([&] { return !menuShown("endDialog"); }));
  EXPECT_TRUE(ender_->requests.empty());

  // A click makes a line current, a right click opens its actions.
  click(line(2));
  EXPECT_EQ(currentRow(), 2);
  click(line(3), Qt::NoModifier, Qt::RightButton);
  EXPECT_EQ(currentRow(), 3);
  ASSERT_TRUE(QuickScene::waitFor([&] { return menuOpen("rowActions"); }));
  key(Qt::Key_Escape);
}

// A live update under a sort: the new row goes where the sort puts it, the current row stays on
// its socket, the row at the top stays at the top, and new and closed rows are marked.
TEST_F(PortTableTest, LiveUpdatesKeepTheSortTheCurrentRowAndTheTopRow) {
  source_->rows.clear();
  for (int port = 1000; port < 1080; ++port) {
    source_->rows.push_back(PortRow("TCP", "0.0.0.0:" + std::to_string(port), port, port,
                                    "LISTENING", text("server"), "0.0.0.0:0"));
  }
  settings_->texts["listView"] = "table";
  settings_->texts["sort"] = "-pid";
  mount();
  ASSERT_TRUE(QuickScene::waitFor([&] { return item("tableRows") != nullptr; }));
  EXPECT_EQ(cell(0, ListColumn::pid), "1079");
  QQuickItem* rows = item("tableRows");
  // Scroll so that the row of PID 1060 is at the top, and make PID 1050 current.
  QMetaObject::invokeMethod(rows, "positionViewAtIndex", Q_ARG(int, 19),
                            Q_ARG(int, 0 /* ListView.Beginning */));
  QuickScene::pump(std::chrono::milliseconds(50));
  QMetaObject::invokeMethod(bridge(), "selectRow", Q_ARG(int, 29));
  ASSERT_EQ(cell(29, ListColumn::pid), "1050");

  // Two listeners with higher PIDs, one with the lowest; the one of PID 1070 goes away.
  std::vector<PortRow> next;
  for (const PortRow& row : source_->rows) {
    if (row.pid() != 1070) next.push_back(row);
  }
  next.push_back(PortRow("TCP", "0.0.0.0:2000", 2000, 2000, "LISTENING", text("new"), "0.0.0.0:0"));
  next.push_back(PortRow("TCP", "0.0.0.0:2001", 2001, 3000, "LISTENING", text("new"), "0.0.0.0:0"));
  next.push_back(PortRow("TCP", "0.0.0.0:2002", 2002, 5, "LISTENING", text("new"), "0.0.0.0:0"));
  source_->rows = sortPortRows(std::move(next));
  click(item("liveSwitch"));
  ASSERT_TRUE(QuickScene::waitFor([&] { return currentRow() == 31; }))
      << "two new rows went in above the current one; the closed one stays until it leaves";
  EXPECT_EQ(cell(31, ListColumn::pid), "1050");
  const auto topPid = [&] {
    int top = -1;
    QMetaObject::invokeMethod(rows, "indexAt", Q_RETURN_ARG(int, top), Q_ARG(qreal, 0),
                              Q_ARG(qreal, rows->property("contentY").toReal() + 1));
    return cell(top, ListColumn::pid);
  };
  EXPECT_EQ(topPid(), "1060") << "the row at the top stays at the top";
  EXPECT_EQ(cell(11, ListColumn::pid), "1070");
  EXPECT_EQ(line(11)->property("mark").toString(), "departing");
  QMetaObject::invokeMethod(rows, "positionViewAtBeginning");
  QuickScene::pump(std::chrono::milliseconds(50));
  EXPECT_EQ(cell(0, ListColumn::pid), "3000");
  EXPECT_EQ(cell(1, ListColumn::pid), "2000");
  EXPECT_EQ(line(0)->property("mark").toString(), "appeared");
  EXPECT_EQ(accessible(line(0)), "TCP :2001 \u2014 new (3000), new");
  const int last = bridge()->property("rowCount").toInt() - 1;
  QMetaObject::invokeMethod(rows, "positionViewAtIndex", Q_ARG(int, last), Q_ARG(int, 0));
  QuickScene::pump(std::chrono::milliseconds(50));
  EXPECT_EQ(cell(last, ListColumn::pid), "5") << "the lowest PID at the end";
  click(item("liveSwitch"));
}

// For a screen reader the table is a table: headers and cells named, each row named as its card.
TEST_F(PortTableTest, TheTableIsATableForAScreenReader) {
  lookup_->names["140.82.112.3"] = "lb-140-82-112-3-iad.github.com";
  mount();
  showTable();
  QQuickItem* rows = item("tableRows");
  EXPECT_EQ(roleOf(rows), QAccessible::Table);
  EXPECT_EQ(accessible(rows), "6 connections");
  EXPECT_EQ(roleOf(item("tableHeader")), QAccessible::Row);
  EXPECT_EQ(accessible(item("tableHeader"), QAccessible::Description),
            "Space or Enter sorts by this column, with Shift as a further key; Menu shows the "
            "columns");
  const std::vector<std::pair<ListColumn, const char*>> titles = {
      {ListColumn::port, "Port"},
      {ListColumn::protocol, "Protocol"},
      {ListColumn::localAddress, "Local address"},
      {ListColumn::remoteAddress, "Remote address"},
      {ListColumn::state, "State"},
      {ListColumn::process, "Process"},
      {ListColumn::pid, "PID"},
      {ListColumn::user, "User"},
      {ListColumn::portName, "Port name"}};
  for (const auto& [which, title] : titles) {
    EXPECT_EQ(roleOf(header(which)), QAccessible::ColumnHeader) << title;
    EXPECT_EQ(accessible(header(which)), title);
  }
  QQuickItem* postgres = line(4);  // :5432
  ASSERT_NE(postgres, nullptr);
  EXPECT_EQ(roleOf(postgres), QAccessible::Row);
  EXPECT_EQ(accessible(postgres), "TCP :5432 \u2014 postgres (1234)");
  std::vector<QString> cells;
  for (QQuickItem* child : itemsUnder(postgres)) {
    if (roleOf(child) == QAccessible::Cell) cells.push_back(accessible(child));
  }
  EXPECT_EQ(cells, (std::vector<QString>{"5432", "TCP", "127.0.0.1:5432", "", "LISTENING",
                                         "postgres", "1234", "postgres", "postgresql"}));
  // The card's line shows the port's name.
  click(item("firstSegment"));
  ASSERT_TRUE(QuickScene::waitFor([&] { return item("portList") != nullptr; }));
  EXPECT_TRUE(QuickScene::waitFor([&] {
    for (QQuickItem* name : itemsUnder(scene_->window().contentItem())) {
      if (name->objectName() == "tilePortName" && name->isVisible() &&
          name->property("text").toString() == "5432 \u00B7 postgresql") {
        return true;
      }
    }
    return false;
  }));
}

TEST_F(PortTableTest, TheFilterMenuHidesKindsOfSocketsAndKeepsTheChoice) {
  mount();
  showTable();
  const auto count = [&] { return bridge()->property("rowCount").toInt(); };
  EXPECT_EQ(count(), 6) << "the listeners";
  click(item("filterButton"));
  ASSERT_TRUE(QuickScene::waitFor([&] { return menuOpen("filterMenu"); }));
  EXPECT_EQ(object("filterMenu")->property("title").toString(), "Filter");
  EXPECT_EQ(focused()->objectName(), "filterTcp");
  key(Qt::Key_Down);
  key(Qt::Key_Return);  // UDP off
  ASSERT_TRUE(QuickScene::waitFor([&] { return count() == 4; }));
  EXPECT_EQ(settings_->flags["showUdp"], false);
  EXPECT_EQ(column(ListColumn::protocol), (Values{"TCP", "TCP", "TCP", "TCP"}));

  click(item("filterButton"));
  ASSERT_TRUE(QuickScene::waitFor([&] { return menuOpen("filterMenu"); }));
  EXPECT_FALSE(item("filterUdp")->property("checked").toBool());
  for (int i = 0; i < 4; ++i) key(Qt::Key_Down);
  ASSERT_EQ(focused()->objectName(), "filterLoopback");
  EXPECT_EQ(focused()->property("text").toString(), "Loopback addresses");
  key(Qt::Key_Return);  // loopback off: 127.0.0.1:5432 and :8080 go
  ASSERT_TRUE(QuickScene::waitFor([&] { return count() == 2; }));
  EXPECT_EQ(column(ListColumn::port), (Values{"80", "443"}));

  // All connections, from the menu as from the switch.
  click(item("filterButton"));
  ASSERT_TRUE(QuickScene::waitFor([&] { return menuOpen("filterMenu"); }));
  for (int i = 0; i < 5; ++i) key(Qt::Key_Down);
  ASSERT_EQ(focused()->objectName(), "filterShowAll");
  key(Qt::Key_Return);
  ASSERT_TRUE(QuickScene::waitFor([&] { return count() == 4; }));
  EXPECT_TRUE(item("showAll")->property("checked").toBool());

  // A reload clears the search and keeps the filters; so does the next start.
  ASSERT_TRUE(QuickScene::waitFor([&] { return !menuShown("filterMenu"); }));
  click(item("searchField"));
  type("nginx");
  ASSERT_TRUE(QuickScene::waitFor([&] { return count() == 2; }));
  key(Qt::Key_F5);
  ASSERT_TRUE(QuickScene::waitFor(
      [&] { return source_->scans == 2 && item("tableRows") != nullptr && count() == 4; }));
  restart();
  ASSERT_TRUE(QuickScene::waitFor([&] { return item("tableRows") != nullptr; }));
  EXPECT_EQ(count(), 4);
}

TEST_F(PortTableTest, RemoteAddressesShowTheNamesTheirSideGivesOnRequest) {
  lookup_->names["140.82.112.3"] = "lb-140-82-112-3-iad.github.com";
  lookup_->names["10.0.3.7"] = "db\u202e.example";
  settings_->flags["showAll"] = true;
  mount();
  showTable();
  EXPECT_EQ(cell(6, ListColumn::remoteAddress), "140.82.112.3:443");
  EXPECT_TRUE(lookup_->asked.empty()) << "no lookups unless asked for";

  QMetaObject::invokeMethod(bridge(), "setHostNames", Q_ARG(bool, true));
  EXPECT_EQ(settings_->flags["resolveNames"], true);
  ASSERT_TRUE(QuickScene::waitFor([&] {
    return cell(6, ListColumn::remoteAddress) ==
           "140.82.112.3:443 (calls itself \u2068lb-140-82-112-3-iad.github.com\u2069)";
  }));
  // A name is an outside text: its controls are spelled out.
  EXPECT_EQ(cell(7, ListColumn::remoteAddress),
            "10.0.3.7:5432 (calls itself \u2068db\\u202e.example\u2069)");

  QMetaObject::invokeMethod(bridge(), "setHostNames", Q_ARG(bool, false));
  ASSERT_TRUE(QuickScene::waitFor(
      [&] { return cell(6, ListColumn::remoteAddress) == "140.82.112.3:443"; }));
}

// "Save list…" writes the rows shown, in the list's order, after the search and the filters.
TEST_F(PortTableTest, SaveListWritesTheRowsShownWhereTheUserChose) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const std::string file = folder.filePath("shown ports.csv").toStdString();
  saveChoice_ = orvane::SaveFileChoice{file, 0};
  settings_->texts["sort"] = "-port";
  mount();
  showTable();
  click(item("searchField"));
  type("proto:tcp");
  ASSERT_TRUE(QuickScene::waitFor([&] { return bridge()->property("rowCount").toInt() == 4; }));
  QObject* entry = object("saveListEntry");
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->property("text").toString(), "Save list\u2026");
  EXPECT_TRUE(entry->property("enabled").toBool());
  QMetaObject::invokeMethod(entry, "trigger");
  ASSERT_TRUE(QuickScene::waitFor([&] { return home_->property("messageCount").toInt() == 1; }));
  EXPECT_EQ(home_->property("lastMessage").toString().toStdString(),
            "Saved 4 rows to \u2068" + file + "\u2069");
  QFile written(QString::fromStdString(file));
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  const QStringList lines = QString::fromUtf8(written.readAll()).split("\r\n", Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), 5);
  EXPECT_TRUE(lines[0].startsWith("protocol,localAddress,foreignAddress,port,"));
  EXPECT_TRUE(lines[1].startsWith("TCP,127.0.0.1:8080,")) << lines[1].toStdString();
  EXPECT_TRUE(lines[4].startsWith("TCP,0.0.0.0:80,")) << lines[4].toStdString();

  // Cancelled: nothing is said.
  saveChoice_.reset();
  QMetaObject::invokeMethod(entry, "trigger");
  QuickScene::pump(std::chrono::milliseconds(200));
  EXPECT_EQ(home_->property("messageCount").toInt(), 1);
}

void PortTableTest::takeScreenshots(const char* theme, const char* locale) {
  const QDir folder(QStringLiteral(VELKIN_SCREENSHOT_DIR));
  ASSERT_TRUE(folder.mkpath("."));
  settings_->texts["themeMode"] = theme;
  settings_->texts["locale"] = locale;
  settings_->texts["listView"] = "table";
  settings_->texts["sort"] = "processName,-port";
  settings_->flags["showAll"] = true;
  settings_->flags["resolveNames"] = true;
  lookup_->names["140.82.112.3"] = "lb-140-82-112-3-iad.github.com";
  mount();
  ASSERT_TRUE(QuickScene::waitFor([&] { return item("tableRows") != nullptr; }));
  QMetaObject::invokeMethod(bridge(), "selectRow", Q_ARG(int, 2));
  item("tableRows")->forceActiveFocus(Qt::TabFocusReason);
  QuickScene::pump(std::chrono::milliseconds(400));
  // The short titles keep their words beside the order's arrow and place: the port's, the
  // second key here, among them.
  for (const ListColumn column : {ListColumn::port, ListColumn::protocol, ListColumn::pid}) {
    QQuickItem* title = header(column)->findChild<QQuickItem*>("headerTitle");
    ASSERT_NE(title, nullptr);
    EXPECT_FALSE(title->property("truncated").toBool())
        << locale << ": " << title->property("text").toString().toStdString();
  }
  const QString path = folder.filePath(QStringLiteral("table_%1_%2.png").arg(theme, locale));
  EXPECT_TRUE(scene_->grab().save(path)) << path.toStdString();
}

// The table in live mode with the traffic's columns shown (three others hidden so that they fit),
// sorted by the bytes received, for looking at.
void PortTableTest::takeTrafficScreenshot(const char* theme, const char* locale) {
  const QDir folder(QStringLiteral(VELKIN_SCREENSHOT_DIR));
  ASSERT_TRUE(folder.mkpath("."));
  settings_->texts["themeMode"] = theme;
  settings_->texts["locale"] = locale;
  settings_->texts["listView"] = "table";
  settings_->texts["sort"] = "-bytesReceived";
  settings_->texts["hiddenColumns"] = "localAddress,user,portName";
  settings_->texts["columns"] =
      "port,protocol,remoteAddress,state,processName,pid,bytesSent,bytesReceived";
  settings_->flags["showAll"] = true;
  mount();
  ASSERT_TRUE(QuickScene::waitFor([&] { return item("tableRows") != nullptr; }));
  click(item("liveSwitch"));
  ASSERT_TRUE(QuickScene::waitFor([&] { return bridge()->property("live").toBool(); }));
  firefoxCarried(1'258'291 + 36'100, 348'160 + 2'200);
  // The rate after the bytes, in every language.
  ASSERT_TRUE(QuickScene::waitFor([&] { return cell(0, ListColumn::sent).contains(" \u00B7 "); },
                                  std::chrono::seconds(4)));
  const QQuickItem* last = header(ListColumn::received);
  ASSERT_NE(last, nullptr);
  EXPECT_LE(last->mapToScene({last->width(), 0}).x(), 1100) << "the traffic's columns in view";
  for (const ListColumn column : {ListColumn::port, ListColumn::protocol, ListColumn::pid,
                                  ListColumn::sent, ListColumn::received}) {
    QQuickItem* title = header(column)->findChild<QQuickItem*>("headerTitle");
    ASSERT_NE(title, nullptr);
    EXPECT_FALSE(title->property("truncated").toBool())
        << locale << ": " << title->property("text").toString().toStdString();
  }
  QTest::mouseMove(&scene_->window(), QPoint(550, 740));  // no tooltip over the picture
  QuickScene::pump(std::chrono::milliseconds(400));
  const QString path =
      folder.filePath(QStringLiteral("table_traffic_%1_%2.png").arg(theme, locale));
  EXPECT_TRUE(scene_->grab().save(path)) << path.toStdString();
  click(item("liveSwitch"));
}

TEST_F(PortTableTest, ScreenshotOfTheTrafficColumnsInLiveMode) {
  takeTrafficScreenshot("light", "en");
}
TEST_F(PortTableTest, ScreenshotOfTheTrafficColumnsInLiveModeInTheDarkTheme) {
  takeTrafficScreenshot("dark", "en");
}
TEST_F(PortTableTest, ScreenshotOfTheTrafficColumnsInRussian) {
  takeTrafficScreenshot("light", "ru");
}

TEST_F(PortTableTest, ScreenshotOfTheTableInTheLightTheme) {
  takeScreenshots("light", "en");
}
TEST_F(PortTableTest, ScreenshotOfTheTableInTheDarkTheme) {
  takeScreenshots("dark", "en");
}
TEST_F(PortTableTest, ScreenshotOfTheTableInGerman) {
  takeScreenshots("light", "de");
}
TEST_F(PortTableTest, ScreenshotOfTheTableInJapanese) {
  takeScreenshots("dark", "ja");
}

}  // namespace
}  // namespace velkin
