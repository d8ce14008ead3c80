#include "host/windows/win32_window.h"

#include "engine/engine_api.h"
#include "host/windows/system_library.h"
#include "host/windows/title_bar_theme.h"
#include "host/windows/window_class_registry.h"
#include "plugins/window_manager/window_fit.h"

namespace velkin {
namespace {

// Touched only by the UI thread.
int g_liveWindowCount = 0;

}  // namespace

Win32Window::Win32Window() {
  ++g_liveWindowCount;
}

Win32Window::~Win32Window() {
  --g_liveWindowCount;
  teardown();
}

int Win32Window::liveWindowCount() {
  return g_liveWindowCount;
}

bool Win32Window::open(const wchar_t* title, LogicalPoint origin, LogicalSize size) {
  teardown();
  const wchar_t* className = WindowClassRegistry::instance().className();

  const HMONITOR monitor = MonitorFromPoint(POINT{origin.x, origin.y}, MONITOR_DEFAULTTONEAREST);
  const double scale = velkin_monitor_dpi(monitor) / 96.0;

  // The outer rectangle, within the monitor's work area: the application sizes the window
  // again, but it may not get to.
  window_manager::FitRequest request;
  request.wanted = {size.width, size.height};
  request.scale = scale;
  request.corner = window_manager::SystemPoint{window_manager::systemPixels(origin.x, scale),
                                               window_manager::systemPixels(origin.y, scale)};
  MONITORINFO info{};
  info.cbSize = sizeof(info);
  if (GetMonitorInfoW(monitor, &info)) {
    request.workArea = {info.rcWork.left, info.rcWork.top, info.rcWork.right - info.rcWork.left,
                        info.rcWork.bottom - info.rcWork.top};
  }
  const window_manager::SystemRect outer = window_manager::fitWindow(request).outer;

  const HWND window =
      CreateWindowExW(0, className, title, WS_OVERLAPPEDWINDOW, outer.x, outer.y, outer.width,
                      outer.height, nullptr, nullptr, GetModuleHandleW(nullptr), this);
  if (!window) return false;

  applyTitleBarTheme(window);
  return afterCreate();
}

bool Win32Window::showNormal() {
  return ShowWindow(windowHandle_, SW_SHOWNORMAL) != 0;
}

void Win32Window::teardown() {
  beforeDestroy();
  if (windowHandle_) {
    DestroyWindow(windowHandle_);
    windowHandle_ = nullptr;
  }
  if (g_liveWindowCount == 0) {
    WindowClassRegistry::instance().unregisterClass();
  }
}

void Win32Window::attachContent(HWND content) {
  childContent_ = content;
  SetParent(content, windowHandle_);
  const RECT area = clientArea();
  MoveWindow(content, area.left, area.top, area.right - area.left, area.bottom - area.top, TRUE);
  SetFocus(childContent_);
}

RECT Win32Window::clientArea() const {
  RECT area{};
  GetClientRect(windowHandle_, &area);
  return area;
}

LRESULT CALLBACK Win32Window::windowProcedure(HWND window, UINT message, WPARAM wparam,
                                              LPARAM lparam) {
  if (message == WM_NCCREATE) {
    const auto* creation = reinterpret_cast<const CREATESTRUCTW*>(lparam);
    auto* self = static_cast<Win32Window*>(creation->lpCreateParams);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    enableNonClientScaling(window);
    self->windowHandle_ = window;
    return DefWindowProcW(window, message, wparam, lparam);
  }
  if (auto* self = reinterpret_cast<Win32Window*>(GetWindowLongPtrW(window, GWLP_USERDATA))) {
    return self->handleMessage(window, message, wparam, lparam);
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

LRESULT Win32Window::handleMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_DESTROY:
      windowHandle_ = nullptr;
      teardown();
      if (quitOnDestroy_) PostQuitMessage(0);
      return 0;
    case WM_DPICHANGED: {
      const auto* suggested = reinterpret_cast<const RECT*>(lparam);
      SetWindowPos(window, nullptr, suggested->left, suggested->top,
                   suggested->right - suggested->left, suggested->bottom - suggested->top,
                   SWP_NOZORDER | SWP_NOACTIVATE);
      return 0;
    }
    case WM_SIZE: {
      const RECT area = clientArea();
      if (childContent_) {
        MoveWindow(childContent_, area.left, area.top, area.right - area.left,
                   area.bottom - area.top, TRUE);
      }
      return 0;
    }
    case WM_ACTIVATE:
      if (childContent_) SetFocus(childContent_);
      return 0;
    case WM_DWMCOLORIZATIONCOLORCHANGED:
      applyTitleBarTheme(window);
      return 0;
    case WM_SETTINGCHANGE:
      // Switching the app mode announces itself here, not only as a colorization change.
      if (announcesAppModeChange(lparam)) applyTitleBarTheme(window);
      return DefWindowProcW(window, message, wparam, lparam);
    default:
      return DefWindowProcW(window, message, wparam, lparam);
  }
}

bool Win32Window::afterCreate() {
  return true;
}

void Win32Window::beforeDestroy() {}

void enableNonClientScaling(HWND window) {
  const SystemLibrary user32(L"User32.dll");
  using EnableScaling = BOOL(WINAPI*)(HWND);
  if (const auto enable = user32.function<EnableScaling>("EnableNonClientDpiScaling")) {
    enable(window);
  }
}

}  // namespace velkin
