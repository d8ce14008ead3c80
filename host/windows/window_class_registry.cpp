#include "host/windows/window_class_registry.h"

#include <windows.h>

#include "host/windows/win32_window.h"

namespace velkin {

WindowClassRegistry& WindowClassRegistry::instance() {
  // Holds only a flag (trivially destructible), so it outlives every window object.
  static WindowClassRegistry registry;
  return registry;
}

const wchar_t* WindowClassRegistry::className() {
  if (!registered_) {
    WNDCLASSW windowClass{};
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = Win32Window::windowProcedure;
    windowClass.cbClsExtra = 0;
    windowClass.cbWndExtra = 0;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hIcon = LoadIconW(windowClass.hInstance, MAKEINTRESOURCEW(101));
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = nullptr;
    windowClass.lpszMenuName = nullptr;
    windowClass.lpszClassName = kWindowClassName;
    RegisterClassW(&windowClass);
    registered_ = true;
  }
  return kWindowClassName;
}

void WindowClassRegistry::unregisterClass() {
  if (registered_ && UnregisterClassW(kWindowClassName, nullptr)) {
    registered_ = false;
  }
}

}  // namespace velkin
