#include "plugins/window_manager/linux/window_placement.h"

#include <algorithm>

namespace velkin::window_manager {

QRect placeWindow(const QRect& frame, const QMargins& margins, const std::optional<QSize>& size,
                  const std::optional<QSize>& minimum, bool center, const QRect& workArea) {
  int width = size ? size->width() : frame.width();
  int height = size ? size->height() : frame.height();
  if (minimum) {
    width = std::max(width, minimum->width());
    height = std::max(height, minimum->height());
  }
  int x = frame.x();
  int y = frame.y();
  if (center) {
    x = workArea.x() + (workArea.width() - width) / 2;
    y = workArea.y() + (workArea.height() - height) / 2;
  }
  return QRect(QPoint(x, y), QSize(width, height)).marginsRemoved(margins);
}

QSize clientSizeFor(const QSize& outer, const QMargins& margins) {
  return QSize(std::max(0, outer.width() - margins.left() - margins.right()),
               std::max(0, outer.height() - margins.top() - margins.bottom()));
}

}  // namespace velkin::window_manager
