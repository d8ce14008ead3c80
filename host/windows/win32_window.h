#pragma once

#include <windows.h>

namespace velkin {

// A point or a size in logical pixels (96 DPI).
struct LogicalPoint {
  int x;
  int y;
};
struct LogicalSize {
  int width;
  int height;
};

// A per-monitor-DPI-scaled top-level window that routes its messages to this object and keeps
// one child window filling its client area. Created hidden.
class Win32Window {
 public:
  Win32Window();
  virtual ~Win32Window();
  Win32Window(const Win32Window&) = delete;
  Win32Window& operator=(const Win32Window&) = delete;

  // Creates the hidden window (destroying an earlier one of this object first), scaled by the
  // DPI of the monitor at `origin`, made smaller or moved as far as that monitor's work area
  // needs. True when the window and everything afterCreate sets up exist.
  bool open(const wchar_t* title, LogicalPoint origin, LogicalSize size);

  // Shows the window in its normal state.
  bool showNormal();

  // Destroys the native window; unregisters the window class once no window object is left.
  void teardown();

  // Makes `content` the child window that fills the client area, and focuses it.
  void attachContent(HWND content);

  RECT clientArea() const;
  void setQuitOnDestroy(bool quitOnDestroy) { quitOnDestroy_ = quitOnDestroy; }

  HWND windowHandle() const { return windowHandle_; }
  HWND childContent() const { return childContent_; }

  // The number of window objects alive in the process.
  static int liveWindowCount();

  static LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

 protected:
  virtual LRESULT handleMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  virtual bool afterCreate();
  virtual void beforeDestroy();

 private:
  bool quitOnDestroy_ = false;
  HWND windowHandle_ = nullptr;
  HWND childContent_ = nullptr;
};

// Lets Windows scale the frame and title bar with the DPI, where it can.
void enableNonClientScaling(HWND window);

}  // namespace velkin
