#pragma once

#include <windows.h>

#include <QWindow>
#include <memory>

namespace engine {

// Owns one native window and destroys it with DestroyWindow.
struct NativeWindowDeleter {
  void operator()(HWND window) const;
};
using UniqueNativeWindow = std::unique_ptr<std::remove_pointer_t<HWND>, NativeWindowDeleter>;

// The native child window that holds the view on Windows, and that the host makes a child of
// its top-level window (SetParent) and keeps sized to its client area (MoveWindow).
//
// Qt knows it as the view's parent: the container is wrapped as a foreign QWindow and the view's
// Qt Quick window is made its child, so Qt creates the view's own native window as a real child
// window (WS_CHILD) inside it, maps its coordinates through it, and exposes and draws it once the
// host's window is shown. Until the host adopts it, the container waits inside a hidden parking
// window of its own, so that it is a child window from the start.
class ViewContainer final {
 public:
  // `view` becomes the container's child and follows its size; it must outlive the container's
  // use of it (the owner destroys the view before the container).
  explicit ViewContainer(QWindow& view, QSize physicalSize);
  ViewContainer(const ViewContainer&) = delete;
  ViewContainer& operator=(const ViewContainer&) = delete;
  ~ViewContainer();

  HWND handle() const { return container_.get(); }

  // Called before the view is destroyed: the container no longer touches it.
  void forgetView() { view_ = nullptr; }

 private:
  static LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  void fitView(int width, int height);

  QWindow* view_;
  UniqueNativeWindow parking_;
  UniqueNativeWindow container_;
  std::unique_ptr<QWindow> containerWindow_;  // the container as Qt sees it (foreign window)
};

}  // namespace engine
