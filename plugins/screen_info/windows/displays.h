#pragma once

#include <windows.h>

#include <vector>

#include "plugins/screen_info/display.h"

namespace velkin::screen_info {

// The displays as Windows sees them, in physical virtual-screen pixels.
Display displayOfMonitor(HMONITOR monitor);
std::vector<Display> allDisplays();
Display primaryDisplay();

// The display under the pointer, or the nearest one to it.
Display displayUnderCursor();
PixelPoint cursorPosition();

}  // namespace velkin::screen_info
