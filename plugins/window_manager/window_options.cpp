#include "plugins/window_manager/window_options.h"

#include <cmath>

#include "plugins/window_manager/window_manager_channel.h"

namespace velkin::window_manager {
namespace {

using Json = nlohmann::ordered_json;

double number(const Json& object, const char* key) {
  const auto found = object.find(key);
  if (found == object.end() || !found->is_number()) {
    throw InvalidArguments(std::string("\"") + key + "\" must be a number");
  }
  return found->get<double>();
}

// Both lengths finite, not negative and of a sane size.
LogicalSize logicalSize(const Json& value, const char* key) {
  if (!value.is_object()) throw InvalidArguments(std::string("\"") + key + "\" must be a size");
  const double width = number(value, kWidth);
  const double height = number(value, kHeight);
  if (!std::isfinite(width) || !std::isfinite(height) || width < 0 || height < 0 ||
      width > 100000 || height > 100000) {
    throw InvalidArguments(std::string("\"") + key + "\" is out of range");
  }
  return {static_cast<int>(width), static_cast<int>(height)};
}

Rgba color(const Json& value) {
  if (!value.is_object()) throw InvalidArguments("\"backgroundColor\" must be a colour");
  const auto channel = [&](const char* key) {
    const double level = number(value, key);
    if (!(level >= 0 && level <= 255)) throw InvalidArguments("colour channel out of range");
    return static_cast<int>(level);
  };
  return {channel(kAlpha), channel(kRed), channel(kGreen), channel(kBlue)};
}

bool boolean(const Json& value, const char* key) {
  if (!value.is_boolean()) throw InvalidArguments(std::string("\"") + key + "\" must be a bool");
  return value.get<bool>();
}

}  // namespace

std::optional<WindowOptions> readWindowOptions(const Json& options) {
  if (options.is_null()) return std::nullopt;
  if (!options.is_object()) throw InvalidArguments("the window options must be an object");
  WindowOptions result;
  for (const auto& [key, value] : options.items()) {
    if (key == kSize) {
      result.size = logicalSize(value, kSize);
    } else if (key == kMinimumSize) {
      result.minimumSize = logicalSize(value, kMinimumSize);
    } else if (key == kCenter) {
      result.center = boolean(value, kCenter);
    } else if (key == kBackgroundColor) {
      result.backgroundColor = color(value);
    } else if (key == kSkipTaskbar) {
      result.skipTaskbar = boolean(value, kSkipTaskbar);
    } else if (key == kTitle) {
      if (!value.is_string()) throw InvalidArguments("\"title\" must be a string");
      result.title = value.get<std::string>();
    } else if (key == kTitleBarStyle) {
      if (value != kTitleBarNormal && value != kTitleBarHidden) {
        throw InvalidArguments("\"titleBarStyle\" must be \"normal\" or \"hidden\"");
      }
      result.hideTitleBar = value == kTitleBarHidden;
    }
  }
  return result;
}

}  // namespace velkin::window_manager
