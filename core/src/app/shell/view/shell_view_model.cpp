#include "core/src/app/shell/view/shell_view_model.h"

#include <ctime>

#include "core/src/analytics/orvane_tracked_url.h"
#include "core/src/app/shell/links.h"
#include "runtime/text/visible_text.h"

namespace orvane {

ThemeButton themeButtonFor(ThemeMode mode, const OrvaneShellStrings& strings) {
  switch (mode) {
    case ThemeMode::light:
      return {ThemeButtonIcon::darkMode, std::string(strings.switchToDark),
              std::string(strings.lightTheme)};
    case ThemeMode::dark:
      return {ThemeButtonIcon::brightnessAuto, std::string(strings.switchToSystem),
              std::string(strings.darkTheme)};
    case ThemeMode::system:
      break;
  }
  return {ThemeButtonIcon::lightMode, std::string(strings.switchToLight),
          std::string(strings.systemTheme)};
}

std::string versionLabel(const AppSpec& spec) {
  return "v" + spec.version;
}

std::vector<LanguageMenuEntry> languageMenuEntries(OrvaneLocale current) {
  std::vector<LanguageMenuEntry> entries;
  entries.reserve(kOrvaneLocales.size());
  for (OrvaneLocale locale : kOrvaneLocales) {
    std::string_view name = localeDisplayName(locale);
    if (name.empty()) name = localeCode(locale);
    entries.push_back({locale, std::string(name), locale == current});
  }
  return entries;
}

FooterContent footerFor(const AppSpec& spec, const OrvaneShellStrings& strings,
                        OrvaneLocale language) {
  std::string text = spec.company;
  text += " \u2014 ";
  text += strings.tagline;
  text += " \u00B7 ";
  text += strings.feedback.forSite(spec.siteUrl);
  return {std::move(text),
          orvaneTrackedUrl(orvaneFeedbackUrl(language, spec.siteUrl), "footer", spec)};
}

std::string aboutSiteLinkTarget(const AppSpec& spec) {
  return orvaneTrackedUrl(spec.siteUrl, "about", spec);
}

AboutContent aboutContentFor(const AppSpec& spec, const OrvaneShellStrings& strings, int year) {
  return AboutContent{
      .name = spec.title,
      .version = spec.version,
      .siteUrl = spec.siteUrl,
      .siteLinkTarget = aboutSiteLinkTarget(spec),
      .freeToUse = std::string(strings.freeToUse),
      .legalLine = "\u00A9 " + std::to_string(year) + " " + spec.company + " \u2014 " +
                   std::string(strings.tagline),
  };
}

int localYear(std::chrono::system_clock::time_point now) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
#ifdef _WIN32
  localtime_s(&local, &seconds);
#else
  localtime_r(&seconds, &local);
#endif
  return local.tm_year + 1900;
}

std::string settingsNoticeFor(const std::optional<SettingsNotSaved>& notSaved,
                              const OrvaneShellStrings& strings) {
  if (!notSaved) return {};
  const SentenceWithValue& sentence = notSaved->reason == SettingsNotSaved::Reason::folderNotOwned
                                          ? strings.settingsFolderNotOwned
                                          : strings.settingsFolderUnavailable;
  // The folder comes from the environment: shown as it is, whatever it holds.
  return std::string(sentence.before) + runtime::isolatedText(notSaved->folder) +
         std::string(sentence.after);
}

OpenFailureContent linkNotOpened(std::string_view url, std::string_view reason,
                                 const OrvaneShellStrings& strings) {
  // The address is the program's own, the reason the system's: both shown as they are.
  return OpenFailureContent{
      .title = std::string(strings.linkNotOpened),
      .hint = std::string(strings.linkNotOpenedHint),
      .value = runtime::visibleText(url),
      .reason = runtime::visibleText(reason),
      .copyLabel = std::string(strings.copyAddress),
      .copiedLabel = std::string(strings.copied),
  };
}

ShellContent buildShell(const AppSpec& spec, ThemeMode mode, OrvaneLocale language,
                        const OrvaneShellStrings& strings,
                        const std::optional<SettingsNotSaved>& notSaved) {
  return ShellContent{
      .title = spec.title,
      .versionLabel = versionLabel(spec),
      .themeButton = themeButtonFor(mode, strings),
      .languageTooltip = std::string(strings.interfaceLanguage),
      .languages = languageMenuEntries(language),
      .aboutEntryLabel = std::string(strings.about),
      .footer = footerFor(spec, strings, language),
      .settingsNotice = settingsNoticeFor(notSaved, strings),
  };
}

}  // namespace orvane
