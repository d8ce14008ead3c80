#include "host/windows/title_bar_theme.h"

#include <cwchar>

#include "host/windows/system_library.h"

namespace velkin {
namespace {

SetWindowAttributeFunction g_setAttributeOverride = nullptr;

HRESULT setWindowAttribute(HWND window, DWORD attribute, const void* value, DWORD size) {
  if (g_setAttributeOverride) return g_setAttributeOverride(window, attribute, value, size);
  const SystemLibrary dwm(L"dwmapi.dll");
  const auto set = dwm.function<SetWindowAttributeFunction>("DwmSetWindowAttribute");
  return set ? set(window, attribute, value, size) : E_NOTIMPL;
}

}  // namespace

SetWindowAttributeFunction setWindowAttributeFunctionForTesting(SetWindowAttributeFunction f) {
  const SetWindowAttributeFunction previous = g_setAttributeOverride;
  g_setAttributeOverride = f;
  return previous;
}

bool announcesAppModeChange(LPARAM settingChangeText) {
  const auto* text = reinterpret_cast<const wchar_t*>(settingChangeText);
  return text && std::wcscmp(text, L"ImmersiveColorSet") == 0;
}

void applyTitleBarTheme(HWND window) {
  DWORD value = 0;
  DWORD size = sizeof(value);
  const LSTATUS status = RegGetValueW(
      HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize",
      L"AppsUseLightTheme", RRF_RT_REG_DWORD, nullptr, &value, &size);
  if (status != ERROR_SUCCESS) return;
  const BOOL dark = value == 0 ? TRUE : FALSE;
  setWindowAttribute(window, kImmersiveDarkModeAttribute, &dark, sizeof(dark));
}

}  // namespace velkin
