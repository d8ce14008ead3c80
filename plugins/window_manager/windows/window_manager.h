#pragma once

#include <windows.h>

#include <optional>

#include "engine/plugin_api.h"
#include "plugins/window_manager/window_methods.h"

namespace velkin::window_manager {

// Acts on the top-level window that holds the engine's view.
class WindowManager final : public SystemWindow {
 public:
  explicit WindowManager(VelkinPluginRegistrar* registrar);
  ~WindowManager() override;
  WindowManager(const WindowManager&) = delete;
  WindowManager& operator=(const WindowManager&) = delete;

  bool hasWindow() const override;
  void prepare(const std::optional<WindowOptions>& options) override;
  void show() override;
  void focus() override;
  void close() override;

  // Sees every message of the top-level window before the host; true when it handled it.
  bool handleWindowMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam,
                           LRESULT* result);

 private:
  HWND topLevelWindow() const;

  VelkinPluginRegistrar* registrar_;
  std::optional<LogicalSize> minimumSize_;
  std::optional<COLORREF> backgroundColor_;
};

// The DPI of the window (96 at 100 %).
UINT windowDpi(HWND window);

}  // namespace velkin::window_manager
