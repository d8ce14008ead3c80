#include <gtest/gtest.h>

#include <QAccessible>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QQmlExtensionPlugin>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <chrono>
#include <cmath>
#include <ctime>
#include <string>
#include <vector>

#include "core/src/app/app_providers/core_providers.h"
#include "core/src/app/app_providers/theme_mode.h"
#include "core/src/app/locale/orvane_locale_controller.h"
#include "core/src/app/orvane_app/desktop_brightness.h"
#include "core/src/app/orvane_app/mount_orvane_app.h"
#include "core/src/app/shell/links.h"
#include "core/src/app/shell/view/orvane_shell_bridge.h"
#include "core/src/testing/fake_settings_service.h"
#include "core/src/testing/test_app_spec.h"
#include "core/src/ui/controls/tests/support/quick_scene.h"
#include "core/src/ui/provider_bridge/tests/support/notify_check.h"
#include "engine/app_side/qt_event_loop.h"

Q_IMPORT_QML_PLUGIN(Orvane_ShellPlugin)

namespace orvane {
namespace {

using testing::QuickScene;

// The home view as a product writes it: the shell around its own view.
constexpr char kHome[] = R"(
import QtQuick
import Orvane.Ui
import Orvane.Shell
OrvaneShell {
  anchors.fill: parent
  body: Component {
    Item {
      objectName: "testBody"
      function say(text) { Messenger.show(text) }
    }
  }
}
)";

constexpr char kFooterEn[] =
    "https://orvane.example/feedback/?utm_source=velkin&utm_medium=footer&utm_campaign=v0.1.0";
constexpr char kFooterDe[] =
    "https://orvane.example/de/feedback/?utm_source=velkin&utm_medium=footer&utm_campaign=v0.1.0";
constexpr char kSiteLink[] =
    "https://orvane.example?utm_source=velkin&utm_medium=about&utm_campaign=v0.1.0";

// A moment of the local calendar.
std::chrono::system_clock::time_point localTime(int year, int month, int day, int hour,
                                                int minute) {
  std::tm local{};
  local.tm_year = year - 1900;
  local.tm_mon = month - 1;
  local.tm_mday = day;
  local.tm_hour = hour;
  local.tm_min = minute;
  local.tm_isdst = -1;
  return std::chrono::system_clock::from_time_t(std::mktime(&local));
}

class OrvaneShellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::ensureGuiApplication();
    settings_->texts["locale"] = "en";
    ASSERT_TRUE(homeDir_.isValid());
    QFile file(homeDir_.filePath("TestHome.qml"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(kHome);
    previousHandler_ = runtime::setUnhandledErrorHandler(
        [this](std::exception_ptr error) { unhandled_.push_back(runtime::errorText(error)); });
  }

  void TearDown() override { runtime::setUnhandledErrorHandler(previousHandler_); }

  void mount() {
    scene_ = std::make_unique<QuickScene>();
    mountOrvaneApp(scene_->engine(), scene_->window(), container_,
                   QUrl::fromLocalFile(homeDir_.filePath("TestHome.qml")), desktop_);
    bridge_ = qobject_cast<OrvaneShellBridge*>(scene_->find("shellBridge"));
    ASSERT_NE(bridge_, nullptr);
    // The window's first layout: the footer at its bottom edge.
    QQuickItem* footer = item("footer");
    ASSERT_TRUE(QuickScene::waitFor([&] {
      return footer->mapToScene(QPointF(footer->width(), footer->height())) == QPointF(1100, 760);
    }));
    // Addresses are recorded, never handed to a browser.
    bridge_->setUrlOpener([this](std::string url) {
      opened_.push_back(url);
      return runtime::makeReadyFuture();
    });
  }

  std::string text(const char* objectName, const char* property = "text") const {
    QObject* object = scene_->find(objectName);
    EXPECT_NE(object, nullptr) << objectName;
    return object ? object->property(property).toString().toStdString() : std::string();
  }

  QQuickItem* item(const char* objectName) const {
    QQuickItem* found = scene_->item(objectName);
    EXPECT_NE(found, nullptr) << objectName;
    return found;
  }

  // A real mouse click in the middle of the item.
  void click(QQuickItem* target) {
    ASSERT_NE(target, nullptr);
    const QPoint centre =
        target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint();
    QTest::mouseClick(&scene_->window(), Qt::LeftButton, {}, centre);
  }
  void click(const char* objectName) { click(item(objectName)); }

  void openPopup(const char* button, const char* popup) {
    click(button);
    QObject* menu = scene_->find(popup);
    ASSERT_NE(menu, nullptr) << popup;
    ASSERT_TRUE(QuickScene::waitFor([&] { return menu->property("opened").toBool(); })) << popup;
  }

  bool waitClosed(const char* popup) {
    QObject* menu = scene_->find(popup);
    return menu && QuickScene::waitFor([&] { return !menu->property("visible").toBool(); });
  }

  std::vector<std::string> checkedLanguages() const {
    std::vector<std::string> checked;
    for (OrvaneLocale locale : kOrvaneLocales) {
      const std::string name = "language_" + std::string(localeCode(locale));
      QObject* entry = scene_->find(QString::fromStdString(name));
      EXPECT_NE(entry, nullptr) << name;
      if (entry && entry->property("checked").toBool()) checked.push_back(name);
    }
    return checked;
  }

  void openAbout() {
    openPopup("moreButton", "moreMenu");
    click("aboutEntry");
    QObject* dialog = scene_->find("aboutDialog");
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(QuickScene::waitFor([&] { return dialog->property("opened").toBool(); }));
  }

  engine::QtEventLoop loop_;
  std::shared_ptr<testing::FakeSettingsService> settings_ =
      std::make_shared<testing::FakeSettingsService>();
  runtime::ProviderContainer container_{{appSpecProvider.overrideWithValue(testing::testAppSpec()),
                                         settingsServiceProvider.overrideWithValue(settings_)}};
  DesktopBrightness desktop_;
  QTemporaryDir homeDir_;
  std::unique_ptr<QuickScene> scene_;
  OrvaneShellBridge* bridge_ = nullptr;
  std::vector<std::string> opened_;
  std::vector<std::string> unhandled_;
  runtime::UnhandledErrorHandler previousHandler_;
};

TEST_F(OrvaneShellTest, HeaderBodyAndFooterInEnglish) {
  mount();
  EXPECT_EQ(text("title"), "Velkin");
  EXPECT_EQ(text("versionLabel"), "v0.1.0");
  EXPECT_EQ(item("logo")->width(), 26);
  EXPECT_EQ(text("footerText"), "Orvane — utilities for your PC · Feedback on orvane.example");
  EXPECT_EQ(text("footer", "url"), kFooterEn);
  EXPECT_EQ(text("languageButton", "toolTipText"), "Interface language");
  EXPECT_EQ(text("moreButton", "toolTipText"), "Show menu");

  // The body fills the space between header and footer; the footer is 30 px at the bottom.
  QQuickItem* body = item("testBody");
  QQuickItem* header = item("header");
  QQuickItem* footer = item("footer");
  const QRectF bodyRect = body->mapRectToScene(QRectF(0, 0, body->width(), body->height()));
  EXPECT_EQ(footer->height(), 30);
  EXPECT_EQ(footer->mapToScene(QPointF(0, 30)).y(), 760);
  EXPECT_EQ(bodyRect.top(), header->height());
  EXPECT_EQ(bodyRect.bottom(), 760 - 30);
  EXPECT_EQ(bodyRect.width(), 1100);

  // The window's messages appear over the body, above the footer; none is there at first.
  EXPECT_FALSE(scene_->find("snackbarHost")->property("showing").toBool());
  QMetaObject::invokeMethod(body, "say", Q_ARG(QVariant, QStringLiteral("Copied")));
  QQuickItem* snackbar = item("snackbar");
  EXPECT_EQ(text("snackbarText"), "Copied");
  ASSERT_TRUE(QuickScene::waitFor([&] {
    return snackbar->mapToScene(QPointF(0, snackbar->height())).y() == bodyRect.bottom() - 12;
  }));
}

// Settings kept in memory only are said once, on the message bar, for long enough to read a
// sentence with a folder in it; a screen reader hears it as it appears. A change of language
// does not say it again.
TEST_F(OrvaneShellTest, SettingsKeptInMemoryAreSaidOnceOnTheMessageBar) {
  settings_->notSavedBecause = SettingsNotSaved{SettingsNotSaved::Reason::folderNotOwned,
                                                "/home/alice/.config/Orvane/velkin"};
  mount();
  const std::string notice =
      "Using the default settings. Changes will not be saved, because the folder "
      "\u2068/home/alice/.config/Orvane/velkin\u2069 belongs to another account.";
  QObject* host = scene_->find("snackbarHost");
  EXPECT_TRUE(host->property("showing").toBool());
  EXPECT_EQ(text("snackbarText"), notice);
  QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(item("snackbar"));
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->role(), QAccessible::AlertMessage);
  EXPECT_EQ(bar->text(QAccessible::Name).toStdString(), notice);

