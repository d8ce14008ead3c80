#pragma once

#include <string>
#include <vector>

#include "core/src/app/app_providers/app_spec.h"
#include "core/src/app/app_providers/theme_mode.h"
#include "core/src/app/locale/orvane_locale.h"
#include "core/src/app/orvane_app/toolkit_strings.h"
#include "core/src/ui/theme/orvane_theme.h"

namespace orvane {

// What the application root hands the toolkit, decided without any toolkit.
struct OrvaneAppSettings {
  std::string title;
  VisualTheme lightTheme;
  VisualTheme darkTheme;
  ThemeMode themeMode;
  int themeChangeMilliseconds;                // the colours change linearly over this time
  std::string locale;                         // the language code alone
  std::vector<std::string> supportedLocales;  // every interface language, en first
  const ToolkitStrings* toolkitStrings;       // the toolkit's own texts in `locale`
};

// One build of the root from the watched record, language and theme mode.
OrvaneAppSettings buildOrvaneApp(const AppSpec& spec, OrvaneLocale language, ThemeMode mode);

// Whether the toolkit draws with the dark theme: always in dark mode, in system mode when the
// desktop prefers dark.
bool drawsDark(ThemeMode mode, bool desktopPrefersDark);

}  // namespace orvane
