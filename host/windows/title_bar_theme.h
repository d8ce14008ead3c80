#pragma once

#include <windows.h>

namespace velkin {

// Gives the window a dark title bar when Windows apps use the dark mode and a light one
// otherwise; leaves it alone when the app mode cannot be read.
void applyTitleBarTheme(HWND window);

// Whether WM_SETTINGCHANGE's text parameter names the app mode ("ImmersiveColorSet").
bool announcesAppModeChange(LPARAM settingChangeText);

// The window attribute that selects the dark title bar.
inline constexpr DWORD kImmersiveDarkModeAttribute = 20;

// Seam for tests: the function that sets a window attribute. Null (the default) means
// dwmapi.dll's DwmSetWindowAttribute. Returns the previous one.
using SetWindowAttributeFunction = HRESULT(WINAPI*)(HWND, DWORD, LPCVOID, DWORD);
SetWindowAttributeFunction setWindowAttributeFunctionForTesting(SetWindowAttributeFunction f);

}  // namespace velkin
