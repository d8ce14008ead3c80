#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/src/app/app_providers/app_spec.h"
#include "core/src/app/app_providers/theme_mode.h"
#include "core/src/app/locale/orvane_locale.h"
#include "core/src/app/shell/open_failure_content.h"
#include "core/src/app/shell_strings/orvane_shell_strings.h"
#include "core/src/services/settings/settings_service.h"

namespace orvane {

// What the window shell decides, without any toolkit: the views bind to these.

// The theme button announces the mode that a press selects; a screen reader also hears the
// mode in use.
enum class ThemeButtonIcon { lightMode, darkMode, brightnessAuto };

struct ThemeButton {
  ThemeButtonIcon icon;
  std::string tooltip;
  std::string current;  // the theme in use
};

ThemeButton themeButtonFor(ThemeMode mode, const OrvaneShellStrings& strings);

// "v" and the version, as the header shows it.
std::string versionLabel(const AppSpec& spec);

// One entry of the language menu.
struct LanguageMenuEntry {
  OrvaneLocale locale;
  std::string label;  // the display name (the code where a name were missing)
  bool checked;       // the current language
};

// The sixteen languages in their order, the current one checked.
std::vector<LanguageMenuEntry> languageMenuEntries(OrvaneLocale current);

// The footer's one line and the address it opens (also its tooltip).
struct FooterContent {
  std::string text;  // company — tagline · feedback label
  std::string url;   // the feedback page with its campaign parameters
};

FooterContent footerFor(const AppSpec& spec, const OrvaneShellStrings& strings,
                        OrvaneLocale language);

// The About dialog's content.
struct AboutContent {
  std::string name;
  std::string version;         // without the "v"
  std::string siteUrl;         // shown in full, as configured
  std::string siteLinkTarget;  // what the site link opens: the address with campaign parameters
  std::string freeToUse;
  std::string legalLine;  // "© <year> <company> — <tagline>"
};

AboutContent aboutContentFor(const AppSpec& spec, const OrvaneShellStrings& strings, int year);

// What the About dialog's site link opens: the site address as configured, with the campaign
// parameters of the "about" place.
std::string aboutSiteLinkTarget(const AppSpec& spec);

// The year of `now` in the local time zone.
int localYear(std::chrono::system_clock::time_point now);

// What the window says once when the settings are kept in memory only: why, naming the folder
// as it is (isolated, its layout controls visible); "" when they are saved.
std::string settingsNoticeFor(const std::optional<SettingsNotSaved>& notSaved,
                              const OrvaneShellStrings& strings);

// When no program opened the link `url`; `reason` is what the system said.
OpenFailureContent linkNotOpened(std::string_view url, std::string_view reason,
                                 const OrvaneShellStrings& strings);

// One build of the shell: everything header and footer show.
struct ShellContent {
  std::string title;
  std::string versionLabel;
  ThemeButton themeButton;
  std::string languageTooltip;
  std::vector<LanguageMenuEntry> languages;
  std::string aboutEntryLabel;
  FooterContent footer;
  std::string settingsNotice;
};

ShellContent buildShell(const AppSpec& spec, ThemeMode mode, OrvaneLocale language,
                        const OrvaneShellStrings& strings,
                        const std::optional<SettingsNotSaved>& notSaved = std::nullopt);

}  // namespace orvane
