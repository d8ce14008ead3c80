#pragma once

#include <windows.h>

#include <nlohmann/json.hpp>
#include <optional>

#include "engine/plugin_api.h"

namespace velkin::window_manager {

// Acts on the top-level window that holds the engine's view.
class WindowManager {
 public:
  explicit WindowManager(VelkinPluginRegistrar* registrar);
  ~WindowManager();
  WindowManager(const WindowManager&) = delete;
  WindowManager& operator=(const WindowManager&) = delete;

  void HandleMethod(const std::string& method, const nlohmann::ordered_json& arguments,
                    VelkinMethodReply* reply);

  // Sees every message of the top-level window before the host; true when it handled it.
  bool HandleWindowMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam,
                           LRESULT* result);

 private:
  HWND TopLevelWindow() const;
  void ApplyOptions(HWND window, const nlohmann::ordered_json& options);

  VelkinPluginRegistrar* registrar_;
  std::optional<SIZE> minimumSize_;  // logical pixels
  std::optional<COLORREF> backgroundColor_;
};

// The DPI of the window (96 at 100 %).
UINT WindowDpi(HWND window);

}  // namespace velkin::window_manager
