#include <gtest/gtest.h>

#include <QQmlExtensionPlugin>

#include "core/src/ui/controls/tests/support/quick_scene.h"

Q_IMPORT_QML_PLUGIN(Orvane_UiPlugin)
Q_IMPORT_QML_PLUGIN(Orvane_BrandingPlugin)

namespace orvane {
namespace {

using testing::QuickScene;

TEST(OrvaneLogo, DrawsTheMarkFromTheThemeAndFollowsItsChanges) {
  QuickScene scene({60, 60});
  auto* root = scene.load(R"(
import QtQuick
import Orvane.Ui
import Orvane.Branding
Rectangle {
  color: "white"
  OrvaneLogo { objectName: "logo"; x: 10; y: 10; size: 26 }
  function recolour() {
    Theme.scheme.primary = "#00ff00"
    Theme.scheme.tertiary = "#00ff00"
    Theme.scheme.onPrimary = "#000000"
  }
  Component.onCompleted: {
    Theme.colorChangeDuration = 0
    Theme.scheme.primary = "#ff0000"
    Theme.scheme.tertiary = "#0000ff"
    Theme.scheme.onPrimary = "#ffffff"
  }
}
)");
  ASSERT_NE(root, nullptr);
  auto* logo = scene.item("logo");
  EXPECT_EQ(logo->width(), 26);
  EXPECT_EQ(logo->height(), 26);
  auto* letter = scene.item("logoLetter");
  EXPECT_EQ(letter->property("text").toString(), "O");
  // 0.62 × 26 = 16.12; text sizes are whole pixels.
  EXPECT_EQ(letter->property("font").value<QFont>().pixelSize(), 16);
  EXPECT_EQ(letter->property("font").value<QFont>().weight(), 800);
  EXPECT_NEAR(scene.item("logoSquare")->property("cornerRadius").toReal(), 7.28, 1e-9);

  QuickScene::pump(std::chrono::milliseconds(100));
  QImage image = scene.grab();
  // Top-left towards red, bottom-right towards blue; the corners are cut off.
  const QColor nearStart = image.pixelColor(10 + 6, 10 + 6);
  const QColor nearEnd = image.pixelColor(10 + 20, 10 + 20);
  EXPECT_GT(nearStart.red(), nearStart.blue());
  EXPECT_GT(nearEnd.blue(), nearEnd.red());
  EXPECT_EQ(image.pixelColor(10, 10), QColor(Qt::white));

  // Another scheme (as from light to dark) recolours the gradient and the letter.
  QMetaObject::invokeMethod(root, "recolour");
  QuickScene::pump(std::chrono::milliseconds(100));
  image = scene.grab();
  EXPECT_EQ(image.pixelColor(10 + 6, 10 + 6), QColor("#00ff00"));
  EXPECT_EQ(letter->property("color").value<QColor>(), QColor("#000000"));
}

}  // namespace
}  // namespace orvane
