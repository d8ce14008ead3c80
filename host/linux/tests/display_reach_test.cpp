// The display check against display servers: which platform is chosen, in which order the
// servers are tried, and the one line when none answers. First through stand-ins for the
// connections, then through the real ones: an X display number without a server, Wayland
// sockets that are absent, stale or listening, and an Xvfb of the test's own, running and then
// stopped.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "host/linux/display_check.h"
#include "runtime/system/unique_fd.h"

extern char** environ;

namespace velkin {
namespace {

namespace fs = std::filesystem;

const std::string kNeeds = "velkin needs a graphical desktop, and ";

using Environment = std::map<std::string, std::string>;

EnvironmentLookup lookupIn(const Environment& environment) {
  return [&environment](const char* name) -> std::optional<std::string> {
    const auto found = environment.find(name);
    if (found == environment.end()) return std::nullopt;
    return found->second;
  };
}

std::string shown(const Environment& environment) {
  std::string text;
  for (const auto& [name, value] : environment) text += name + "=" + value + " ";
  return text;
}

// What checkDisplay found, as one comparable value: "platform <name>", "Qt's own platform", or
// the failure line.
std::string outcome(const DisplayCheck& check) {
  if (check.failure) return *check.failure;
  return check.platform ? "platform " + *check.platform : "Qt's own platform";
}

TEST(DisplayReachTest, TheFirstServerThatAnswersIsChosenInQtsOrder) {
  // Stand-ins: the X displays ":0" and ":1" answer, the Wayland socket of "wayland-0" (under
  // /run/user/1000, or the absolute /tmp/compositor) answers; anything else does not.
  const std::set<std::string> answeringX = {":0", ":1"};
  const std::set<std::string> answeringWayland = {"/run/user/1000/wayland-0", "/tmp/compositor"};
  const Environment session = {{"XDG_RUNTIME_DIR", "/run/user/1000"}};
  const auto with = [&session](Environment more) {
    more.insert(session.begin(), session.end());
    return more;
  };
  const std::string noWaylandPlugin =
      "Qt's Wayland platform plugin, package qt6-wayland, is not installed";

  const struct {
    Environment environment;
    bool waylandPlugin;
    std::string outcome;
  } cases[] = {
      // The environment alone: nothing is tried.
      {with({}), true, kNeeds + "no display was found (DISPLAY and WAYLAND_DISPLAY are not set)."},
      // Without QT_QPA_PLATFORM: Wayland first, when its plugin is there, then X.
      {with({{"DISPLAY", ":0"}}), true, "platform xcb"},
      {with({{"DISPLAY", ":77"}}), true,
       kNeeds + "the X display :77 cannot be used (Connection refused)."},
      {with({{"WAYLAND_DISPLAY", "wayland-0"}}), true, "platform wayland"},
      {with({{"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":0"}}), true, "platform wayland"},
      {with({{"WAYLAND_DISPLAY", "wayland-9"}, {"DISPLAY", ":0"}}), true, "platform xcb"},
      {with({{"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":0"}}), false, "platform xcb"},
      {with({{"WAYLAND_DISPLAY", "wayland-0"}}), false,
       kNeeds + "the Wayland display wayland-0 cannot be used (" + noWaylandPlugin + ")."},
      {with({{"WAYLAND_DISPLAY", "wayland-9"}, {"DISPLAY", ":77"}}), true,
       kNeeds + "neither the Wayland display wayland-9 (/run/user/1000/wayland-9: No such file or "
                "directory) nor the X display :77 (Connection refused) can be used."},
      {with({{"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":77"}}), false,
       kNeeds + "neither the Wayland display wayland-0 (" + noWaylandPlugin +
           ") nor the X display :77 (Connection refused) can be used."},
      {{{"WAYLAND_DISPLAY", "wayland-0"}},
       true,
       kNeeds + "the Wayland display wayland-0 cannot be used (XDG_RUNTIME_DIR is not set)."},
      {{{"WAYLAND_DISPLAY", "/tmp/compositor"}}, true, "platform wayland"},  // an absolute path
      {with({{"WAYLAND_DISPLAY", "/tmp/elsewhere"}}), true,
       kNeeds + "the Wayland display /tmp/elsewhere cannot be used (/tmp/elsewhere: No such file "
                "or directory)."},
      // QT_QPA_PLATFORM: only its platforms, in its order; Qt is left to follow it.
      {with({{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", ":1"}, {"WAYLAND_DISPLAY", "wayland-0"}}),
       true, "Qt's own platform"},
      {with({{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", ":77"}, {"WAYLAND_DISPLAY", "wayland-0"}}),
       true, kNeeds + "the X display :77 cannot be used (Connection refused)."},
      {with({{"QT_QPA_PLATFORM", "xcb;wayland"},
             {"DISPLAY", ":77"},
             {"WAYLAND_DISPLAY", "wayland-9"}}),
       true,
       kNeeds + "neither the X display :77 (Connection refused) nor the Wayland display "
                "wayland-9 (/run/user/1000/wayland-9: No such file or directory) can be used."},
      {with({{"QT_QPA_PLATFORM", "xcb:option=1;wayland-egl"},
             {"DISPLAY", ":77"},
             {"WAYLAND_DISPLAY", "wayland-0"}}),
       true, "Qt's own platform"},
      {with({{"QT_QPA_PLATFORM", "wayland"}, {"DISPLAY", ":0"}, {"WAYLAND_DISPLAY", "wayland-0"}}),
       false, kNeeds + "the Wayland display wayland-0 cannot be used (" + noWaylandPlugin + ")."},
      {with({{"QT_QPA_PLATFORM", "wayland;xcb"}, {"DISPLAY", ":0"}}), true, "Qt's own platform"},
      // A platform without a display server comes next in the list, or is the only one.
      {with({{"QT_QPA_PLATFORM", "wayland;offscreen"}, {"WAYLAND_DISPLAY", "wayland-9"}}), true,
       "Qt's own platform"},
      {with({{"QT_QPA_PLATFORM", "offscreen"}, {"DISPLAY", ":77"}}), true, "Qt's own platform"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> tried;
    bool answered = false;  // by one of the stand-ins
    const DisplaySystem system{
        lookupIn(c.environment),
        [&c] { return c.waylandPlugin; },
        [&](const std::string& display) -> Connection {
          tried.push_back("x " + display);
          answered = answeringX.contains(display);
          if (answered) return {std::make_shared<int>(0), std::nullopt};
          return {nullptr, "Connection refused"};
        },
        [&](const std::string& path) -> Connection {
          tried.push_back("wayland " + path);
          answered = answeringWayland.contains(path);
          if (answered) return {std::make_shared<int>(0), std::nullopt};
          return {nullptr, "No such file or directory"};
        },
    };
    const DisplayCheck check = checkDisplay(system);
    EXPECT_EQ(outcome(check), c.outcome) << shown(c.environment);
    // The connection that answered is handed on, to be held until Qt has its own.
    EXPECT_EQ(check.connection != nullptr, answered) << shown(c.environment);
    // A server is tried once at most, and none after the one that answered.
    EXPECT_LE(tried.size(), 2u) << shown(c.environment);
    if (c.outcome.starts_with("platform ")) {
      EXPECT_EQ(tried.back().substr(0, tried.back().find(' ')),
                c.outcome == "platform xcb" ? "x" : "wayland")
          << shown(c.environment);
    }
  }
}

// An Xvfb server of the test's own on a display number it picks itself; stopped when it goes.
class Xvfb {
 public:
  Xvfb() {
    int pipeEnds[2];
    if (::pipe2(pipeEnds, O_CLOEXEC) != 0) return;
    runtime::UniqueFd readEnd(pipeEnds[0]);
    runtime::UniqueFd writeEnd(pipeEnds[1]);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child's copy of the pipe's write end, without close-on-exec, as descriptor 3.
    posix_spawn_file_actions_adddup2(&actions, writeEnd.get(), 3);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    char* arguments[] = {const_cast<char*>("Xvfb"),
                         const_cast<char*>("-displayfd"),
                         const_cast<char*>("3"),
                         const_cast<char*>("-nolisten"),
                         const_cast<char*>("tcp"),
                         const_cast<char*>("-screen"),
                         const_cast<char*>("0"),
                         const_cast<char*>("640x480x24"),
                         nullptr};
    const int spawned = posix_spawnp(&pid_, "Xvfb", &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
      pid_ = -1;
      return;
    }
    writeEnd.reset();
    // Xvfb writes its display number once it accepts connections.
    std::string number;
    pollfd ready{readEnd.get(), POLLIN, 0};
    char c = 0;
    while (::poll(&ready, 1, 30'000) == 1 && ::read(readEnd.get(), &c, 1) == 1 && c != '\n') {
      number += c;
    }
    if (!number.empty()) display_ = ":" + number;
  }
  Xvfb(const Xvfb&) = delete;
  Xvfb& operator=(const Xvfb&) = delete;
  ~Xvfb() { stop(); }

  // ":<number>" once it runs; empty when it could not be started.
  const std::string& display() const { return display_; }

  void stop() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

 private:
  pid_t pid_ = -1;
  std::string display_;
};

// A folder of the test's own, removed with what it holds when it goes.
class TemporaryFolder {
 public:
  TemporaryFolder() {
    std::string pattern = (fs::temp_directory_path() / "velkin-display-XXXXXX").string();
    if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder() {
    std::error_code ignored;
    if (!path_.empty()) fs::remove_all(path_, ignored);
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// A Unix socket bound at `path`; listening, or left as a compositor that ended leaves it.
runtime::UniqueFd unixSocketAt(const fs::path& path, bool listening) {
  runtime::UniqueFd socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, path.c_str(), sizeof(address.sun_path) - 1);
  EXPECT_EQ(::bind(socket.get(), reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0)
      << path;
  if (listening) {
    EXPECT_EQ(::listen(socket.get(), 4), 0);
  }
  return socket;
}

// An X display number with no server: neither its socket file nor its lock file is there.
std::string unusedXDisplay() {
  for (int number = 77; number < 200; ++number) {
    const std::string n = std::to_string(number);
    if (!fs::exists("/tmp/.X11-unix/X" + n) && !fs::exists("/tmp/.X" + n + "-lock")) {
      return ":" + n;
    }
  }
  return ":77";
}

TEST(DisplayReachTest, RealConnectionsToDisplayServers) {
  Xvfb xvfb;
  if (xvfb.display().empty()) GTEST_SKIP() << "Xvfb could not be started";
  const TemporaryFolder runtimeFolder;  // stands in for XDG_RUNTIME_DIR
  ASSERT_FALSE(runtimeFolder.path().empty());
  const fs::path listening = runtimeFolder.path() / "wayland-listening";
  const fs::path stale = runtimeFolder.path() / "wayland-stale";
  const runtime::UniqueFd compositor = unixSocketAt(listening, true);
  unixSocketAt(stale, false);  // closed at once, its file left behind
  const std::string runtimeDir = runtimeFolder.path().string();
  const std::string noServer = unusedXDisplay();

  // A connection of the test's own keeps the server from resetting itself whenever the last of
  // the checks' connections closes (it turns connections away while it resets).
  const Connection keeper = connectToX(xvfb.display());
  ASSERT_FALSE(keeper.failure) << *keeper.failure;

  const auto check = [&](const Environment& environment) {
    DisplaySystem system = thisSystem();
    system.environment = lookupIn(environment);
    system.waylandPluginPresent = [] { return true; };
    return outcome(checkDisplay(system));
  };
  const struct {
    Environment environment;
    std::string outcome;
  } cases[] = {
      {{}, kNeeds + "no display was found (DISPLAY and WAYLAND_DISPLAY are not set)."},
      {{{"DISPLAY", noServer}},
       kNeeds + "the X display " + noServer + " cannot be used (Connection refused)."},
      {{{"DISPLAY", "velkin:x"}},
       kNeeds + "the X display velkin:x cannot be used (not a display "
                "name)."},
      {{{"XDG_RUNTIME_DIR", runtimeDir}, {"WAYLAND_DISPLAY", "wayland-absent"}},
       kNeeds + "the Wayland display wayland-absent cannot be used (" + runtimeDir +
           "/wayland-absent: No such file or directory)."},
      {{{"XDG_RUNTIME_DIR", runtimeDir}, {"WAYLAND_DISPLAY", "wayland-stale"}},
       kNeeds + "the Wayland display wayland-stale cannot be used (" + stale.string() +
           ": Connection refused)."},
      {{{"XDG_RUNTIME_DIR", runtimeDir}, {"WAYLAND_DISPLAY", "wayland-listening"}},
       "platform wayland"},
      {{{"WAYLAND_DISPLAY", listening.string()}}, "platform wayland"},
      {{{"DISPLAY", xvfb.display()}}, "platform xcb"},
      {{{"DISPLAY", xvfb.display() + ".0"}}, "platform xcb"},
      {{{"DISPLAY", xvfb.display() + ".1"}},
       kNeeds + "the X display " + xvfb.display() + ".1 cannot be used (it has no screen 1)."},
      {{{"XDG_RUNTIME_DIR", runtimeDir},
        {"WAYLAND_DISPLAY", "wayland-absent"},
        {"DISPLAY", xvfb.display()}},
       "platform xcb"},
  };
  for (const auto& c : cases) EXPECT_EQ(check(c.environment), c.outcome) << shown(c.environment);

  // The same display once its server has stopped.
  const std::string stopped = xvfb.display();
  xvfb.stop();
  EXPECT_EQ(check({{"DISPLAY", stopped}}),
            kNeeds + "the X display " + stopped + " cannot be used (Connection refused).");
}

TEST(DisplayReachTest, TheWaylandPluginIsLookedForWhereQtLooksForPlatformPlugins) {
  const TemporaryFolder root;
  ASSERT_FALSE(root.path().empty());
  const auto plugin = [&](const fs::path& folder, const char* name) {
    fs::create_directories(root.path() / folder);
    std::ofstream(root.path() / folder / name).put('\0');
    return (root.path() / folder).string();
  };
  const std::string qtWithoutWayland =
      fs::path(plugin("qt/platforms", "libqxcb.so")).parent_path().string();
  const std::string qtWithWayland =
      fs::path(plugin("qt-wayland/platforms", "libqwayland-generic.so")).parent_path().string();
  const std::string extra =
      fs::path(plugin("extra/platforms", "libqwayland-egl.so")).parent_path().string();
  const std::string direct = plugin("direct", "libqwayland-generic.so");
  const std::string absent = (root.path() / "absent").string();

  const struct {
    Environment environment;
    std::string qtFolder;
    bool installed;
  } cases[] = {
      {{}, qtWithoutWayland, false},
      {{}, qtWithWayland, true},
      {{}, absent, false},
      {{{"QT_PLUGIN_PATH", absent + "::" + extra}}, qtWithoutWayland, true},
      {{{"QT_PLUGIN_PATH", extra + "/platforms"}}, qtWithoutWayland, false},  // one level deeper
      {{{"QT_QPA_PLATFORM_PLUGIN_PATH", direct}}, qtWithoutWayland, true},
      {{{"QT_QPA_PLATFORM_PLUGIN_PATH", ""}, {"QT_PLUGIN_PATH", ""}}, qtWithoutWayland, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(waylandPluginInstalled(lookupIn(c.environment), c.qtFolder), c.installed)
        << shown(c.environment) << "Qt's folder " << c.qtFolder;
  }
}

}  // namespace
}  // namespace velkin
