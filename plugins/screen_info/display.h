#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velkin::screen_info {

// Positions and sizes in physical pixels of the virtual desktop.
struct PixelPoint {
  int x = 0;
  int y = 0;

  friend bool operator==(const PixelPoint&, const PixelPoint&) = default;
};

struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// One display as the channel reports it.
struct Display {
  std::string id;
  std::string name;
  bool primary = false;
  double scaleFactor = 1.0;
  PixelRect bounds;
  // The part not covered by task bars and docked tool bars.
  PixelRect workArea;

  friend bool operator==(const Display&, const Display&) = default;
};

// The system's answers that the channel passes on; each platform has its own.
struct DisplaySource {
  std::function<PixelPoint()> cursorPosition;
  std::function<Display()> primaryDisplay;
  std::function<std::vector<Display>()> allDisplays;
};

nlohmann::ordered_json toJson(const PixelRect& rect);
nlohmann::ordered_json toJson(const Display& display);

// The reply to one method of the channel, asked of `source`; none for a method the channel does
// not have. What the source throws reaches the caller.
std::optional<nlohmann::ordered_json> answerMethod(std::string_view method,
                                                   const DisplaySource& source);

}  // namespace velkin::screen_info