  runtime::Future<void> german = container_.notifier(orvaneLocaleProvider).set(OrvaneLocale::de);
  ASSERT_TRUE(QuickScene::waitFor([&] { return text("settingsNotice").starts_with("Es gelten"); }));
  QuickScene::pump(std::chrono::milliseconds(4500));  // past the time of a short message
  EXPECT_TRUE(host->property("showing").toBool());
  EXPECT_EQ(text("snackbarText"), notice) << "said once";
  EXPECT_TRUE(QuickScene::waitFor([&] { return !host->property("showing").toBool(); },
                                  std::chrono::seconds(8)));
}

// The name is as wide as it is while there is room; in a narrow window it is cut with an
// ellipsis and takes exactly the room that the actions leave, 16 px away from them. The version
// follows the name 8 px after its end either way. The widths of the texts are fractions of a
// pixel, as Windows' fonts give them at 150 %: the name is not cut by a fraction.
TEST_F(OrvaneShellTest, TheNameIsCutWhereTheActionsLeaveNoRoomForIt) {
  mount();
  QQuickItem* header = item("header");
  QQuickItem* title = item("title");
  for (const char* text : {"title", "versionLabel"}) {
    QFont font = item(text)->property("font").value<QFont>();
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.37);
    item(text)->setProperty("font", font);
  }
  ASSERT_NE(title->implicitWidth(), std::floor(title->implicitWidth()));
  QQuickItem* version = item("versionLabel");
  QQuickItem* themeButton = item("themeButton");
  const auto left = [](QQuickItem* i) { return i->mapToScene(QPointF(0, 0)).x(); };
  const auto right = [](QQuickItem* i) { return i->mapToScene(QPointF(i->width(), 0)).x(); };

  const struct {
    int width;
    bool cut;
  } cases[] = {{1100, false}, {680, false}, {290, true}, {260, true}, {1100, false}};
  for (const auto& c : cases) {
    scene_->window().resize(c.width, 760);
    ASSERT_TRUE(QuickScene::waitFor([&] {
      return right(header) == c.width && right(themeButton) + 8 + 2 * 40 + 8 == c.width &&
             title->property("truncated").toBool() == c.cut;
    })) << c.width;
    EXPECT_EQ(left(title), 16 + 26 + 10) << c.width;
    EXPECT_DOUBLE_EQ(left(version), right(title) + 8) << c.width;
    if (c.cut) {
      EXPECT_LT(title->width(), title->implicitWidth()) << c.width;
      EXPECT_DOUBLE_EQ(right(version) + 16, left(themeButton)) << c.width;
    } else {
      EXPECT_EQ(title->width(), title->implicitWidth()) << c.width;
      EXPECT_LT(right(version) + 16, left(themeButton)) << c.width;
    }
  }
}

