#include "plugins/window_manager/linux/window_placement.h"

#include <gtest/gtest.h>

namespace velkin::window_manager {
namespace {

TEST(WindowPlacementTest, ClientSizeLeavesRoomForTheFrame) {
  EXPECT_EQ(clientSizeFor(QSize(680, 480), QMargins(4, 30, 4, 4)), QSize(672, 446));
  EXPECT_EQ(clientSizeFor(QSize(680, 480), QMargins()), QSize(680, 480));
  EXPECT_EQ(clientSizeFor(QSize(2, 2), QMargins(4, 30, 4, 4)), QSize(0, 0));
}

}  // namespace
}  // namespace velkin::window_manager
