#include "plugins/window_manager/linux/window_placement.h"

#include <QScreen>
#include <algorithm>
#include <cmath>

namespace velkin::window_manager {

SystemRect systemRect(const QRect& rect) {
  return {rect.x(), rect.y(), rect.width(), rect.height()};
}

QRect qRect(const SystemRect& rect) {
  return QRect(rect.x, rect.y, rect.width, rect.height);
}

FrameExtents frameExtents(const QMargins& margins) {
  return {margins.left(), margins.top(), margins.right(), margins.bottom()};
}

SystemRect workAreaOf(const QScreen& screen) {
  QRect area = screen.availableGeometry();
  const qreal ratio = screen.devicePixelRatio();
  if (ratio != std::floor(ratio)) {
    // Qt rounds each of the work area, the frame margins and the window's place to whole pixels
    // of its own, by up to half of one: a window that filled the work area to the last pixel
    // could lie a screen pixel beyond it.
    area.adjust(1, 1, -1, -1);
  }
  return systemRect(area);
}

QSize clientSizeFor(const QSize& outer, const QMargins& margins) {
  return QSize(std::max(0, outer.width() - margins.left() - margins.right()),
               std::max(0, outer.height() - margins.top() - margins.bottom()));
}

}  // namespace velkin::window_manager
