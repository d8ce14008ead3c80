#include <gtest/gtest.h>

#include <QFile>
#include <QQuickItem>
#include <QTemporaryDir>

#include "core/src/app/app_providers/core_providers.h"
#include "core/src/app/app_providers/theme_mode.h"
#include "core/src/app/locale/orvane_locale_controller.h"
#include "core/src/app/orvane_app/desktop_brightness.h"
#include "core/src/app/orvane_app/mount_orvane_app.h"
#include "core/src/app/orvane_app/orvane_app_bridge.h"
#include "core/src/testing/fake_settings_service.h"
#include "core/src/testing/test_app_spec.h"
#include "core/src/ui/controls/tests/support/quick_scene.h"
#include "core/src/ui/controls/theme.h"
#include "core/src/ui/provider_bridge/tests/support/notify_check.h"
#include "core/src/ui/theme/orvane_theme.h"
#include "engine/app_side/qt_event_loop.h"

namespace orvane {
namespace {

using testing::QuickScene;

// A home view that shows what reaches it from the root.
constexpr char kHome[] = R"(
import QtQuick
import Orvane.Ui
Item {
  objectName: "testHome"
  property color primary: Theme.primary
  property bool dark: Theme.dark
  property string paste: Toolkit.paste
  property string uiLanguage: Qt.uiLanguage
  SearchField { objectName: "field" }
}
)";

class OrvaneAppTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::ensureGuiApplication();
    settings_->texts["locale"] = "en";
    ASSERT_TRUE(homeDir_.isValid());
    QFile file(homeDir_.filePath("TestHome.qml"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(kHome);
  }

  void mount() {
    scene_ = std::make_unique<QuickScene>();
    mountOrvaneApp(scene_->engine(), scene_->window(), container_,
                   QUrl::fromLocalFile(homeDir_.filePath("TestHome.qml")), desktop_);
    home_ = scene_->item("testHome");
    ASSERT_NE(home_, nullptr);
  }

  QColor homePrimary() const { return home_->property("primary").value<QColor>(); }

  static QColor primaryOf(const VisualTheme& theme) {
    return QColor::fromRgba(theme.colorScheme.primary);
  }

  engine::QtEventLoop loop_;
  std::shared_ptr<testing::FakeSettingsService> settings_ =
      std::make_shared<testing::FakeSettingsService>();
  runtime::ProviderContainer container_{{appSpecProvider.overrideWithValue(testing::testAppSpec()),
                                         settingsServiceProvider.overrideWithValue(settings_)}};
  DesktopBrightness desktop_;
  QTemporaryDir homeDir_;
  std::unique_ptr<QuickScene> scene_;
  QQuickItem* home_ = nullptr;
};

TEST_F(OrvaneAppTest, SystemModeFollowsTheDesktopWhileOtherModesStayFixed) {
  mount();
  EXPECT_FALSE(home_->property("dark").toBool());
  EXPECT_EQ(homePrimary(), primaryOf(OrvaneTheme::light())) << "the first theme is there at once";

  desktop_.setPrefersDark(true);
  EXPECT_TRUE(home_->property("dark").toBool());
  EXPECT_TRUE(QuickScene::waitFor([&] { return homePrimary() == primaryOf(OrvaneTheme::dark()); }));

  // Light mode: the desktop no longer matters.
  auto& themeMode = container_.notifier(themeModeProvider);
  themeMode.set(ThemeMode::light);
  EXPECT_FALSE(home_->property("dark").toBool());
  EXPECT_NE(homePrimary(), primaryOf(OrvaneTheme::light())) << "colours change over 200 ms";
  EXPECT_TRUE(
      QuickScene::waitFor([&] { return homePrimary() == primaryOf(OrvaneTheme::light()); }));

  themeMode.set(ThemeMode::dark);
  desktop_.setPrefersDark(false);
  EXPECT_TRUE(home_->property("dark").toBool());
}

TEST_F(OrvaneAppTest, LanguageReachesTheToolkitAndItsOwnTextsAtOnce) {
  settings_->texts["locale"] = "de";
  mount();
  EXPECT_EQ(home_->property("uiLanguage").toString(), "de");
  EXPECT_EQ(home_->property("paste").toString(), "Einfügen");
  EXPECT_EQ(QLocale().name().left(2), "de");
  auto* bridge = scene_->find("orvaneAppBridge");
  EXPECT_EQ(bridge->property("title").toString(), "Velkin");
  EXPECT_EQ(bridge->property("supportedLocales").toStringList().size(), 16);

  container_.notifier(orvaneLocaleProvider).set(OrvaneLocale::ko);
  EXPECT_EQ(home_->property("uiLanguage").toString(), "ko");
  EXPECT_EQ(home_->property("paste").toString(), "붙여넣기");
  EXPECT_EQ(scene_->find("editMenuPaste")->property("text").toString(), "붙여넣기");
  EXPECT_EQ(bridge->property("locale").toString(), "ko");
}

// Whatever moves the root (the desktop, the theme mode, the language), each property of its
// bridge signals a change of its value, once, and stays silent otherwise.
TEST_F(OrvaneAppTest, EachBridgePropertySignalsWhenAndOnlyWhenItsValueChanges) {
  mount();
  QObject* bridge = scene_->find("orvaneAppBridge");
  ASSERT_NE(bridge, nullptr);
  auto& themeMode = container_.notifier(themeModeProvider);
  auto& language = container_.notifier(orvaneLocaleProvider);

  testing::expectNotifySteps(
      *bridge,
      {
          {"the desktop turns dark in the system mode",
           [&] { desktop_.setPrefersDark(true); },
           {"dark"}},
          {"the light mode", [&] { themeMode.set(ThemeMode::light); }, {"dark"}},
          {"the desktop turns light in the light mode",
           [&] { desktop_.setPrefersDark(false); },
           {}},
          {"another language", [&] { language.set(OrvaneLocale::ko); }, {"locale", "toolkitTexts"}},
          {"the same language again", [&] { language.set(OrvaneLocale::ko); }, {}},
          {"the dark mode", [&] { themeMode.set(ThemeMode::dark); }, {"dark"}},
          {"the same mode again", [&] { themeMode.set(ThemeMode::dark); }, {}},
      });
}

}  // namespace
}  // namespace orvane