TEST_F(OrvaneShellTest, ThemeButtonLeadsThroughTheCycleAndStoresEachMode) {
  mount();
  QObject* root = scene_->find("orvaneAppBridge");
  EXPECT_EQ(text("themeButton", "iconName"), "light_mode");
  EXPECT_EQ(text("themeButton", "toolTipText"), "Switch to light");

  struct Step {
    const char* icon;
    const char* toolTip;
    const char* stored;
    bool dark;
  };
  const Step steps[] = {{"dark_mode", "Switch to dark", "light", false},
                        {"brightness_auto", "Switch to system", "dark", true},
                        {"light_mode", "Switch to light", "system", false}};
  for (const Step& step : steps) {
    click("themeButton");
    EXPECT_EQ(text("themeButton", "iconName"), step.icon);
    EXPECT_EQ(text("themeButton", "toolTipText"), step.toolTip);
    ASSERT_FALSE(settings_->writes.empty());
    EXPECT_EQ(settings_->writes.back(),
              std::make_pair(std::string("themeMode"), std::string(step.stored)));
    EXPECT_EQ(root->property("dark").toBool(), step.dark) << step.stored;
  }
  EXPECT_EQ(settings_->writes.size(), 3u);
}

TEST_F(OrvaneShellTest, ChoosingGermanChangesEveryTextAtOnceAndMovesTheCheckMark) {
  mount();
  openPopup("languageButton", "languageMenu");
  EXPECT_EQ(scene_->find("languageMenu")->property("count").toInt(), 16);
  EXPECT_EQ(checkedLanguages(), std::vector<std::string>{"language_en"});
  EXPECT_EQ(text("language_de"), "Deutsch");
  EXPECT_EQ(item("language_de")->height(), 48);

  click("language_de");
  ASSERT_TRUE(waitClosed("languageMenu"));
  EXPECT_EQ(settings_->writes.back(), std::make_pair(std::string("locale"), std::string("de")));
  EXPECT_EQ(text("themeButton", "toolTipText"), "Zum hellen Design wechseln");
  EXPECT_EQ(text("languageButton", "toolTipText"), "Sprache der Oberfläche");
  EXPECT_EQ(text("moreButton", "toolTipText"), "Menü anzeigen");
  EXPECT_EQ(text("footerText"), "Orvane — Werkzeuge für Ihren PC · Feedback auf orvane.example");
  EXPECT_EQ(text("footer", "url"), kFooterDe);
  EXPECT_EQ(text("aboutEntry"), "Über");

  // Deutsch carries the check mark the next time; choosing it again stores it again and
  // changes nothing on the screen.
  QuickScene::pump(std::chrono::milliseconds(50));
  openPopup("languageButton", "languageMenu");
  EXPECT_EQ(checkedLanguages(), std::vector<std::string>{"language_de"});
  const std::size_t writes = settings_->writes.size();
  click("language_de");
  ASSERT_TRUE(waitClosed("languageMenu"));
  ASSERT_EQ(settings_->writes.size(), writes + 1);
  EXPECT_EQ(settings_->writes.back(), std::make_pair(std::string("locale"), std::string("de")));
  EXPECT_EQ(text("footerText"), "Orvane — Werkzeuge für Ihren PC · Feedback auf orvane.example");
  openPopup("languageButton", "languageMenu");
  EXPECT_EQ(checkedLanguages(), std::vector<std::string>{"language_de"});
}

