#include "engine/src/windows_app_mode.h"

#include <cwchar>

namespace engine {

WindowsAppMode::WindowsAppMode() {
  refresh();
}

void WindowsAppMode::refresh() {
  setPrefersDark(isDarkAppMode(readAppsUseLightTheme()));
}

std::optional<DWORD> WindowsAppMode::readAppsUseLightTheme() {
  DWORD value = 0;
  DWORD size = sizeof(value);
  const LSTATUS status = RegGetValueW(
      HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize",
      L"AppsUseLightTheme", RRF_RT_REG_DWORD, nullptr, &value, &size);
  if (status != ERROR_SUCCESS) return std::nullopt;
  return value;
}

bool WindowsAppMode::isDarkAppMode(std::optional<DWORD> appsUseLightTheme) {
  return appsUseLightTheme && *appsUseLightTheme == 0;
}

bool WindowsAppMode::announcesAppModeChange(UINT message, LPARAM lparam) {
  if (message != WM_SETTINGCHANGE || lparam == 0) return false;
  return std::wcscmp(reinterpret_cast<const wchar_t*>(lparam), L"ImmersiveColorSet") == 0;
}

}  // namespace engine
