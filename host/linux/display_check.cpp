#include "host/linux/display_check.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <xcb/xcb.h>

#include <QFile>
#include <QLibraryInfo>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

#include "runtime/system/unique_fd.h"

namespace velkin {
namespace {

constexpr std::string_view kNeeds = "velkin needs a graphical desktop, and ";

std::string errorText(int error) {
  return std::system_category().message(error);
}

// One display server that was tried, and why it could not be used.
struct Attempt {
  std::string display;  // "the X display :77"
  std::string reason;
};

std::string failureLine(const std::vector<Attempt>& attempts) {
  std::string line(kNeeds);
  if (attempts.size() == 1) {
    return line + attempts.front().display + " cannot be used (" + attempts.front().reason + ").";
  }
  line += "neither ";
  for (std::size_t i = 0; i < attempts.size(); ++i) {
    if (i > 0) line += i + 1 == attempts.size() ? " nor " : ", ";
    line += attempts[i].display + " (" + attempts[i].reason + ")";
  }
  return line + " can be used.";
}

enum class Server { wayland, x11, none };

// The display servers of QT_QPA_PLATFORM's list ("wayland;xcb", each with options after a
// colon), in its order and each once; `none` for a platform that needs no display server (or
// that this check does not know), after which Qt is left to itself.
std::vector<Server> listedServers(std::string_view list) {
  std::vector<Server> servers;
  while (!list.empty()) {
    const std::size_t end = list.find(';');
    std::string_view platform = list.substr(0, end);
    platform = platform.substr(0, platform.find(':'));
    list = end == std::string_view::npos ? std::string_view() : list.substr(end + 1);
    if (platform.empty()) continue;
    const Server server = platform == "xcb"                 ? Server::x11
                          : platform.starts_with("wayland") ? Server::wayland
                                                            : Server::none;
    if (std::find(servers.begin(), servers.end(), server) == servers.end()) {
      servers.push_back(server);
    }
    if (server == Server::none) break;
  }
  return servers;
}

}  // namespace

std::optional<std::string> missingDisplay(const EnvironmentLookup& environment) {
  const auto isSet = [&](const char* name) {
    const std::optional<std::string> value = environment(name);
    return value && !value->empty();
  };
  const bool x11 = isSet("DISPLAY");
  const bool wayland = isSet("WAYLAND_DISPLAY");
  const std::string needs = std::string(kNeeds) + "no display was found";

  const std::optional<std::string> platforms = environment("QT_QPA_PLATFORM");
  if (platforms && !platforms->empty()) {
    std::vector<std::string_view> missing;  // the variables that the listed platforms need
    for (const Server server : listedServers(*platforms)) {
      if (server == Server::none) return std::nullopt;
      if (server == Server::x11 && x11) return std::nullopt;
      if (server == Server::wayland && wayland) return std::nullopt;
      missing.push_back(server == Server::x11 ? "DISPLAY" : "WAYLAND_DISPLAY");
    }
    if (missing.empty()) return std::nullopt;
    std::string names;
    for (const std::string_view name : missing) {
      names += names.empty() ? "" : " and ";
      names += name;
    }
    return needs + " (QT_QPA_PLATFORM is " + *platforms + " and " + names +
           (missing.size() == 1 ? " is" : " are") + " not set).";
  }
  if (x11 || wayland) return std::nullopt;
  return needs + " (DISPLAY and WAYLAND_DISPLAY are not set).";
}

std::optional<std::string> waylandSocketPath(const EnvironmentLookup& environment) {
  const std::string name = environment("WAYLAND_DISPLAY").value_or("");
  if (name.starts_with('/')) return name;
  const std::optional<std::string> folder = environment("XDG_RUNTIME_DIR");
  if (!folder || folder->empty()) return std::nullopt;
  return *folder + "/" + name;
}

DisplayCheck checkDisplay(const DisplaySystem& system) {
  if (std::optional<std::string> missing = missingDisplay(system.environment)) {
    return {std::nullopt, std::move(missing), nullptr};
  }
  const auto value = [&](const char* name) { return system.environment(name).value_or(""); };
  const std::string platforms = value("QT_QPA_PLATFORM");
  const bool chosenByQtVariable = !platforms.empty();
  const std::vector<Server> servers = chosenByQtVariable
                                          ? listedServers(platforms)
                                          : std::vector<Server>{Server::wayland, Server::x11};

  // The platform that answered goes to Qt, unless QT_QPA_PLATFORM already tells Qt what to try.
  const auto chosen = [&](const char* platform, std::shared_ptr<void> connection) {
    return DisplayCheck{chosenByQtVariable ? std::nullopt : std::optional<std::string>(platform),
                        std::nullopt, std::move(connection)};
  };
  std::vector<Attempt> attempts;
  for (const Server server : servers) {
    if (server == Server::none) return {};  // Qt goes on to a platform without a server
    if (server == Server::wayland) {
      const std::string name = value("WAYLAND_DISPLAY");
      if (name.empty()) continue;
      const std::optional<std::string> path = waylandSocketPath(system.environment);
      std::optional<std::string> reason;
      if (!system.waylandPluginPresent()) {
        reason = "Qt's Wayland platform plugin, package qt6-wayland, is not installed";
      } else if (!path) {
        reason = "XDG_RUNTIME_DIR is not set";
      } else if (Connection connection = system.connectWayland(*path); connection.failure) {
        reason = *path + ": " + *connection.failure;
      } else {
        return chosen("wayland", std::move(connection.open));
      }
      attempts.push_back({"the Wayland display " + name, *reason});
    } else {
      const std::string name = value("DISPLAY");
      if (name.empty()) continue;
      Connection connection = system.connectX(name);
      if (!connection.failure) return chosen("xcb", std::move(connection.open));
      attempts.push_back({"the X display " + name, *connection.failure});
    }
  }
  return {std::nullopt, failureLine(attempts), nullptr};
}

namespace {

// One connection to the X display; the same as connectToX, without trying again. `turnedAway`
// tells whether the connection itself failed (and may succeed a moment later).
Connection connectToXOnce(const std::string& display, bool& turnedAway) {
  turnedAway = false;
  int screen = 0;
  errno = 0;
  std::shared_ptr<xcb_connection_t> connection(xcb_connect(display.c_str(), &screen),
                                               &xcb_disconnect);
  const int error = errno;
  switch (xcb_connection_has_error(connection.get())) {
    case 0:
      if (screen >= xcb_setup_roots_length(xcb_get_setup(connection.get()))) {
        return {{}, "it has no screen " + std::to_string(screen)};
      }
      return {std::move(connection), std::nullopt};
    case XCB_CONN_ERROR:
      turnedAway = true;
      // The socket's error when there is one; a server that turns the connection away, or a
      // host name that resolves to nothing, leaves none.
      if (error != 0 && error != EAGAIN && error != EINTR) return {{}, errorText(error)};
      return {{}, "the X server refused the connection, or its host is unknown"};
    case XCB_CONN_CLOSED_PARSE_ERR:
      return {{}, "not a display name"};
    case XCB_CONN_CLOSED_INVALID_SCREEN:
      return {{}, "it has no screen " + std::to_string(screen)};
    case XCB_CONN_CLOSED_MEM_INSUFFICIENT:
      return {{}, errorText(ENOMEM)};
    default:
      return {{}, "the X connection failed"};
  }
}

}  // namespace

Connection connectToX(const std::string& display) {
  // An X server whose last client has just left resets itself and turns connections away for a
  // moment (a test's server between two commands, say): a failed connection is tried again a few
  // times over a quarter of a second before the display counts as unusable.
  constexpr int kAttempts = 6;
  bool turnedAway = false;
  Connection connection = connectToXOnce(display, turnedAway);
  for (int attempt = 1; attempt < kAttempts && turnedAway; ++attempt) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    connection = connectToXOnce(display, turnedAway);
  }
  return connection;
}

