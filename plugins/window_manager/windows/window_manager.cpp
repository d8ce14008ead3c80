#include "plugins/window_manager/windows/window_manager.h"

#include <cmath>
#include <memory>
#include <type_traits>

#include "plugins/screen_info/windows/displays.h"
#include "plugins/window_manager/system_window.h"
#include "plugins/window_manager/window_fit.h"
#include "runtime/system/utf16.h"

namespace velkin::window_manager {
namespace {

int windowMessageDelegate(HWND window, UINT message, WPARAM wparam, LPARAM lparam, LRESULT* result,
                          void* self) {
  return static_cast<WindowManager*>(self)->handleWindowMessage(window, message, wparam, lparam,
                                                                result)
             ? 1
             : 0;
}

double scaleOf(UINT dpi) {
  return dpi / 96.0;
}

SystemRect systemRect(const RECT& rect) {
  return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

// The work area of the monitor that holds most of `window`; none when the system says nothing.
SystemRect workAreaOf(HWND window) {
  MONITORINFO info{};
  info.cbSize = sizeof(info);
  if (!GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &info)) return {};
  return systemRect(info.rcWork);
}

// The alpha channel travels in the otherwise unused high byte.
COLORREF colorRef(const Rgba& color) {
  return RGB(color.red, color.green, color.blue) | (static_cast<COLORREF>(color.alpha) << 24);
}

void setStyleBits(HWND window, int index, LONG_PTR bits, bool on) {
  const LONG_PTR style = GetWindowLongPtrW(window, index);
  const LONG_PTR wanted = on ? (style | bits) : (style & ~bits);
  if (wanted != style) SetWindowLongPtrW(window, index, wanted);
}

// Brings a maximised, minimised or full-screen window back to its normal state without
// showing a hidden one.
void restoreToNormal(HWND window) {
  if (!IsZoomed(window) && !IsIconic(window)) return;
  if (IsWindowVisible(window)) {
    ShowWindow(window, SW_RESTORE);
    return;
  }
  WINDOWPLACEMENT placement{};
  placement.length = sizeof(placement);
  GetWindowPlacement(window, &placement);
  placement.showCmd = SW_HIDE;
  placement.flags = 0;
  SetWindowPlacement(window, &placement);
  setStyleBits(window, GWL_STYLE, WS_MAXIMIZE | WS_MINIMIZE, false);
}

struct LibraryDeleter {
  void operator()(HMODULE library) const { FreeLibrary(library); }
};

struct BrushDeleter {
  void operator()(HBRUSH brush) const { DeleteObject(brush); }
};

}  // namespace

UINT windowDpi(HWND window) {
  // Bound at run time (Windows 10 1607 and later), from the system directory only.
  using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);
  static const std::unique_ptr<std::remove_pointer_t<HMODULE>, LibraryDeleter> kUser32(
      LoadLibraryExW(L"user32.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32));
  static const auto kGetDpiForWindow =
      kUser32 ? reinterpret_cast<GetDpiForWindowFunction>(
                    reinterpret_cast<void*>(GetProcAddress(kUser32.get(), "GetDpiForWindow")))
              : nullptr;
  if (kGetDpiForWindow) {
    if (const UINT dpi = kGetDpiForWindow(window)) return dpi;
  }
  const UINT dpi = velkin_monitor_dpi(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST));
  return dpi ? dpi : 96;
}

WindowManager::WindowManager(VelkinPluginRegistrar* registrar) : registrar_(registrar) {
  velkin_registrar_add_window_message_delegate(registrar_, windowMessageDelegate, this);
}

WindowManager::~WindowManager() {
  velkin_registrar_remove_window_message_delegate(registrar_, windowMessageDelegate);
}

HWND WindowManager::topLevelWindow() const {
  const HWND view = velkin_view_native_window(velkin_registrar_view(registrar_));
  return view ? GetAncestor(view, GA_ROOT) : nullptr;
}

bool WindowManager::hasWindow() const {
  return topLevelWindow() != nullptr;
}

void WindowManager::prepare(const std::optional<WindowOptions>& options) {
  if (!options) return;
  const HWND window = topLevelWindow();
  restoreToNormal(window);
  if (options->minimumSize) minimumSize_ = options->minimumSize;
  if (options->backgroundColor) backgroundColor_ = colorRef(*options->backgroundColor);
  if (options->title) SetWindowTextW(window, runtime::toWide(*options->title).c_str());
  if (options->skipTaskbar) {
    setStyleBits(window, GWL_EXSTYLE, WS_EX_TOOLWINDOW, *options->skipTaskbar);
    setStyleBits(window, GWL_EXSTYLE, WS_EX_APPWINDOW, !*options->skipTaskbar);
  }
  if (options->hideTitleBar) {
    setStyleBits(window, GWL_STYLE, WS_CAPTION, !*options->hideTitleBar);
    setStyleBits(window, GWL_STYLE, WS_THICKFRAME, true);
  }

  // The window rectangle is the outer one, frame included: no frame lies outside it.
  RECT bounds{};
  GetWindowRect(window, &bounds);
  const double scale = scaleOf(windowDpi(window));
  FitRequest request;
  request.scale = scale;
  request.wanted = options->size.value_or(
      LogicalSize{static_cast<int>(std::lround((bounds.right - bounds.left) / scale)),
                  static_cast<int>(std::lround((bounds.bottom - bounds.top) / scale))});
  request.minimum = minimumSize_.value_or(LogicalSize{});
  if (options->center.value_or(false)) {
    const screen_info::PixelRect work = screen_info::displayUnderCursor().workArea;
    request.workArea = {work.x, work.y, work.width, work.height};
  } else {
    request.workArea = workAreaOf(window);
    request.corner = SystemPoint{bounds.left, bounds.top};
  }
  const SystemRect outer = fitWindow(request).outer;
  SetWindowPos(window, nullptr, outer.x, outer.y, outer.width, outer.height,
               SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

void WindowManager::show() {
  const HWND window = topLevelWindow();
  ShowWindow(window, IsIconic(window) ? SW_RESTORE : SW_SHOW);
  SetForegroundWindow(window);
}

void WindowManager::focus() {
  const HWND window = topLevelWindow();
  SetForegroundWindow(window);
  // The keyboard focus belongs in the view, as after any activation of the window.
  const HWND view = velkin_view_native_window(velkin_registrar_view(registrar_));
  SetFocus(view ? view : window);
}

void WindowManager::close() {
  PostMessageW(topLevelWindow(), WM_CLOSE, 0, 0);
}

bool WindowManager::handleWindowMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam,
                                        LRESULT* result) {
  if (message == WM_GETMINMAXINFO && minimumSize_) {
    // Never more than the work area of the monitor it is on, which may be smaller.
    const SystemSize minimum =
        fittedMinimum(*minimumSize_, workAreaOf(window), scaleOf(windowDpi(window)));
    auto* limits = reinterpret_cast<MINMAXINFO*>(lparam);
    limits->ptMinTrackSize.x = minimum.width;
    limits->ptMinTrackSize.y = minimum.height;
    *result = 0;
    return true;
  }
  if (message == WM_ERASEBKGND && backgroundColor_) {
    const BYTE alpha = static_cast<BYTE>(*backgroundColor_ >> 24);
    if (alpha != 0) {
      // An opaque colour fills the client area; a transparent one leaves it to the view.
      RECT area{};
      GetClientRect(window, &area);
      const std::unique_ptr<std::remove_pointer_t<HBRUSH>, BrushDeleter> brush(
          CreateSolidBrush(*backgroundColor_ & 0x00FFFFFF));
      FillRect(reinterpret_cast<HDC>(wparam), &area, brush.get());
    }
    *result = 1;
    return true;
  }
  return false;
}

std::unique_ptr<SystemWindow> systemWindow(VelkinPluginRegistrar* registrar) {
  return std::make_unique<WindowManager>(registrar);
}

}  // namespace velkin::window_manager
