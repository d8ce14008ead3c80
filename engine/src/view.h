#pragma once

#include <QObject>
#include <QQuickWindow>
#include <functional>
#include <memory>

#include "engine/engine_api.h"

namespace engine {

#if defined(_WIN32)
class ViewContainer;
#endif

// The engine's view: a Qt Quick window that the host makes a child of its top-level window.
// On Windows the view sits in a native container window that the host adopts (see
// ViewContainer); elsewhere the host adopts the Qt Quick window itself.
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

  // What the host makes a child of its window: the container's HWND on Windows, the Qt Quick
  // window's QWindow* elsewhere.
  VelkinNativeWindow nativeWindow();

  // Called once after the next frame, then forgotten; replaces a callback that has not fired.
  void setNextFrameCallback(std::function<void()> callback);

  // Produces a frame even when nothing changed.
  void forceRedraw();

 private:
  void frameCompleted();

  std::unique_ptr<QQuickWindow> window_;
#if defined(_WIN32)
  std::unique_ptr<ViewContainer> container_;
#endif
  std::function<void()> nextFrame_;
  bool hiddenFrameQueued_ = false;
};

}  // namespace engine
