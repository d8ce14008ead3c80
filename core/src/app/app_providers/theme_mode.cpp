#include "core/src/app/app_providers/theme_mode.h"

#include <memory>
#include <string>

#include "core/src/app/app_providers/core_providers.h"

namespace orvane {

namespace {
constexpr const char* kThemeModeKey = "themeMode";
}  // namespace

std::string_view themeModeStoredText(ThemeMode mode) {
  switch (mode) {
    case ThemeMode::light:
      return "light";
    case ThemeMode::dark:
      return "dark";
    case ThemeMode::system:
      break;
  }
  return "system";
}

ThemeMode themeModeFromStoredText(std::string_view text) {
  if (text == "light") return ThemeMode::light;
  if (text == "dark") return ThemeMode::dark;
  return ThemeMode::system;
}

ThemeMode nextThemeMode(ThemeMode mode) {
  switch (mode) {
    case ThemeMode::system:
      return ThemeMode::light;
    case ThemeMode::light:
      return ThemeMode::dark;
    case ThemeMode::dark:
      break;
  }
  return ThemeMode::system;
}

ThemeMode ThemeModeController::build() {
  const std::shared_ptr<SettingsService> settings = ref().watch(settingsServiceProvider);
  const std::optional<std::string> stored = settings->getString(kThemeModeKey);
  return stored ? themeModeFromStoredText(*stored) : ThemeMode::system;
}

runtime::Future<void> ThemeModeController::toggle() {
  return set(nextThemeMode(state()));
}

runtime::Future<void> ThemeModeController::set(ThemeMode mode) {
  // The state changes before the write starts, so the theme switches at once.
  setState(mode);
  const std::shared_ptr<SettingsService> settings = ref().read(settingsServiceProvider);
  co_await settings->setString(kThemeModeKey, std::string(themeModeStoredText(mode)));
}

const runtime::NotifierProvider<ThemeModeController> themeModeProvider("themeModeProvider");

}  // namespace orvane
