#pragma once

#include <filesystem>
#include <functional>
#include <memory>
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

// What one connection attempt gives: the open connection when the display answered (closed
// when its last owner lets it go), otherwise why it did not (a short phrase such as "Connection
// refused").
struct Connection {
  std::shared_ptr<void> open;
  std::optional<std::string> failure;
};
using ConnectAttempt = std::function<Connection(const std::string& target)>;

// What the display check asks of the system, each part replaceable in tests.
struct DisplaySystem {
  EnvironmentLookup environment;
  // Whether Qt's Wayland platform plugin is installed.
  std::function<bool()> waylandPluginPresent;
  // Opens a connection to the X display of this name (DISPLAY's form: ":0", "host:10.0").
  ConnectAttempt connectX;
  // Connects to the Wayland compositor's socket at this path.
  ConnectAttempt connectWayland;
};

// What the check found. With `failure` no window can be shown, and it is the one line to print.
// Otherwise `platform` is the Qt platform that was reached ("wayland" or "xcb") when the check
// chose it, or none when QT_QPA_PLATFORM chose and Qt is left to follow it.
struct DisplayCheck {
  std::optional<std::string> platform;
  std::optional<std::string> failure;
  // The connection that answered, to be held until Qt has opened its own: an X server whose
  // last client leaves resets itself and turns connections away meanwhile.
  std::shared_ptr<void> connection;
};

// Whether a Qt platform can start a window, found out before Qt is asked to start one (Qt ends
// the process when no platform starts). First the environment, as missingDisplay; then the
// display servers themselves: without QT_QPA_PLATFORM the Wayland compositor (when
// WAYLAND_DISPLAY is set and the Wayland plugin is installed) and then the X server (when
// DISPLAY is set), the first that answers chosen; with QT_QPA_PLATFORM its platforms in its
// order, until one answers or one is reached that needs no display server.
DisplayCheck checkDisplay(const DisplaySystem& system);

// The Wayland socket that WAYLAND_DISPLAY names: the name itself when it is an absolute path,
// otherwise under XDG_RUNTIME_DIR; none when that is needed and not set.
std::optional<std::string> waylandSocketPath(const EnvironmentLookup& environment);

// Whether Qt's Wayland platform plugin is where Qt looks for platform plugins:
// QT_QPA_PLATFORM_PLUGIN_PATH, the "platforms" folder of each QT_PLUGIN_PATH entry, and that of
// Qt's own plugin folder.
bool waylandPluginInstalled(const EnvironmentLookup& environment,
                            const std::filesystem::path& qtPluginFolder);

// This process's environment, Qt's installed platform plugins and real connections.
DisplaySystem thisSystem();

// The real connections: to an X server through libxcb (which finds the server's socket, local
// or remote, and presents the user's authorization as Qt's connection will; a connection turned
// away is tried again for a moment, in case the server was resetting), and to a Wayland socket,
// a Unix stream socket.
Connection connectToX(const std::string& display);
Connection connectToWaylandSocket(const std::string& path);

}  // namespace velkin
