#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/src/app/app_providers/app_spec.h"

namespace orvane {

// The settings directory of a product: `ORVANE_DATA_DIR` when set and not empty (a parent
// folder: the product's id is appended), else the user's application-data folder joined with
// "Orvane", then the id. Reads the environment; has no side effects (the settings store creates
// the directory).
std::string settingsDirectory(const AppSpec& spec);

// How paths are joined: Windows rules (backslash, either slash ends a part) or POSIX ("/").
enum class PathStyle { windows, posix };

// `first` and `second` with one separator between them: none is added when `first` already
// ends in one, and an empty `first` gives `second` alone.
std::string joinPath(PathStyle style, std::string_view first, std::string_view second);

// What the choice reads from the environment; none for a variable that is not set.
struct SettingsEnvironment {
  std::optional<std::string> orvaneDataDir = std::nullopt;
  std::optional<std::string> appData = std::nullopt;        // Windows
  std::optional<std::string> xdgConfigHome = std::nullopt;  // POSIX
  std::optional<std::string> home = std::nullopt;           // POSIX
  std::string temporaryDirectory = {};
};

// The choice itself, for a given environment and system.
std::string settingsDirectoryIn(const SettingsEnvironment& environment, PathStyle style,
                                std::string_view id);

}  // namespace orvane