// Sixteen entries of 48 px do not fit a window of the default size, nor a smaller one: the
// menu then scrolls, with its scroll bar in sight from the moment it opens, and the keyboard
// brings every entry into view, the last one too, wherever the pointer rests. Where they fit, no
// scroll bar is shown.
TEST_F(OrvaneShellTest, TheLanguageMenuFitsOrScrollsVisiblyAndTheKeyboardReachesEveryEntry) {
  mount();
  scene_->window().requestActivate();
  QObject* menu = scene_->find("languageMenu");
  const auto inView = [&](const char* name) {
    QQuickItem* entry = item(name);
    QQuickItem* list = menu->property("contentItem").value<QQuickItem*>();
    const QRectF shown = list->mapRectToScene(QRectF(0, 0, list->width(), list->height()));
    const QRectF at = entry->mapRectToScene(QRectF(0, 0, entry->width(), entry->height()));
    return entry->isVisible() && shown.contains(at);
  };
  const auto scrollBarShown = [&] {
    QQuickItem* bar = scene_->item("languageMenuScrollBar");
    return bar && bar->isVisible() && bar->opacity() > 0.5 && bar->width() > 0;
  };
  const struct {
    int height;
    bool scrolls;
  } cases[] = {{760, true}, {480, true}, {1000, false}};
  for (const auto& c : cases) {
    scene_->window().resize(1100, c.height);
    ASSERT_TRUE(QuickScene::waitFor([&] {
      QQuickItem* footer = item("footer");
      return footer->mapToScene(QPointF(0, footer->height())).y() == c.height;
    }));
    item("languageButton")->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(&scene_->window(), Qt::Key_Space);
    ASSERT_TRUE(QuickScene::waitFor([&] { return menu->property("opened").toBool(); }));
    QuickScene::pump(std::chrono::milliseconds(200));
    EXPECT_TRUE(inView("language_en")) << c.height;
    EXPECT_EQ(scrollBarShown(), c.scrolls) << c.height;
    EXPECT_EQ(inView("language_ko"), !c.scrolls) << c.height;
    // The pointer rests on Русский, which its move made current: the keys go on from there to
    // 한국어, the sixteenth, and the entries they scroll under the pointer do not take over.
    QQuickItem* russian = item("language_ru");
    QTest::mouseMove(&scene_->window(), QPoint(10, c.height / 2));
    QTest::mouseMove(&scene_->window(),
                     russian->mapToScene(QPointF(russian->width() / 2, 24)).toPoint());
    ASSERT_TRUE(QuickScene::waitFor([&] { return menu->property("currentIndex").toInt() == 1; }));
    for (int i = 0; i < 14; ++i) QTest::keyClick(&scene_->window(), Qt::Key_Down);
    QuickScene::pump(std::chrono::milliseconds(300));
    EXPECT_EQ(scene_->window().activeFocusItem(), item("language_ko")) << c.height;
    EXPECT_TRUE(inView("language_ko")) << c.height;
    EXPECT_TRUE(scrollBarShown() == c.scrolls) << c.height << " after the keys";
    for (int i = 0; i < 15; ++i) QTest::keyClick(&scene_->window(), Qt::Key_Up);
    QuickScene::pump(std::chrono::milliseconds(300));
    EXPECT_TRUE(inView("language_en")) << c.height;
    QTest::keyClick(&scene_->window(), Qt::Key_Escape);
    ASSERT_TRUE(waitClosed("languageMenu"));
  }

  // The mouse wheel scrolls it too.
  scene_->window().resize(1100, 760);
  QuickScene::pump(std::chrono::milliseconds(100));
  openPopup("languageButton", "languageMenu");
  QQuickItem* list = menu->property("contentItem").value<QQuickItem*>();
  const QPointF over = list->mapToScene(QPointF(list->width() / 2, list->height() / 2));
  for (int i = 0; i < 10; ++i) {
    QWheelEvent wheel(over, scene_->window().mapToGlobal(over), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QGuiApplication::sendEvent(&scene_->window(), &wheel);
  }
  EXPECT_TRUE(QuickScene::waitFor([&] { return inView("language_ko"); }));
}

TEST_F(OrvaneShellTest, AboutDialogReadsTheYearWhenOpenedAndKeepsItsTexts) {
  mount();
  bridge_->setClock([] { return localTime(2026, 12, 31, 23, 59); });
  openAbout();
  EXPECT_EQ(text("aboutName"), "Velkin");
  EXPECT_EQ(text("aboutVersion"), "0.1.0");
  EXPECT_EQ(text("aboutLegalLine"), "© 2026 Orvane — utilities for your PC");
  EXPECT_EQ(text("siteLink"), "https://orvane.example");
  EXPECT_TRUE(scene_->find("siteLink")->property("font").value<QFont>().underline());
  EXPECT_EQ(text("aboutFreeToUse"), "This utility is free to use and share.");
  EXPECT_EQ(text("viewLicensesButton"), "View licenses");
  EXPECT_EQ(text("aboutCloseButton"), "Close");

  // The site link opens the tracked address and leaves the dialog open.
  click("siteLink");
  EXPECT_EQ(opened_, std::vector<std::string>{kSiteLink});
  QuickScene::pump(std::chrono::milliseconds(50));
  EXPECT_TRUE(scene_->find("aboutDialog")->property("opened").toBool());

  // A change of language while the dialog is open leaves its texts as they were.
  container_.notifier(orvaneLocaleProvider).set(OrvaneLocale::de);
  EXPECT_EQ(text("aboutFreeToUse"), "This utility is free to use and share.");
  EXPECT_EQ(text("aboutCloseButton"), "Close");

  // The notices page lists the components that ship, Qt with the version in use.
  click("viewLicensesButton");
  QObject* page = scene_->find("licensePage");
  ASSERT_TRUE(QuickScene::waitFor([&] { return page->property("opened").toBool(); }));
  EXPECT_EQ(text("licensePageTitle"), "Licenses");
  const QVariantList notices = page->property("notices").toList();
  ASSERT_GE(notices.size(), 2);
  EXPECT_EQ(notices[0].value<OpenSourceNoticeEntry>().component, "Qt");
  EXPECT_EQ(notices[0].value<OpenSourceNoticeEntry>().version, QString(qVersion()));
  click("licensePageCloseButton");
  ASSERT_TRUE(waitClosed("licensePage"));

  click("aboutCloseButton");
  ASSERT_TRUE(waitClosed("aboutDialog"));

  // After midnight on New Year's Day, in German now.
  bridge_->setClock([] { return localTime(2027, 1, 1, 0, 0); });
  openAbout();
  EXPECT_EQ(text("aboutLegalLine"), "© 2027 Orvane — Werkzeuge für Ihren PC");
  EXPECT_EQ(text("aboutFreeToUse"), "Dieses Werkzeug ist kostenlos — nutzen und weitergeben.");
  EXPECT_EQ(text("aboutCloseButton"), "Schließen");
  // The notices speak German too.
  const QVariantList german = scene_->find("licensePage")->property("notices").toList();
  ASSERT_GE(german.size(), 2);
  EXPECT_TRUE(german[0].value<OpenSourceNoticeEntry>().text.startsWith(
      "Die Benutzeroberfläche ist mit den Qt-Bibliotheken"));
}

// The notices page scrolls with the mouse wheel and from the keyboard, to its last notice.
TEST_F(OrvaneShellTest, TheNoticesPageScrollsWithTheWheelAndTheKeys) {
  mount();
  scene_->window().resize(1100, 600);
  QuickScene::pump(std::chrono::milliseconds(100));
  openAbout();
  click("viewLicensesButton");
  QObject* page = scene_->find("licensePage");
  ASSERT_TRUE(QuickScene::waitFor([&] { return page->property("opened").toBool(); }));
  QQuickItem* list = item("licenseList");
  QuickScene::pump(std::chrono::milliseconds(200));
  const auto contentY = [&] { return list->property("contentY").toReal(); };
  const auto atEnd = [&] { return list->property("atYEnd").toBool(); };
  ASSERT_GT(list->property("contentHeight").toReal(), list->height()) << "too short to scroll";
  const qreal top = contentY();

  const QPointF over = list->mapToScene(QPointF(list->width() / 2, list->height() / 2));
  // Turns of the wheel as a mouse makes them, a moment apart.
  ulong timestamp = 1000;
  const auto wheel = [&](int delta) {
    QWheelEvent event(over, scene_->window().mapToGlobal(over), QPoint(), QPoint(0, delta),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    event.setTimestamp(timestamp += 200);
    QGuiApplication::sendEvent(&scene_->window(), &event);
  };
  QTest::mouseMove(&scene_->window(), over.toPoint());
  wheel(-120);
  EXPECT_TRUE(QuickScene::waitFor([&] { return contentY() > top; })) << "one step of the wheel";
  for (int i = 0; i < 60 && !atEnd(); ++i) {
    wheel(-120);
    QuickScene::pump(std::chrono::milliseconds(20));
  }
  EXPECT_TRUE(QuickScene::waitFor(atEnd)) << "the wheel reaches the last notice";
  for (int i = 0; i < 60 && contentY() > top; ++i) {
    wheel(120);
    QuickScene::pump(std::chrono::milliseconds(20));
  }
  EXPECT_TRUE(QuickScene::waitFor([&] { return contentY() <= top; }));

  // From the keyboard: the page opened with the keyboard on the notices, the arrows and pages
  // move them, Tab goes to the close button and back, and the notices show the ring.
  scene_->window().requestActivate();
  EXPECT_TRUE(list->hasActiveFocus());
  QTest::keyClick(&scene_->window(), Qt::Key_Tab);
  EXPECT_TRUE(item("licensePageCloseButton")->hasActiveFocus());
  QTest::keyClick(&scene_->window(), Qt::Key_Tab);
  EXPECT_TRUE(list->hasActiveFocus());
  EXPECT_TRUE(list->parentItem()->findChild<QQuickItem*>("focusRing")->isVisible());
  QTest::keyClick(&scene_->window(), Qt::Key_Down);
  EXPECT_TRUE(QuickScene::waitFor([&] { return contentY() > top; })) << "Down";
  QTest::keyClick(&scene_->window(), Qt::Key_End);
  EXPECT_TRUE(QuickScene::waitFor(atEnd)) << "End";
  QTest::keyClick(&scene_->window(), Qt::Key_Home);
  EXPECT_TRUE(QuickScene::waitFor([&] { return contentY() <= top; })) << "Home";
  QTest::keyClick(&scene_->window(), Qt::Key_PageDown);
  EXPECT_TRUE(QuickScene::waitFor([&] { return atEnd() || contentY() > top + list->height() / 2; }))
      << "Page Down";
}

// The header from the keyboard: Tab reaches its buttons, Space opens a menu on its current
// entry, the arrows and Enter choose, Escape closes, and the keyboard goes back to the button.
// A screen reader gets each button's tooltip as its name, and the current language.
TEST_F(OrvaneShellTest, TheHeaderWorksFromTheKeyboardAndNamesItsButtons) {
  mount();
  scene_->window().requestActivate();
  const auto key = [&](Qt::Key pressed) { QTest::keyClick(&scene_->window(), pressed); };
  const auto focusedName = [&] {
    QQuickItem* focused = scene_->window().activeFocusItem();
    return focused ? focused->objectName().toStdString() : std::string("<none>");
  };
  const auto accessibleText = [](QObject* object, QAccessible::Text which) {
    QAccessibleInterface* found = QAccessible::queryAccessibleInterface(object);
    return found ? found->text(which).toStdString() : std::string("<none>");
  };
  for (const char* button : {"themeButton", "languageButton", "moreButton"}) {
    QAccessibleInterface* found = QAccessible::queryAccessibleInterface(item(button));
    ASSERT_NE(found, nullptr) << button;
    EXPECT_EQ(found->role(), QAccessible::Button) << button;
    EXPECT_EQ(found->text(QAccessible::Name).toStdString(), text(button, "toolTipText")) << button;
  }
  EXPECT_EQ(accessibleText(item("languageButton"), QAccessible::Description), "English");

  key(Qt::Key_Tab);
  EXPECT_EQ(focusedName(), "themeButton");
  // Space switches the theme; the button says the theme in use after its name.
  EXPECT_EQ(accessibleText(item("themeButton"), QAccessible::Description), "System theme");
  key(Qt::Key_Space);
  EXPECT_EQ(settings_->writes.back(),
            std::make_pair(std::string("themeMode"), std::string("light")));
  EXPECT_EQ(accessibleText(item("themeButton"), QAccessible::Name), "Switch to dark");
  EXPECT_EQ(accessibleText(item("themeButton"), QAccessible::Description), "Light theme");
  EXPECT_EQ(focusedName(), "themeButton");
  key(Qt::Key_Tab);
  EXPECT_EQ(focusedName(), "languageButton");
  key(Qt::Key_Space);
  QObject* languages = scene_->find("languageMenu");
  ASSERT_TRUE(QuickScene::waitFor([&] { return languages->property("opened").toBool(); }));
  EXPECT_EQ(focusedName(), "language_en") << "the menu opens on the current language";
  // English, Русский, Indonesia, Čeština, Deutsch.
  for (int i = 0; i < 4; ++i) key(Qt::Key_Down);
  EXPECT_EQ(focusedName(), "language_de");
  key(Qt::Key_Return);
  ASSERT_TRUE(waitClosed("languageMenu"));
  EXPECT_EQ(settings_->writes.back(), std::make_pair(std::string("locale"), std::string("de")));
  EXPECT_EQ(focusedName(), "languageButton");
  EXPECT_EQ(accessibleText(item("languageButton"), QAccessible::Name), "Sprache der Oberfläche");
  EXPECT_EQ(accessibleText(item("languageButton"), QAccessible::Description), "Deutsch");

  key(Qt::Key_Tab);
  EXPECT_EQ(focusedName(), "moreButton");
  key(Qt::Key_Space);
  QObject* more = scene_->find("moreMenu");
  ASSERT_TRUE(QuickScene::waitFor([&] { return more->property("opened").toBool(); }));
  EXPECT_EQ(focusedName(), "aboutEntry");
  key(Qt::Key_Escape);
  ASSERT_TRUE(waitClosed("moreMenu"));
  EXPECT_EQ(focusedName(), "moreButton");

  // The About dialog from the keyboard: a dialog named by its title; Escape closes it.
  key(Qt::Key_Space);
  ASSERT_TRUE(QuickScene::waitFor([&] { return more->property("opened").toBool(); }));
  key(Qt::Key_Return);
  QObject* dialog = scene_->find("aboutDialog");
  ASSERT_TRUE(QuickScene::waitFor([&] { return dialog->property("opened").toBool(); }));
  QQuickItem* dialogItem = dialog->property("background").value<QQuickItem*>()->parentItem();
  QAccessibleInterface* dialogAccessible = QAccessible::queryAccessibleInterface(dialogItem);
  ASSERT_NE(dialogAccessible, nullptr);
  // (Qt names it by its title while a screen reader is active: the accessibility test of the
  // real program reads it.)
  EXPECT_EQ(dialogAccessible->role(), QAccessible::Dialog);
  EXPECT_EQ(dialog->property("title").toString().toStdString(), "Velkin");
  key(Qt::Key_Escape);
  ASSERT_TRUE(waitClosed("aboutDialog"));
  EXPECT_EQ(focusedName(), "moreButton");
}

// A menu button's tooltip goes when its menu opens: the more menu's one entry, About, which
// opens right under the button, is not covered. It comes back once the menu has closed.
TEST_F(OrvaneShellTest, AMenuButtonsToolTipDoesNotCoverItsMenu) {
  mount();
  for (const char* name : {"moreButton", "languageButton"}) {
    const std::string button = name;
    QObject* toolTip = scene_->find(QString::fromStdString(button + "ToolTip"));
    ASSERT_NE(toolTip, nullptr) << button;
    QQuickItem* target = item(name);
    QTest::mouseMove(
        &scene_->window(),
        target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint());
    ASSERT_TRUE(QuickScene::waitFor([&] { return toolTip->property("opened").toBool(); }))
        << button;
    const char* menu = button == "moreButton" ? "moreMenu" : "languageMenu";
    openPopup(name, menu);
    EXPECT_TRUE(QuickScene::waitFor([&] { return !toolTip->property("visible").toBool(); }))
        << button;
    QuickScene::pump(std::chrono::milliseconds(800));  // past the tooltip's delay
    EXPECT_FALSE(toolTip->property("visible").toBool()) << button;
    QTest::keyClick(&scene_->window(), Qt::Key_Escape);
    ASSERT_TRUE(waitClosed(menu));
    QTest::mouseMove(&scene_->window(), QPoint(550, 400));
    QTest::mouseMove(
        &scene_->window(),
        target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint());
    EXPECT_TRUE(QuickScene::waitFor([&] { return toolTip->property("opened").toBool(); }))
        << button << " after the menu";
    QTest::mouseMove(&scene_->window(), QPoint(550, 400));
    ASSERT_TRUE(QuickScene::waitFor([&] { return !toolTip->property("visible").toBool(); }));
  }
}

TEST_F(OrvaneShellTest, FooterShowsItsFullAddressOnHoverAndOpensItOnTap) {
  mount();
  QQuickItem* footer = item("footer");
  QObject* toolTip = scene_->find("footerToolTip");
  ASSERT_NE(toolTip, nullptr);
  QTest::mouseMove(&scene_->window(), footer->mapToScene(QPointF(200, 15)).toPoint());
  ASSERT_TRUE(QuickScene::waitFor([&] { return toolTip->property("opened").toBool(); }));
  EXPECT_EQ(toolTip->property("text").toString().toStdString(), kFooterEn);

  click(footer);
  EXPECT_EQ(opened_, std::vector<std::string>{kFooterEn});
  EXPECT_TRUE(unhandled_.empty());
}

// When no program opens an address, the window says so, with the address to copy and the
// system's words: from the keyboard, the copy button has it first; Escape closes, and the window
// goes on as before. Nothing is left to the report of unhandled errors.
TEST_F(OrvaneShellTest, AnAddressThatNoProgramOpensIsSaidInTheWindowWithTheAddressToCopy) {
  mount();
  bridge_->setUrlOpener([](std::string url) {
    return runtime::makeFailedFuture<void>(
        std::make_exception_ptr(StateError("xdg-open failed for \"" + url + "\" (code 3)")));
  });
  scene_->window().requestActivate();
  QObject* dialog = scene_->find("linkFailedDialog");
  ASSERT_NE(dialog, nullptr);
  EXPECT_FALSE(dialog->property("visible").toBool());

  click("footer");
  ASSERT_TRUE(QuickScene::waitFor([&] { return dialog->property("opened").toBool(); }));
  EXPECT_EQ(text("openFailedTitle"), "The link could not be opened");
  EXPECT_EQ(text("openFailedHint"),
            "No program on this computer opened the address. Copy it and open it in your browser.");
  EXPECT_EQ(text("openFailedValue"), kFooterEn);
  EXPECT_EQ(text("openFailedReason"),
            std::string("xdg-open failed for \"") + kFooterEn + "\" (code 3)");
  EXPECT_EQ(dialog->property("title").toString().toStdString(), "The link could not be opened");
  EXPECT_TRUE(unhandled_.empty());

  QQuickItem* copy = item("openFailedCopy");
  EXPECT_EQ(scene_->window().activeFocusItem(), copy);
  EXPECT_TRUE(copy->findChild<QQuickItem*>("focusRing")->isVisible());
  QGuiApplication::clipboard()->clear();
  QTest::keyClick(&scene_->window(), Qt::Key_Return);
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), kFooterEn);
  EXPECT_EQ(text("openFailedCopy"), "Copied");
  QTest::keyClick(&scene_->window(), Qt::Key_Escape);
  ASSERT_TRUE(waitClosed("linkFailedDialog"));

  // The About dialog's link, in German now: the message speaks German, over the About dialog,
  // which stays open once it is closed.
  runtime::Future<void> german = container_.notifier(orvaneLocaleProvider).set(OrvaneLocale::de);
  openAbout();
  click("siteLink");
  ASSERT_TRUE(QuickScene::waitFor([&] { return dialog->property("opened").toBool(); }));
  EXPECT_EQ(text("openFailedTitle"), "Der Link konnte nicht geöffnet werden");
  EXPECT_EQ(text("openFailedValue"), kSiteLink);
  EXPECT_EQ(text("openFailedCopy"), "Adresse kopieren") << "a new message, not yet copied";
  click("openFailedClose");
  ASSERT_TRUE(waitClosed("linkFailedDialog"));
  EXPECT_TRUE(scene_->find("aboutDialog")->property("opened").toBool());
  click("aboutCloseButton");
  ASSERT_TRUE(waitClosed("aboutDialog"));
  click("themeButton");
  EXPECT_EQ(text("themeButton", "toolTipText"), "Zum dunklen Design wechseln");
  EXPECT_TRUE(unhandled_.empty());
}

