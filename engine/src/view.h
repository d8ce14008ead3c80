#pragma once

#include <QObject>
#include <QQuickWindow>
#include <functional>
#include <memory>

namespace engine {

// The engine's view: a Qt Quick window that the host makes a child of its top-level window.
//
// Frames: a shown, exposed view reports each frame it presents. A view that cannot present
// (its top-level window still hidden) completes a requested frame without presenting it, on
// the next turn of the loop, so that whoever waits for a frame in order to show the window is
// not kept waiting for ever.
class View final : public QObject {
 public:
  // `physicalSize` in device pixels of the primary screen.
  explicit View(QSize physicalSize);
  View(const View&) = delete;
  View& operator=(const View&) = delete;
  ~View() override;

  QQuickWindow& window() { return *window_; }

  // Called once after the next frame, then forgotten; replaces a callback that has not fired.
  void setNextFrameCallback(std::function<void()> callback);

  // Produces a frame even when nothing changed.
  void forceRedraw();

 private:
  void frameCompleted();

  std::unique_ptr<QQuickWindow> window_;
  std::function<void()> nextFrame_;
  bool hiddenFrameQueued_ = false;
};

}  // namespace engine
