// The shell's menu with the entries its body adds: before the shell's own, in the body's order,
// each with its text, its check mark and whether it can be chosen now, and chosen by the
// keyboard as the shell's own are.

#include <gtest/gtest.h>

#include <QFile>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "core/src/app/app_providers/core_providers.h"
#include "core/src/app/orvane_app/desktop_brightness.h"
#include "core/src/app/orvane_app/mount_orvane_app.h"
#include "core/src/testing/fake_settings_service.h"
#include "core/src/testing/test_app_spec.h"
#include "core/src/ui/controls/tests/support/quick_scene.h"
#include "engine/app_side/qt_event_loop.h"

namespace orvane {
namespace {

using testing::QuickScene;

constexpr char kHome[] = R"(
import QtQuick
import QtQuick.Templates as T
import Orvane.Ui
import Orvane.Shell
OrvaneShell {
  anchors.fill: parent
  body: Component {
    ShellBody {
      id: body
      objectName: "testBody"
      property int saves: 0
      property bool named: false
      menuActions: [
        T.Action {
          objectName: "saveEntry"
          text: "Save list…"
          onTriggered: body.saves += 1
        },
        T.Action {
          objectName: "namesEntry"
          text: "Show host names"
          checkable: true
          checked: body.named
          onTriggered: body.named = checked
        },
        T.Action {
          objectName: "laterEntry"
          text: "Not now"
          enabled: false
        }
      ]
    }
  }
}
)";

class ShellBodyMenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::ensureGuiApplication();
    settings_->texts["locale"] = "en";
    ASSERT_TRUE(homeDir_.isValid());
    QFile file(homeDir_.filePath("TestHome.qml"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(kHome);
  }

  QQuickItem* item(const char* name) const { return scene_->item(name); }
  bool menuOpen() const { return scene_->find("moreMenu")->property("opened").toBool(); }
  void key(Qt::Key key) { QTest::keyClick(&scene_->window(), key); }

  engine::QtEventLoop loop_;
  std::shared_ptr<testing::FakeSettingsService> settings_ =
      std::make_shared<testing::FakeSettingsService>();
  runtime::ProviderContainer container_{{appSpecProvider.overrideWithValue(testing::testAppSpec()),
                                         settingsServiceProvider.overrideWithValue(settings_)}};
  DesktopBrightness desktop_;
  QTemporaryDir homeDir_;
  std::unique_ptr<QuickScene> scene_;
};

TEST_F(ShellBodyMenuTest, TheBodysEntriesComeBeforeTheShellsOwnAndWorkFromTheKeyboard) {
  scene_ = std::make_unique<QuickScene>();
  mountOrvaneApp(scene_->engine(), scene_->window(), container_,
                 QUrl::fromLocalFile(homeDir_.filePath("TestHome.qml")), desktop_);
  ASSERT_TRUE(QuickScene::waitFor([&] { return item("moreButton") != nullptr; }));
  scene_->window().requestActivate();
  item("moreButton")->forceActiveFocus(Qt::TabFocusReason);
  key(Qt::Key_Space);
  ASSERT_TRUE(QuickScene::waitFor([&] { return menuOpen(); }));
  QQuickItem* focused = scene_->window().activeFocusItem();
  ASSERT_NE(focused, nullptr);
  EXPECT_EQ(focused->objectName(), "saveEntry") << "the menu opens on the body's first entry";
  EXPECT_EQ(focused->property("text").toString(), "Save list\u2026");
  key(Qt::Key_Down);
  EXPECT_EQ(scene_->window().activeFocusItem()->objectName(), "namesEntry");
  EXPECT_TRUE(scene_->window().activeFocusItem()->property("checkable").toBool());
  key(Qt::Key_Down);  // past the entry that cannot be chosen now
  EXPECT_EQ(scene_->window().activeFocusItem()->objectName(), "aboutEntry");
  EXPECT_FALSE(item("laterEntry")->isEnabled());

  // Enter chooses; the menu closes.
  key(Qt::Key_Up);
  key(Qt::Key_Return);
  QObject* body = scene_->find("testBody");
  ASSERT_TRUE(QuickScene::waitFor([&] { return body->property("named").toBool(); }));
  ASSERT_TRUE(
      QuickScene::waitFor([&] { return !scene_->find("moreMenu")->property("visible").toBool(); }));
  item("moreButton")->forceActiveFocus(Qt::TabFocusReason);
  key(Qt::Key_Space);
  ASSERT_TRUE(QuickScene::waitFor([&] { return menuOpen(); }));
  EXPECT_TRUE(item("namesEntry")->property("checked").toBool()) << "the mark follows the body";
  key(Qt::Key_Return);
  EXPECT_TRUE(QuickScene::waitFor([&] { return body->property("saves").toInt() == 1; }));
}

}  // namespace
}  // namespace orvane