// Whatever moves the shell (the theme mode, the language), each property of its bridge signals
// a change of its value, once, and stays silent otherwise.
TEST_F(OrvaneShellTest, EachBridgePropertySignalsWhenAndOnlyWhenItsValueChanges) {
  mount();
  auto& themeMode = container_.notifier(themeModeProvider);
  auto& language = container_.notifier(orvaneLocaleProvider);

  testing::expectNotifySteps(
      *bridge_, {
                    {"the theme button",
                     [&] { themeMode.toggle(); },
                     {"themeIcon", "themeToolTip", "currentTheme"}},
                    {"another language",
                     [&] { language.set(OrvaneLocale::de); },
                     {"themeToolTip", "currentTheme", "languageToolTip", "currentLanguage",
                      "aboutLabel", "footerText", "footerUrl"}},
                    {"the same language again", [&] { language.set(OrvaneLocale::de); }, {}},
                    {"the same theme mode again", [&] { themeMode.set(ThemeMode::light); }, {}},
                    {"the theme button again",
                     [&] { themeMode.toggle(); },
                     {"themeIcon", "themeToolTip", "currentTheme"}},
                });
}

// Pictures of the shell in both themes, with its menus and dialogs, written beside the test
// program for a look by eye.
TEST_F(OrvaneShellTest, Screenshots) {
  mount();
  QObject* root = scene_->find("orvaneAppBridge");
  const auto save = [&](const QString& name) {
    QuickScene::pump(std::chrono::milliseconds(400));  // transitions and the colour change
    const QImage image = scene_->grab();
    ASSERT_FALSE(image.isNull());
    const QString file = QDir::current().filePath("orvane_shell_" + name + ".png");
    EXPECT_TRUE(image.save(file)) << file.toStdString();
  };
  for (ThemeMode mode : {ThemeMode::light, ThemeMode::dark}) {
    runtime::Future<void> stored = container_.notifier(themeModeProvider).set(mode);
    ASSERT_TRUE(QuickScene::waitFor(
        [&] { return root->property("dark").toBool() == (mode == ThemeMode::dark); }));
    const QString theme = QString::fromUtf8(themeModeStoredText(mode).data());
    save(theme);

    openPopup("languageButton", "languageMenu");
    save(theme + "_languages");
    QTest::keyClick(&scene_->window(), Qt::Key_Escape);
    ASSERT_TRUE(waitClosed("languageMenu"));

    openAbout();
    save(theme + "_about");
    click("viewLicensesButton");
    save(theme + "_licenses");
    click("licensePageCloseButton");
    ASSERT_TRUE(waitClosed("licensePage"));
    click("aboutCloseButton");
    ASSERT_TRUE(waitClosed("aboutDialog"));

    QTest::mouseMove(&scene_->window(), item("footer")->mapToScene(QPointF(200, 15)).toPoint());
    QObject* toolTip = scene_->find("footerToolTip");
    ASSERT_TRUE(QuickScene::waitFor([&] { return toolTip->property("opened").toBool(); }));
    save(theme + "_footer");
    QTest::mouseMove(&scene_->window(), QPoint(550, 300));
  }
}

}  // namespace
}  // namespace orvane
