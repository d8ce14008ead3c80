#include "plugins/window_manager/linux/window_placement.h"

#include <gtest/gtest.h>

namespace velkin::window_manager {
namespace {

TEST(WindowPlacementTest, SizesClampsAndCentresTheOuterFrame) {
  const QRect frame(10, 10, 1280, 720);
  const QRect work(0, 0, 1920, 1040);
  const QMargins none;
  const QMargins decorated(4, 30, 4, 4);
  const struct {
    const char* what;
    QMargins margins;
    std::optional<QSize> size;
    std::optional<QSize> minimum;
    bool center;
    QRect work;
    QRect client;
  } cases[] = {
      {"no options keep the window", none, {}, {}, false, work, frame},
      {"size without centring keeps the corner",
       none,
       QSize(1100, 760),
       {},
       false,
       work,
       QRect(10, 10, 1100, 760)},
      {"centred on the work area", none, QSize(1100, 760), QSize(680, 480), true, work,
       QRect(410, 140, 1100, 760)},
      {"centred on a second display",
       none,
       QSize(1100, 760),
       {},
       true,
       QRect(1920, 0, 1280, 1000),
       QRect(2010, 120, 1100, 760)},
      {"the minimum wins over a smaller size", none, QSize(300, 200), QSize(680, 480), false, work,
       QRect(10, 10, 680, 480)},
      {"the frame counts in the outer size",
       decorated,
       QSize(1100, 760),
       {},
       true,
       work,
       QRect(414, 170, 1092, 726)},
      {"a window larger than the work area overhangs evenly",
       none,
       QSize(1100, 760),
       {},
       true,
       QRect(0, 0, 1000, 700),
       QRect(-50, -30, 1100, 760)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(placeWindow(frame, c.margins, c.size, c.minimum, c.center, c.work), c.client)
        << c.what;
  }
}

TEST(WindowPlacementTest, ClientSizeLeavesRoomForTheFrame) {
  EXPECT_EQ(clientSizeFor(QSize(680, 480), QMargins(4, 30, 4, 4)), QSize(672, 446));
  EXPECT_EQ(clientSizeFor(QSize(680, 480), QMargins()), QSize(680, 480));
  EXPECT_EQ(clientSizeFor(QSize(2, 2), QMargins(4, 30, 4, 4)), QSize(0, 0));
}

}  // namespace
}  // namespace velkin::window_manager