Connection connectToWaylandSocket(const std::string& path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (path.size() >= sizeof(address.sun_path)) return {{}, errorText(ENAMETOOLONG)};
  std::memcpy(address.sun_path, path.data(), path.size());
  auto socket =
      std::make_shared<runtime::UniqueFd>(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
  if (!socket->valid()) return {{}, errorText(errno)};
  int connected = 0;
  do {
    connected =
        ::connect(socket->get(), reinterpret_cast<const sockaddr*>(&address), sizeof(address));
  } while (connected != 0 && errno == EINTR);
  if (connected != 0) return {{}, errorText(errno)};
  return {std::move(socket), std::nullopt};
}

bool waylandPluginInstalled(const EnvironmentLookup& environment,
                            const std::filesystem::path& qtPluginFolder) {
  namespace fs = std::filesystem;
  // Where Qt looks for platform plugins: QT_QPA_PLATFORM_PLUGIN_PATH, the "platforms" folder of
  // each QT_PLUGIN_PATH entry, and that of Qt's own plugin folder.
  std::vector<fs::path> folders;
  if (const std::optional<std::string> folder = environment("QT_QPA_PLATFORM_PLUGIN_PATH");
      folder && !folder->empty()) {
    folders.emplace_back(*folder);
  }
  const std::string pluginPaths = environment("QT_PLUGIN_PATH").value_or("");
  std::string_view rest = pluginPaths;
  while (!rest.empty()) {
    const std::size_t end = rest.find(':');
    if (end != 0) folders.push_back(fs::path(rest.substr(0, end)) / "platforms");
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
  }
  folders.push_back(qtPluginFolder / "platforms");
  for (const fs::path& folder : folders) {
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
      if (entry->path().filename().string().starts_with("libqwayland")) return true;
    }
  }
  return false;
}

DisplaySystem thisSystem() {
  const EnvironmentLookup environment = [](const char* name) -> std::optional<std::string> {
    const char* value = std::getenv(name);
    if (value == nullptr) return std::nullopt;
    return std::string(value);
  };
  const auto waylandPluginPresent = [environment] {
    return waylandPluginInstalled(
        environment,
        QFile::encodeName(QLibraryInfo::path(QLibraryInfo::PluginsPath)).toStdString());
  };
  return {environment, waylandPluginPresent, connectToX, connectToWaylandSocket};
}

}  // namespace velkin
