#include "plugins/screen_info/display.h"

#include "plugins/screen_info/screen_info_channel.h"

namespace velkin::screen_info {

nlohmann::ordered_json toJson(const PixelRect& rect) {
  return {{kX, rect.x}, {kY, rect.y}, {kWidth, rect.width}, {kHeight, rect.height}};
}

nlohmann::ordered_json toJson(const Display& display) {
  return {{kId, display.id},
          {kName, display.name},
          {kPrimary, display.primary},
          {kScaleFactor, display.scaleFactor},
          {kBounds, toJson(display.bounds)},
          {kWorkArea, toJson(display.workArea)}};
}

std::optional<nlohmann::ordered_json> answerMethod(std::string_view method,
                                                   const DisplaySource& source) {
  if (method == kGetCursorScreenPoint) {
    const PixelPoint point = source.cursorPosition();
    return nlohmann::ordered_json{{kX, point.x}, {kY, point.y}};
  }
  if (method == kGetPrimaryDisplay) return toJson(source.primaryDisplay());
  if (method == kGetAllDisplays) {
    auto displays = nlohmann::ordered_json::array();
    for (const Display& display : source.allDisplays()) displays.push_back(toJson(display));
    return nlohmann::ordered_json{{kDisplays, std::move(displays)}};
  }
  return std::nullopt;
}

}  // namespace velkin::screen_info
