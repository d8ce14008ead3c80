// The window-management channel: what the application asks of its top-level window (the
// window that holds the engine's view). Arguments and replies are UTF-8 JSON; lengths are
// logical pixels (96 DPI), which the plugin scales by the window's DPI.
//
//   initialize            ()              -> null
//   waitUntilReadyToShow  (WindowOptions) -> null, once the options are applied
//   show                  ()              -> null: restores a minimised window, shows it active
//   focus                 ()              -> null: brings the window to the front with the
//                                            keyboard focus
//   close                 ()              -> null: asks the window to close
//
//   WindowOptions (every key optional; an absent key changes nothing) =
//     {"size": Size,                 outer size, frame and title bar included
//      "center": bool,               centre on the work area of the display under the pointer
//      "minimumSize": Size,          outer size below which the user cannot resize
//      "backgroundColor": Color,     what shows where the view draws nothing
//      "skipTaskbar": bool,          true: no task bar button
//      "title": string,
//      "titleBarStyle": "normal" | "hidden"}
//   Size  = {"width": number, "height": number}
//   Color = {"a": int, "r": int, "g": int, "b": int}, each 0 to 255
//
// waitUntilReadyToShow brings a full-screen, maximised or minimised window back to its normal
// state first, and applies everything to the window without showing it.
// Errors: "invalid_arguments" (arguments of the wrong shape), "no_window" (no top-level window).
// Any other method is answered "not implemented".
#pragma once

namespace velkin::window_manager {

inline constexpr char kChannel[] = "velkin/window_manager";

inline constexpr char kInitialize[] = "initialize";
inline constexpr char kWaitUntilReadyToShow[] = "waitUntilReadyToShow";
inline constexpr char kShow[] = "show";
inline constexpr char kFocus[] = "focus";
inline constexpr char kClose[] = "close";

inline constexpr char kSize[] = "size";
inline constexpr char kCenter[] = "center";
inline constexpr char kMinimumSize[] = "minimumSize";
inline constexpr char kBackgroundColor[] = "backgroundColor";
inline constexpr char kSkipTaskbar[] = "skipTaskbar";
inline constexpr char kTitle[] = "title";
inline constexpr char kTitleBarStyle[] = "titleBarStyle";
inline constexpr char kWidth[] = "width";
inline constexpr char kHeight[] = "height";
inline constexpr char kAlpha[] = "a";
inline constexpr char kRed[] = "r";
inline constexpr char kGreen[] = "g";
inline constexpr char kBlue[] = "b";

inline constexpr char kTitleBarNormal[] = "normal";
inline constexpr char kTitleBarHidden[] = "hidden";

inline constexpr char kErrorInvalidArguments[] = "invalid_arguments";
inline constexpr char kErrorNoWindow[] = "no_window";

}  // namespace velkin::window_manager
