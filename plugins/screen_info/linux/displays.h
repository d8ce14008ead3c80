#pragma once

#include <vector>

#include "plugins/screen_info/display.h"

class QScreen;

namespace velkin::screen_info {

// The displays as Qt sees them, converted to physical pixels.
Display displayOf(const QScreen& screen);
std::vector<Display> allDisplays();
// Throws std::runtime_error when the system has no display.
Display primaryDisplay();

// The pointer's position in physical pixels.
PixelPoint cursorPosition();

// The screen under the pointer, or the primary screen when the pointer is on none.
QScreen* screenUnderCursor();

}  // namespace velkin::screen_info
