#pragma once

#include <windows.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace velkin::screen_info {

// One display as Windows sees it, in physical virtual-screen pixels.
struct Display {
  std::string id;
  std::string name;
  bool primary = false;
  double scaleFactor = 1.0;
  RECT bounds{};
  RECT workArea{};
};

Display DisplayOfMonitor(HMONITOR monitor);
std::vector<Display> AllDisplays();
Display PrimaryDisplay();

// The display under the pointer, or the nearest one to it.
Display DisplayUnderCursor();
POINT CursorPosition();

nlohmann::ordered_json ToJson(const RECT& rect);
nlohmann::ordered_json ToJson(const Display& display);

}  // namespace velkin::screen_info
