#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>

#include "plugins/window_manager/window_fit.h"

namespace velkin::window_manager {

// The arguments of the channel had the wrong shape.
class InvalidArguments : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The top-level window is missing.
class NoWindow : public std::runtime_error {
 public:
  NoWindow() : std::runtime_error("The engine's view has no top-level window.") {}
};

// Each channel 0 to 255.
struct Rgba {
  int alpha = 0;
  int red = 0;
  int green = 0;
  int blue = 0;

  friend bool operator==(const Rgba&, const Rgba&) = default;
};

// The options of waitUntilReadyToShow; an absent option changes nothing.
struct WindowOptions {
  std::optional<LogicalSize> size;         // outer size
  std::optional<LogicalSize> minimumSize;  // outer size
  std::optional<bool> center;
  std::optional<Rgba> backgroundColor;
  std::optional<bool> skipTaskbar;
  std::optional<std::string> title;  // UTF-8
  std::optional<bool> hideTitleBar;

  friend bool operator==(const WindowOptions&, const WindowOptions&) = default;
};

// Reads every option before anything is applied, so bad arguments change nothing. Null gives no
// options at all. Throws InvalidArguments.
std::optional<WindowOptions> readWindowOptions(const nlohmann::ordered_json& options);

}  // namespace velkin::window_manager
