#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

#include "plugins/window_manager/window_options.h"

namespace velkin::window_manager {

// One system's calls on the top-level window that holds the engine's view; each platform has
// its own.
class SystemWindow {
 public:
  virtual ~SystemWindow() = default;

  // Whether the engine's view has a top-level window now.
  virtual bool hasWindow() const = 0;
  // waitUntilReadyToShow: brings the window back to its normal state and applies `options`
  // without showing it. None when the arguments were null.
  virtual void prepare(const std::optional<WindowOptions>& options) = 0;
  // Restores a minimised window and shows it active.
  virtual void show() = 0;
  // Brings the window to the front, the keyboard focus in the view.
  virtual void focus() = 0;
  // Asks the window to close.
  virtual void close() = 0;
};

enum class Outcome { done, notImplemented };

// Runs one method of the channel on `window`: a method the channel does not have is left alone,
// whether there is a window or not. Throws InvalidArguments or NoWindow, and passes on what the
// system's calls throw.
Outcome runMethod(std::string_view method, const nlohmann::ordered_json& arguments,
                  SystemWindow& window);

}  // namespace velkin::window_manager
