// The screen-information channel: the pointer and the displays. Arguments and replies are UTF-8
// JSON. Positions and sizes are physical pixels in virtual-screen coordinates (the primary
// display's top-left corner is 0, 0); `scaleFactor` is the display's DPI / 96.
//
//   getCursorScreenPoint   ()  -> {"x": int, "y": int}
//   getPrimaryDisplay      ()  -> Display
//   getAllDisplays         ()  -> {"displays": [Display, ...]}
//
//   Display = {"id": string, "name": string, "primary": bool, "scaleFactor": number,
//              "bounds": Rect, "workArea": Rect}
//   Rect    = {"x": int, "y": int, "width": int, "height": int}
//
// `workArea` is the part of the display not covered by task bars and docked tool bars.
#pragma once

namespace velkin::screen_info {

inline constexpr char kChannel[] = "velkin/screen_info";

inline constexpr char kGetCursorScreenPoint[] = "getCursorScreenPoint";
inline constexpr char kGetPrimaryDisplay[] = "getPrimaryDisplay";
inline constexpr char kGetAllDisplays[] = "getAllDisplays";

inline constexpr char kX[] = "x";
inline constexpr char kY[] = "y";
inline constexpr char kWidth[] = "width";
inline constexpr char kHeight[] = "height";
inline constexpr char kDisplays[] = "displays";
inline constexpr char kId[] = "id";
inline constexpr char kName[] = "name";
inline constexpr char kPrimary[] = "primary";
inline constexpr char kScaleFactor[] = "scaleFactor";
inline constexpr char kBounds[] = "bounds";
inline constexpr char kWorkArea[] = "workArea";

}  // namespace velkin::screen_info
