#pragma once

#include <functional>
#include <optional>
#include <string>

namespace velkin {

// The value of an environment variable; none when it is not set.
using EnvironmentLookup = std::function<std::optional<std::string>(const char* name)>;

// Why the window cannot be shown: none when a display is there to show it on, as far as the
// environment tells; otherwise the one line to print. A display is there when QT_QPA_PLATFORM
// names a platform that needs none (offscreen, minimal, vnc, eglfs, linuxfb and the like), names
// xcb and DISPLAY is set, names wayland and WAYLAND_DISPLAY is set, or, without QT_QPA_PLATFORM,
// when DISPLAY or WAYLAND_DISPLAY is set. A platform the check does not know is left to Qt.
std::optional<std::string> missingDisplay(const EnvironmentLookup& environment);

// missingDisplay for this process's environment.
std::optional<std::string> missingDisplay();

}  // namespace velkin
