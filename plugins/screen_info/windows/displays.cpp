#include "plugins/screen_info/windows/displays.h"

#include "engine/engine_api.h"
#include "plugins/screen_info/system_displays.h"
#include "runtime/system/utf16.h"

namespace velkin::screen_info {
namespace {

PixelRect pixelRect(const RECT& rect) {
  return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

POINT cursorPoint() {
  POINT point{};
  GetCursorPos(&point);
  return point;
}

BOOL CALLBACK collectMonitor(HMONITOR monitor, HDC, LPRECT, LPARAM list) {
  reinterpret_cast<std::vector<Display>*>(list)->push_back(displayOfMonitor(monitor));
  return TRUE;
}

}  // namespace

Display displayOfMonitor(HMONITOR monitor) {
  Display display;
  MONITORINFOEXW info{};
  info.cbSize = sizeof(info);
  if (!GetMonitorInfoW(monitor, &info)) return display;
  display.id = runtime::toUtf8(std::wstring_view(info.szDevice));
  display.name = display.id;
  DISPLAY_DEVICEW device{};
  device.cb = sizeof(device);
  if (EnumDisplayDevicesW(info.szDevice, 0, &device, 0) && device.DeviceString[0]) {
    display.name = runtime::toUtf8(std::wstring_view(device.DeviceString));
  }
  display.primary = (info.dwFlags & MONITORINFOF_PRIMARY) != 0;
  display.scaleFactor = velkin_monitor_dpi(monitor) / 96.0;
  display.bounds = pixelRect(info.rcMonitor);
  display.workArea = pixelRect(info.rcWork);
  return display;
}

std::vector<Display> allDisplays() {
  std::vector<Display> displays;
  EnumDisplayMonitors(nullptr, nullptr, collectMonitor, reinterpret_cast<LPARAM>(&displays));
  return displays;
}

Display primaryDisplay() {
  return displayOfMonitor(MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY));
}

PixelPoint cursorPosition() {
  const POINT point = cursorPoint();
  return {point.x, point.y};
}

Display displayUnderCursor() {
  return displayOfMonitor(MonitorFromPoint(cursorPoint(), MONITOR_DEFAULTTONEAREST));
}

DisplaySource systemDisplays() {
  return {cursorPosition, primaryDisplay, allDisplays};
}

}  // namespace velkin::screen_info
