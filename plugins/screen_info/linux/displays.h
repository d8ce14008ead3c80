#pragma once

#include <QPoint>
#include <QRect>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

class QScreen;

namespace velkin::screen_info {

// One display as Qt sees it, in physical pixels of the virtual desktop.
struct Display {
  std::string id;
  std::string name;
  bool primary = false;
  double scaleFactor = 1.0;
  QRect bounds;
  QRect workArea;
};

Display displayOf(const QScreen& screen);
std::vector<Display> allDisplays();
// Throws std::runtime_error when the system has no display.
Display primaryDisplay();

// The pointer's position in physical pixels.
QPoint cursorPosition();

// The screen under the pointer, or the primary screen when the pointer is on none.
QScreen* screenUnderCursor();

nlohmann::ordered_json toJson(const QRect& rect);
nlohmann::ordered_json toJson(const Display& display);

}  // namespace velkin::screen_info
