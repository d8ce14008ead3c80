#include "plugins/screen_info/linux/displays.h"

#include <gtest/gtest.h>

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryFile>

namespace velkin::screen_info {
namespace {

using Json = nlohmann::ordered_json;

TEST(DisplaysTest, ListsEveryDisplayInPhysicalPixelsWithItsScale) {
  const auto displays = allDisplays();
  ASSERT_EQ(displays.size(), 2u);
  EXPECT_EQ(toJson(displays[0]),
            (Json{{"id", "left"},
                  {"name", "left"},
                  {"primary", true},
                  {"scaleFactor", 1.0},
                  {"bounds", {{"x", 0}, {"y", 0}, {"width", 1920}, {"height", 1080}}},
                  {"workArea", {{"x", 0}, {"y", 0}, {"width", 1920}, {"height", 1080}}}}));
  EXPECT_FALSE(displays[1].primary);
  EXPECT_EQ(displays[1].scaleFactor, 2.0);
  EXPECT_EQ(displays[1].bounds.width, 2560);
  EXPECT_EQ(displays[1].bounds.height, 2048);
  EXPECT_EQ(primaryDisplay().id, "left");
}

TEST(DisplaysTest, ThePointerPicksItsDisplay) {
  const auto screens = QGuiApplication::screens();
  QCursor::setPos(QPoint(100, 50));
  EXPECT_EQ(screenUnderCursor(), screens.at(0));
  EXPECT_EQ(cursorPosition(), (PixelPoint{100, 50}));
  QCursor::setPos(screens.at(1)->geometry().topLeft() + QPoint(10, 10));
  EXPECT_EQ(screenUnderCursor(), screens.at(1));
}

}  // namespace
}  // namespace velkin::screen_info

// Two displays, the second at twice the pixel density.
int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  QTemporaryFile config;
  config.open();
  config.write(R"({"screens": [
      {"name": "left", "x": 0, "y": 0, "width": 1920, "height": 1080},
      {"name": "right", "x": 1920, "y": 0, "width": 1280, "height": 1024, "dpr": 2}]})");
  config.flush();
  qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.fileName().toUtf8());
  QGuiApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
