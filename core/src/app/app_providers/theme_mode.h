#pragma once

#include <string_view>

#include "runtime/async/future.h"
#include "runtime/providers/provider_container.h"

namespace orvane {

// How the application looks: following the operating system, or fixed to light or dark. The
// order is the order of the theme button's cycle.
enum class ThemeMode { system, light, dark };

// The text stored under "themeMode": "system", "light" or "dark".
std::string_view themeModeStoredText(ThemeMode mode);

// The stored text read back; only the three exact texts count, anything else is system.
ThemeMode themeModeFromStoredText(std::string_view text);

// The mode after `mode` in the cycle system → light → dark → system.
ThemeMode nextThemeMode(ThemeMode mode);

// Holds the theme mode: read from the settings store at start, written back on every change.
class ThemeModeController : public runtime::Notifier<ThemeMode> {
 public:
  ThemeMode build() override;

  // Moves to the next mode of the cycle and stores it.
  runtime::Future<void> toggle();

  // Makes `mode` current at once, then completes when the settings store has written it.
  runtime::Future<void> set(ThemeMode mode);
};

extern const runtime::NotifierProvider<ThemeModeController> themeModeProvider;

}  // namespace orvane
