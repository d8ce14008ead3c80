#include "plugins/screen_info/windows/displays.h"

#include "engine/engine_api.h"
#include "plugins/screen_info/screen_info_channel.h"
#include "runtime/system/utf16.h"

namespace velkin::screen_info {
namespace {

BOOL CALLBACK CollectMonitor(HMONITOR monitor, HDC, LPRECT, LPARAM list) {
  reinterpret_cast<std::vector<Display>*>(list)->push_back(DisplayOfMonitor(monitor));
  return TRUE;
}

}  // namespace

Display DisplayOfMonitor(HMONITOR monitor) {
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
  display.bounds = info.rcMonitor;
  display.workArea = info.rcWork;
  return display;
}

std::vector<Display> AllDisplays() {
  std::vector<Display> displays;
  EnumDisplayMonitors(nullptr, nullptr, CollectMonitor, reinterpret_cast<LPARAM>(&displays));
  return displays;
}

Display PrimaryDisplay() {
  return DisplayOfMonitor(MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY));
}

POINT CursorPosition() {
  POINT point{};
  GetCursorPos(&point);
  return point;
}

Display DisplayUnderCursor() {
  return DisplayOfMonitor(MonitorFromPoint(CursorPosition(), MONITOR_DEFAULTTONEAREST));
}

nlohmann::ordered_json ToJson(const RECT& rect) {
  return {{kX, rect.left},
          {kY, rect.top},
          {kWidth, rect.right - rect.left},
          {kHeight, rect.bottom - rect.top}};
}

nlohmann::ordered_json ToJson(const Display& display) {
  return {{kId, display.id},
          {kName, display.name},
          {kPrimary, display.primary},
          {kScaleFactor, display.scaleFactor},
          {kBounds, ToJson(display.bounds)},
          {kWorkArea, ToJson(display.workArea)}};
}

}  // namespace velkin::screen_info
