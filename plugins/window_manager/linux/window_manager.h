#pragma once

#include <QObject>
#include <QPointer>
#include <QWindow>
#include <functional>
#include <optional>

#include "plugins/window_manager/window_fit.h"
#include "plugins/window_manager/window_methods.h"

namespace velkin::window_manager {

// Acts on the top-level window that holds the engine's view, through Qt's windowing.
class WindowManager final : public QObject, public SystemWindow {
 public:
  // `view` gives the engine's view window, or null when there is none.
  explicit WindowManager(std::function<QWindow*()> view);

  bool hasWindow() const override;
  void prepare(const std::optional<WindowOptions>& options) override;
  void show() override;
  void focus() override;
  void close() override;

 protected:
  // Keeps the window at its minimum size where no window manager does, and fits it again once
  // the window manager's frame is known.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWindow* topLevel() const;
  void applyFit(QWindow& window, const FitRequest& request);
  void watch(QWindow& window);

  std::function<QWindow*()> view_;
  std::optional<LogicalSize> minimumSize_;  // as the options give it
  std::optional<QSize> fittedMinimum_;      // outer, within the work area
  // The fit last applied, until the window is first on screen: a window manager tells its
  // frame only once it manages the window.
  std::optional<FitRequest> unframedFit_;
  QPointer<QWindow> watched_;
};

}  // namespace velkin::window_manager
