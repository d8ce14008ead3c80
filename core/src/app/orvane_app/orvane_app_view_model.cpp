#include "core/src/app/orvane_app/orvane_app_view_model.h"

namespace orvane {

OrvaneAppSettings buildOrvaneApp(const AppSpec& spec, OrvaneLocale language, ThemeMode mode) {
  std::vector<std::string> supported;
  supported.reserve(kOrvaneLocales.size());
  for (OrvaneLocale locale : kOrvaneLocales) supported.emplace_back(localeCode(locale));
  return OrvaneAppSettings{
      .title = spec.title,
      .lightTheme = OrvaneTheme::light(),
      .darkTheme = OrvaneTheme::dark(),
      .themeMode = mode,
      .themeChangeMilliseconds = 200,
      .locale = std::string(localeCode(language)),
      .supportedLocales = std::move(supported),
      .toolkitStrings = &toolkitStringsFor(language),
  };
}

bool drawsDark(ThemeMode mode, bool desktopPrefersDark) {
  switch (mode) {
    case ThemeMode::dark:
      return true;
    case ThemeMode::light:
      return false;
    case ThemeMode::system:
      break;
  }
  return desktopPrefersDark;
}

}  // namespace orvane
