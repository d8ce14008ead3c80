#include "plugins/screen_info/linux/displays.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <cmath>
#include <stdexcept>

#include "plugins/screen_info/system_displays.h"

namespace velkin::screen_info {
namespace {

// Qt works in device-independent pixels; the channel speaks physical ones.
int physical(int logical, qreal ratio) {
  return static_cast<int>(std::lround(logical * ratio));
}

PixelRect physical(const QRect& logical, qreal ratio) {
  return {physical(logical.x(), ratio), physical(logical.y(), ratio),
          physical(logical.width(), ratio), physical(logical.height(), ratio)};
}

}  // namespace

Display displayOf(const QScreen& screen) {
  Display display;
  display.id = screen.name().toStdString();
  const QString model = (screen.manufacturer() + ' ' + screen.model()).trimmed();
  display.name = model.isEmpty() ? display.id : model.toStdString();
  display.primary = &screen == QGuiApplication::primaryScreen();
  display.scaleFactor = screen.devicePixelRatio();
  display.bounds = physical(screen.geometry(), display.scaleFactor);
  display.workArea = physical(screen.availableGeometry(), display.scaleFactor);
  return display;
}

std::vector<Display> allDisplays() {
  std::vector<Display> displays;
  for (const QScreen* screen : QGuiApplication::screens()) displays.push_back(displayOf(*screen));
  return displays;
}

Display primaryDisplay() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) throw std::runtime_error("the system has no display");
  return displayOf(*screen);
}

QScreen* screenUnderCursor() {
  QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
  return screen ? screen : QGuiApplication::primaryScreen();
}

PixelPoint cursorPosition() {
  const QPoint logical = QCursor::pos();
  const QScreen* screen = screenUnderCursor();
  const qreal ratio = screen ? screen->devicePixelRatio() : 1.0;
  return {physical(logical.x(), ratio), physical(logical.y(), ratio)};
}

DisplaySource systemDisplays() {
  return {cursorPosition, primaryDisplay, allDisplays};
}

}  // namespace velkin::screen_info
