#include "core/src/app/orvane_app/orvane_app_view_model.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace orvane {
namespace {

const AppSpec kSpec{"velkin",    "Velkin",  "0.1.0", "Orvane", "https://orvane.example",
                    {1100, 760}, {680, 480}};

TEST(OrvaneAppViewModel, HandsTheToolkitTitleThemesModeAndExactlyTheCurrentLanguage) {
  const OrvaneAppSettings settings = buildOrvaneApp(kSpec, OrvaneLocale::ja, ThemeMode::dark);
  EXPECT_EQ(settings.title, "Velkin");
  EXPECT_EQ(settings.themeMode, ThemeMode::dark);
  EXPECT_EQ(settings.themeChangeMilliseconds, 200);
  EXPECT_EQ(settings.locale, "ja");
  EXPECT_EQ(settings.supportedLocales,
            (std::vector<std::string>{"en", "ru", "id", "cs", "de", "es", "fr", "it", "nl", "pl",
                                      "pt", "sv", "tr", "zh", "ja", "ko"}));
  EXPECT_EQ(settings.toolkitStrings, &toolkitStringsFor(OrvaneLocale::ja));
  EXPECT_EQ(settings.lightTheme.colorScheme, OrvaneTheme::light().colorScheme);
  EXPECT_EQ(settings.darkTheme.colorScheme, OrvaneTheme::dark().colorScheme);
}

TEST(OrvaneAppViewModel, DarkThemeInDarkModeOrWhenTheSystemModeMeetsADarkDesktop) {
  EXPECT_TRUE(drawsDark(ThemeMode::dark, false));
  EXPECT_TRUE(drawsDark(ThemeMode::system, true));
  EXPECT_FALSE(drawsDark(ThemeMode::system, false));
  EXPECT_FALSE(drawsDark(ThemeMode::light, true));
}

TEST(ToolkitStrings, EveryLanguageHasItsOwnCompleteTexts) {
  std::set<std::string_view> selectAllTexts;
  for (OrvaneLocale locale : kOrvaneLocales) {
    const ToolkitStrings& strings = toolkitStringsFor(locale);
    for (std::string_view text :
         {strings.cut, strings.copy, strings.paste, strings.selectAll, strings.showMenu,
          strings.viewLicenses, strings.close, strings.licenses}) {
      EXPECT_FALSE(text.empty()) << localeCode(locale);
      EXPECT_EQ(text.find('\n'), std::string_view::npos);
      EXPECT_NE(text.front(), ' ');
      EXPECT_NE(text.back(), ' ');
    }
    selectAllTexts.insert(strings.selectAll);
  }
  EXPECT_EQ(selectAllTexts.size(), kOrvaneLocales.size()) << "no language falls back to another";
  EXPECT_EQ(toolkitStringsFor(OrvaneLocale::de).paste, "Einfügen");
  EXPECT_EQ(toolkitStringsFor(OrvaneLocale(99)).cut, "Cut");
}

}  // namespace
}  // namespace orvane
