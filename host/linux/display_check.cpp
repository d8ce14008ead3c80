#include "host/linux/display_check.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace velkin {
namespace {

constexpr std::string_view kNeeds = "velkin needs a graphical desktop, and no display was found";

}  // namespace

std::optional<std::string> missingDisplay(const EnvironmentLookup& environment) {
  const auto isSet = [&](const char* name) {
    const std::optional<std::string> value = environment(name);
    return value && !value->empty();
  };
  const bool x11 = isSet("DISPLAY");
  const bool wayland = isSet("WAYLAND_DISPLAY");

  const std::optional<std::string> platforms = environment("QT_QPA_PLATFORM");
  if (platforms && !platforms->empty()) {
    // A list of platforms to try in turn ("wayland;xcb"), each with options after a colon.
    std::string_view rest = *platforms;
    std::vector<std::string_view> missing;  // the variables that the listed platforms need
    const auto need = [&missing](std::string_view name) {
      if (std::find(missing.begin(), missing.end(), name) == missing.end()) {
        missing.push_back(name);
      }
    };
    while (!rest.empty()) {
      const std::size_t end = rest.find(';');
      std::string_view platform = rest.substr(0, end);
      platform = platform.substr(0, platform.find(':'));
      rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
      if (platform == "xcb") {
        if (x11) return std::nullopt;
        need("DISPLAY");
      } else if (platform.starts_with("wayland")) {
        if (wayland) return std::nullopt;
        need("WAYLAND_DISPLAY");
      } else if (!platform.empty()) {
        // offscreen, minimal, vnc, eglfs, linuxfb... draw without a display server; a platform
        // this check does not know is left to Qt.
        return std::nullopt;
      }
    }
    if (missing.empty()) return std::nullopt;
    std::string names;
    for (const std::string_view name : missing) {
      names += names.empty() ? "" : " and ";
      names += name;
    }
    return std::string(kNeeds) + " (QT_QPA_PLATFORM is " + *platforms + " and " + names +
           (missing.size() == 1 ? " is" : " are") + " not set).";
  }
  if (x11 || wayland) return std::nullopt;
  return std::string(kNeeds) + " (DISPLAY and WAYLAND_DISPLAY are not set).";
}

std::optional<std::string> missingDisplay() {
  return missingDisplay([](const char* name) -> std::optional<std::string> {
    const char* value = std::getenv(name);
    if (value == nullptr) return std::nullopt;
    return std::string(value);
  });
}

}  // namespace velkin
