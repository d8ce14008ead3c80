#include "plugins/screen_info/linux/displays.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <cmath>
#include <stdexcept>

#include "plugins/screen_info/screen_info_channel.h"

namespace velkin::screen_info {
namespace {

// Qt works in device-independent pixels; the channel speaks physical ones.
QRect physical(const QRect& logical, qreal ratio) {
  return QRect(static_cast<int>(std::lround(logical.x() * ratio)),
               static_cast<int>(std::lround(logical.y() * ratio)),
               static_cast<int>(std::lround(logical.width() * ratio)),
               static_cast<int>(std::lround(logical.height() * ratio)));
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

QPoint cursorPosition() {
  const QPoint logical = QCursor::pos();
  const QScreen* screen = screenUnderCursor();
  const qreal ratio = screen ? screen->devicePixelRatio() : 1.0;
  return QPoint(static_cast<int>(std::lround(logical.x() * ratio)),
                static_cast<int>(std::lround(logical.y() * ratio)));
}

nlohmann::ordered_json toJson(const QRect& rect) {
  return {{kX, rect.x()}, {kY, rect.y()}, {kWidth, rect.width()}, {kHeight, rect.height()}};
}

nlohmann::ordered_json toJson(const Display& display) {
  return {{kId, display.id},
          {kName, display.name},
          {kPrimary, display.primary},
          {kScaleFactor, display.scaleFactor},
          {kBounds, toJson(display.bounds)},
          {kWorkArea, toJson(display.workArea)}};
}

}  // namespace velkin::screen_info
