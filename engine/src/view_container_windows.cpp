#include "engine/src/view_container_windows.h"

#include <stdexcept>

namespace engine {
namespace {

constexpr wchar_t kContainerClass[] = L"VelkinEngineViewContainer";

HINSTANCE engineModule() {
  HMODULE module = nullptr;
  GetModuleHandleExW(
      GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
      reinterpret_cast<LPCWSTR>(&engineModule), &module);
  return module;
}

// Registered once for the life of the process (the engine library stays loaded as long).
void registerContainerClass(WNDPROC procedure) {
  static const bool kRegistered = [procedure] {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = engineModule();
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = kContainerClass;
    return RegisterClassExW(&windowClass) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
  }();
  if (!kRegistered) throw std::runtime_error("cannot register the view's window class");
}

}  // namespace

void NativeWindowDeleter::operator()(HWND window) const {
  if (IsWindow(window)) DestroyWindow(window);
}

ViewContainer::ViewContainer(QWindow& view, QSize physicalSize) : view_(&view) {
  registerContainerClass(&ViewContainer::windowProcedure);
  parking_.reset(CreateWindowExW(0, kContainerClass, L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                                 engineModule(), nullptr));
  if (!parking_) throw std::runtime_error("cannot create the view's parking window");
  container_.reset(CreateWindowExW(0, kContainerClass, L"",
                                   WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, 0, 0,
                                   physicalSize.width(), physicalSize.height(), parking_.get(),
                                   nullptr, engineModule(), nullptr));
  if (!container_) throw std::runtime_error("cannot create the view's window");
  SetWindowLongPtrW(container_.get(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));

  containerWindow_.reset(QWindow::fromWinId(reinterpret_cast<WId>(container_.get())));
  if (!containerWindow_) throw std::runtime_error("Qt cannot adopt the view's window");
  view_->setParent(containerWindow_.get());
  view_->setFlags(Qt::Widget);  // a plain child: no frame, no title
  fitView(physicalSize.width(), physicalSize.height());
  view_->show();  // visible inside the container; drawn once the host's window is shown
}

ViewContainer::~ViewContainer() {
  if (container_) SetWindowLongPtrW(container_.get(), GWLP_USERDATA, 0);
  containerWindow_.reset();
  container_.reset();
  parking_.reset();
}

void ViewContainer::fitView(int width, int height) {
  if (!view_) return;
  // Native pixels, exactly: Qt follows the size its window is given, at any scale.
  const HWND viewWindow = reinterpret_cast<HWND>(view_->winId());
  SetWindowPos(viewWindow, nullptr, 0, 0, width, height,
               SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
}

LRESULT CALLBACK ViewContainer::windowProcedure(HWND window, UINT message, WPARAM wparam,
                                                LPARAM lparam) {
  auto* self = reinterpret_cast<ViewContainer*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (self && self->view_) {
    switch (message) {
      case WM_SIZE:
        self->fitView(LOWORD(lparam), HIWORD(lparam));
        return 0;
      case WM_SETFOCUS:
        // The keyboard belongs in the view.
        SetFocus(reinterpret_cast<HWND>(self->view_->winId()));
        return 0;
      case WM_ERASEBKGND:
        return 1;  // the view covers the whole container
      default:
        break;
    }
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

}  // namespace engine
