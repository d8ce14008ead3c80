#pragma once

#include <QObject>
#include <QPointer>
#include <QWindow>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "plugins/window_manager/linux/window_options.h"

namespace velkin::window_manager {

// The top-level window is missing.
class NoWindow : public std::runtime_error {
 public:
  NoWindow() : std::runtime_error("The engine's view has no top-level window.") {}
};

// Acts on the top-level window that holds the engine's view, through Qt's windowing.
class WindowManager final : public QObject {
 public:
  // `view` gives the engine's view window, or null when there is none.
  explicit WindowManager(std::function<QWindow*()> view);

  enum class Outcome { done, notImplemented };

  // Runs one method of the channel. Throws InvalidArguments or NoWindow.
  Outcome handle(const std::string& method, const nlohmann::ordered_json& arguments);

 protected:
  // Keeps the window at its minimum size where no window manager does.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWindow* topLevel() const;
  void applyOptions(QWindow& window, const WindowOptions& options);
  void enforceMinimumSize(QWindow& window);

  std::function<QWindow*()> view_;
  std::optional<QSize> minimumSize_;  // outer, logical pixels
  QPointer<QWindow> watched_;
};

}  // namespace velkin::window_manager
