#include "plugins/window_manager/window_fit.h"

#include <gtest/gtest.h>

namespace velkin::window_manager {
namespace {

constexpr LogicalSize kWindow{1100, 760};
constexpr LogicalSize kMinimum{680, 480};

TEST(WindowFitTest, TheWindowTakesItsSizeWithinTheWorkAreaFrameIncluded) {
  const struct {
    const char* what;
    FitRequest request;
    SystemRect outer;
    SystemSize minimum;
  } cases[] = {
      {"fits: its own size, centred",
       {kWindow, kMinimum, {0, 0, 1920, 1040}, {}, 1.0, {}},
       {410, 140, 1100, 760},
       {680, 480}},
      {"1366 x 768 at 125 % with a task bar: as large as the work area",
       {kWindow, kMinimum, {0, 0, 1366, 728}, {}, 1.25, {}},
       {0, 0, 1366, 728},
       {850, 600}},
      {"1920 x 1080 at 150 %: the width fits, the height is the work area's",
       {kWindow, kMinimum, {0, 0, 1920, 1040}, {}, 1.5, {}},
       {135, 0, 1650, 1040},
       {1020, 720}},
      {"a task bar on top and a second display: centred in that work area",
       {kWindow, kMinimum, {1920, 40, 1280, 984}, {}, 1.0, {}},
       {2010, 152, 1100, 760},
       {680, 480}},
      {"even the minimum does not fit: the window fits the work area",
       {kWindow, kMinimum, {0, 0, 1366, 728}, {}, 2.0, {}},
       {0, 0, 1366, 728},
       {1360, 728}},
      {"a size below the minimum: the minimum",
       {{300, 200}, kMinimum, {0, 0, 1920, 1040}, {}, 1.0, {}},
       {620, 280, 680, 480},
       {680, 480}},
      {"scaled lengths are cut toward zero",
       {kWindow, kMinimum, {0, 0, 2600, 1700}, {}, 1.75, {}},
       {337, 185, 1925, 1330},
       {1190, 840}},
      {"a kept corner that fits stays",
       {{1280, 720}, {}, {0, 0, 2600, 1700}, {}, 1.25, SystemPoint{12, 12}},
       {12, 12, 1600, 900},
       {0, 0}},
      {"a kept corner moves in as far as the work area needs",
       {{800, 600}, {}, {0, 0, 1920, 1040}, {}, 1.0, SystemPoint{1500, -30}},
       {1120, 0, 800, 600},
       {0, 0}},
      {"a kept corner with a window larger than the work area",
       {{1280, 720}, {}, {0, 0, 1366, 728}, {}, 1.25, SystemPoint{12, 12}},
       {0, 0, 1366, 728},
       {0, 0}},
      {"an unknown work area limits nothing",
       {kWindow, kMinimum, {}, {}, 1.5, SystemPoint{15, 15}},
       {15, 15, 1650, 1140},
       {1020, 720}},
  };
  for (const auto& c : cases) {
    const WindowFit fit = fitWindow(c.request);
    EXPECT_EQ(fit.outer, c.outer) << c.what;
    EXPECT_EQ(fit.inner, c.outer) << c.what << ": no frame, the inside is the outside";
    EXPECT_EQ(fit.minimum, c.minimum) << c.what;
  }
}

// On Linux the window manager draws the frame around the rectangle the program sets.
TEST(WindowFitTest, TheFrameIsPartOfTheOuterSizeAndLiesOnTheWorkArea) {
  const FrameExtents frame{1, 18, 1, 4};
  const struct {
    const char* what;
    SystemRect workArea;
    SystemRect inner;
  } cases[] = {
      {"room to spare", {0, 0, 1920, 1040}, {411, 158, 1098, 738}},
      {"1366 x 768 at 125 % in Qt's pixels", {0, 0, 1093, 614}, {1, 18, 1091, 592}},
  };
  for (const auto& c : cases) {
    const WindowFit fit = fitWindow({kWindow, kMinimum, c.workArea, frame, 1.0, {}});
    EXPECT_EQ(fit.inner, c.inner) << c.what;
    EXPECT_GE(fit.outer.x, c.workArea.x) << c.what;
    EXPECT_GE(fit.outer.y, c.workArea.y) << c.what;
    EXPECT_LE(fit.outer.x + fit.outer.width, c.workArea.x + c.workArea.width) << c.what;
    EXPECT_LE(fit.outer.y + fit.outer.height, c.workArea.y + c.workArea.height) << c.what;
  }
  const WindowFit tiny = fitWindow({{10, 10}, {}, {}, frame, 1.0, SystemPoint{0, 0}});
  EXPECT_EQ(tiny.inner, (SystemRect{1, 18, 8, 0})) << "a frame larger than the window";
}

}  // namespace
}  // namespace velkin::window_manager
