#pragma once

#include <QObject>
#include <QPointer>
#include <QWindow>
#include <functional>
#include <optional>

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
  // Keeps the window at its minimum size where no window manager does.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWindow* topLevel() const;
  void enforceMinimumSize(QWindow& window);

  std::function<QWindow*()> view_;
  std::optional<QSize> minimumSize_;  // outer, logical pixels
  QPointer<QWindow> watched_;
};

}  // namespace velkin::window_manager
