#pragma once

#include <windows.h>

#include <optional>

#include "engine/src/desktop_appearance.h"

namespace engine {

// The Windows app mode ("Choose your default app mode": light or dark), read from the user's
// personalisation key. Windows announces a change to top-level windows with WM_SETTINGCHANGE
// naming "ImmersiveColorSet"; the engine hears it through the host's window messages and
// refreshes. A missing or unreadable value means light.
class VELKIN_ENGINE_EXPORT WindowsAppMode final : public DesktopAppearance {
  Q_OBJECT

 public:
  WindowsAppMode();

  void refresh() override;

  // The value of AppsUseLightTheme, when it can be read as a DWORD.
  static std::optional<DWORD> readAppsUseLightTheme();
  // 0 asks for dark apps; any other value, or none, for light ones.
  static bool isDarkAppMode(std::optional<DWORD> appsUseLightTheme);
  // Whether a window message announces a change of the app mode.
  static bool announcesAppModeChange(UINT message, LPARAM lparam);
};

}  // namespace engine
