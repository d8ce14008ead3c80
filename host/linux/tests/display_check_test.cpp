#include "host/linux/display_check.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace velkin {
namespace {

TEST(DisplayCheckTest, TheWindowNeedsADisplayUnlessThePlatformDrawsWithoutOne) {
  const std::string needs = "velkin needs a graphical desktop, and no display was found";
  const struct {
    std::map<std::string, std::string> environment;
    std::optional<std::string> missing;
  } cases[] = {
      {{}, needs + " (DISPLAY and WAYLAND_DISPLAY are not set)."},
      {{{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}},
       needs + " (DISPLAY and WAYLAND_DISPLAY are not set)."},
      {{{"DISPLAY", ":0"}}, std::nullopt},
      {{{"WAYLAND_DISPLAY", "wayland-0"}}, std::nullopt},
      {{{"QT_QPA_PLATFORM", "offscreen"}}, std::nullopt},  // what the tests use
      {{{"QT_QPA_PLATFORM", "minimal"}}, std::nullopt},
      {{{"QT_QPA_PLATFORM", "vnc:size=800x600"}}, std::nullopt},
      {{{"QT_QPA_PLATFORM", "xcb"}}, needs + " (QT_QPA_PLATFORM is xcb and DISPLAY is not set)."},
      {{{"QT_QPA_PLATFORM", "xcb"}, {"WAYLAND_DISPLAY", "wayland-0"}},
       needs + " (QT_QPA_PLATFORM is xcb and DISPLAY is not set)."},
      {{{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", ":99"}}, std::nullopt},
      {{{"QT_QPA_PLATFORM", "wayland"}, {"DISPLAY", ":0"}},
       needs + " (QT_QPA_PLATFORM is wayland and WAYLAND_DISPLAY is not set)."},
      {{{"QT_QPA_PLATFORM", "wayland-egl;xcb"}},
       needs +
           " (QT_QPA_PLATFORM is wayland-egl;xcb and WAYLAND_DISPLAY and DISPLAY are not set)."},
      {{{"QT_QPA_PLATFORM", "wayland;xcb"}, {"DISPLAY", ":0"}}, std::nullopt},
      {{{"QT_QPA_PLATFORM", "wayland;offscreen"}}, std::nullopt},
      {{{"QT_QPA_PLATFORM", ""}, {"DISPLAY", ":0"}}, std::nullopt},  // empty: Qt's default
  };
  for (const auto& c : cases) {
    std::string shown;
    for (const auto& [name, value] : c.environment) shown += name + "=" + value + " ";
    const auto lookup = [&](const char* name) -> std::optional<std::string> {
      const auto found = c.environment.find(name);
      if (found == c.environment.end()) return std::nullopt;
      return found->second;
    };
    EXPECT_EQ(missingDisplay(lookup), c.missing) << shown;
  }
}

}  // namespace
}  // namespace velkin
