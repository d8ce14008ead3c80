#include "plugins/window_manager/windows/window_manager.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "plugins/screen_info/windows/displays.h"
#include "plugins/window_manager/window_manager_channel.h"
#include "runtime/system/utf16.h"

namespace velkin::window_manager {
namespace {

using Json = nlohmann::ordered_json;

class InvalidArguments : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

int WindowMessageDelegate(HWND window, UINT message, WPARAM wparam, LPARAM lparam, LRESULT* result,
                          void* self) {
  return static_cast<WindowManager*>(self)->HandleWindowMessage(window, message, wparam, lparam,
                                                                result)
             ? 1
             : 0;
}

double Number(const Json& object, const char* key) {
  const auto found = object.find(key);
  if (found == object.end() || !found->is_number()) {
    throw InvalidArguments(std::string("\"") + key + "\" must be a number");
  }
  return found->get<double>();
}

// A size in logical pixels; both lengths must be finite and not negative.
SIZE LogicalSize(const Json& value, const char* key) {
  if (!value.is_object()) throw InvalidArguments(std::string("\"") + key + "\" must be a size");
  const double width = Number(value, kWidth);
  const double height = Number(value, kHeight);
  if (!std::isfinite(width) || !std::isfinite(height) || width < 0 || height < 0 ||
      width > 100000 || height > 100000) {
    throw InvalidArguments(std::string("\"") + key + "\" is out of range");
  }
  return SIZE{static_cast<LONG>(width), static_cast<LONG>(height)};
}

int Scaled(LONG logical, UINT dpi) {
  return static_cast<int>(logical * (dpi / 96.0));
}

COLORREF Color(const Json& value) {
  if (!value.is_object()) throw InvalidArguments("\"backgroundColor\" must be a colour");
  auto channel = [&](const char* key) {
    const double number = Number(value, key);
    if (!(number >= 0 && number <= 255)) throw InvalidArguments("colour channel out of range");
    return static_cast<BYTE>(number);
  };
  const BYTE alpha = channel(kAlpha);
  // The alpha channel travels in the otherwise unused high byte.
  return RGB(channel(kRed), channel(kGreen), channel(kBlue)) | (static_cast<COLORREF>(alpha) << 24);
}

bool Boolean(const Json& value, const char* key) {
  if (!value.is_boolean()) throw InvalidArguments(std::string("\"") + key + "\" must be a bool");
  return value.get<bool>();
}

void SetStyleBits(HWND window, int index, LONG_PTR bits, bool on) {
  const LONG_PTR style = GetWindowLongPtrW(window, index);
  const LONG_PTR wanted = on ? (style | bits) : (style & ~bits);
  if (wanted != style) SetWindowLongPtrW(window, index, wanted);
}

// Brings a maximised, minimised or full-screen window back to its normal state without
// showing a hidden one.
void RestoreToNormal(HWND window) {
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
  SetStyleBits(window, GWL_STYLE, WS_MAXIMIZE | WS_MINIMIZE, false);
}

struct LibraryDeleter {
  void operator()(HMODULE library) const { FreeLibrary(library); }
};

struct BrushDeleter {
  void operator()(HBRUSH brush) const { DeleteObject(brush); }
};

}  // namespace

UINT WindowDpi(HWND window) {
  // Bound at run time (Windows 10 1607 and later), from the system directory only.
  using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);
  static const std::unique_ptr<std::remove_pointer_t<HMODULE>, LibraryDeleter> user32(
      LoadLibraryExW(L"user32.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32));
  static const auto getDpiForWindow =
      user32 ? reinterpret_cast<GetDpiForWindowFunction>(
                   reinterpret_cast<void*>(GetProcAddress(user32.get(), "GetDpiForWindow")))
             : nullptr;
  if (getDpiForWindow) {
    if (const UINT dpi = getDpiForWindow(window)) return dpi;
  }
  const UINT dpi = velkin_monitor_dpi(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST));
  return dpi ? dpi : 96;
}

WindowManager::WindowManager(VelkinPluginRegistrar* registrar) : registrar_(registrar) {
  velkin_registrar_add_window_message_delegate(registrar_, WindowMessageDelegate, this);
}

WindowManager::~WindowManager() {
  velkin_registrar_remove_window_message_delegate(registrar_, WindowMessageDelegate);
}

HWND WindowManager::TopLevelWindow() const {
  const HWND view = velkin_view_native_window(velkin_registrar_view(registrar_));
  return view ? GetAncestor(view, GA_ROOT) : nullptr;
}

void WindowManager::HandleMethod(const std::string& method, const Json& arguments,
                                 VelkinMethodReply* reply) {
  const bool known = method == kInitialize || method == kWaitUntilReadyToShow || method == kShow ||
                     method == kFocus || method == kClose;
  if (!known) {
    velkin_reply_not_implemented(reply);
    return;
  }
  const HWND window = TopLevelWindow();
  if (!window) {
    velkin_reply_error(reply, kErrorNoWindow, "The engine's view has no top-level window.",
                       nullptr);
    return;
  }
  try {
    if (method == kWaitUntilReadyToShow) {
      if (!arguments.is_null() && !arguments.is_object()) {
        throw InvalidArguments("the window options must be an object");
      }
      ApplyOptions(window, arguments);
    } else if (method == kShow) {
      ShowWindow(window, IsIconic(window) ? SW_RESTORE : SW_SHOW);
      SetForegroundWindow(window);
    } else if (method == kFocus) {
      SetForegroundWindow(window);
      // The keyboard focus belongs in the view, as after any activation of the window.
      const HWND view = velkin_view_native_window(velkin_registrar_view(registrar_));
      SetFocus(view ? view : window);
    } else if (method == kClose) {
      PostMessageW(window, WM_CLOSE, 0, 0);
    }
  } catch (const InvalidArguments& error) {
    velkin_reply_error(reply, kErrorInvalidArguments, error.what(), nullptr);
    return;
  }
  velkin_reply_success(reply, nullptr);
}

void WindowManager::ApplyOptions(HWND window, const Json& options) {
  if (options.is_null()) return;
  // Read everything first, so that bad arguments change nothing.
  std::optional<SIZE> size;
  std::optional<SIZE> minimumSize;
  std::optional<COLORREF> background;
  std::optional<bool> center, skipTaskbar, hideTitleBar;
  std::optional<std::wstring> title;
  for (const auto& [key, value] : options.items()) {
    if (key == kSize) {
      size = LogicalSize(value, kSize);
    } else if (key == kMinimumSize) {
      minimumSize = LogicalSize(value, kMinimumSize);
    } else if (key == kCenter) {
      center = Boolean(value, kCenter);
    } else if (key == kBackgroundColor) {
      background = Color(value);
    } else if (key == kSkipTaskbar) {
      skipTaskbar = Boolean(value, kSkipTaskbar);
    } else if (key == kTitle) {
      if (!value.is_string()) throw InvalidArguments("\"title\" must be a string");
      title = runtime::toWide(value.get<std::string>());
    } else if (key == kTitleBarStyle) {
      if (value != kTitleBarNormal && value != kTitleBarHidden) {
        throw InvalidArguments("\"titleBarStyle\" must be \"normal\" or \"hidden\"");
      }
      hideTitleBar = value == kTitleBarHidden;
    }
  }

  RestoreToNormal(window);
  if (minimumSize) minimumSize_ = minimumSize;
  if (background) backgroundColor_ = background;
  if (title) SetWindowTextW(window, title->c_str());
  if (skipTaskbar) {
    SetStyleBits(window, GWL_EXSTYLE, WS_EX_TOOLWINDOW, *skipTaskbar);
    SetStyleBits(window, GWL_EXSTYLE, WS_EX_APPWINDOW, !*skipTaskbar);
  }
  if (hideTitleBar) {
    SetStyleBits(window, GWL_STYLE, WS_CAPTION, !*hideTitleBar);
    SetStyleBits(window, GWL_STYLE, WS_THICKFRAME, true);
  }

  RECT bounds{};
  GetWindowRect(window, &bounds);
  const UINT dpi = WindowDpi(window);
  int width = bounds.right - bounds.left;
  int height = bounds.bottom - bounds.top;
  if (size) {
    width = Scaled(size->cx, dpi);
    height = Scaled(size->cy, dpi);
  }
  if (minimumSize_) {
    width = std::max(width, Scaled(minimumSize_->cx, dpi));
    height = std::max(height, Scaled(minimumSize_->cy, dpi));
  }
  int x = bounds.left;
  int y = bounds.top;
  if (center.value_or(false)) {
    const screen_info::PixelRect work = screen_info::displayUnderCursor().workArea;
    x = work.x + (work.width - width) / 2;
    y = work.y + (work.height - height) / 2;
  }
  SetWindowPos(window, nullptr, x, y, width, height,
               SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

bool WindowManager::HandleWindowMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam,
                                        LRESULT* result) {
  if (message == WM_GETMINMAXINFO && minimumSize_) {
    const UINT dpi = WindowDpi(window);
    auto* limits = reinterpret_cast<MINMAXINFO*>(lparam);
    limits->ptMinTrackSize.x = Scaled(minimumSize_->cx, dpi);
    limits->ptMinTrackSize.y = Scaled(minimumSize_->cy, dpi);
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

}  // namespace velkin::window_manager
