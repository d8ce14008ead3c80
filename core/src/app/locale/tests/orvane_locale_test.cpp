#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/src/app/locale/orvane_locale.h"
#include "core/src/app/locale/system_locale.h"
#include "core/src/testing/scoped_environment.h"

namespace orvane {
namespace {

using Text = std::optional<std::string>;

TEST(OrvaneLocaleTest, SixteenLanguagesInTheMenuOrderWithCodesAndDisplayNames) {
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"en", "English"},    {"ru", "Русский"}, {"id", "Bahasa Indonesia"}, {"cs", "Čeština"},
      {"de", "Deutsch"},    {"es", "Español"}, {"fr", "Français"},         {"it", "Italiano"},
      {"nl", "Nederlands"}, {"pl", "Polski"},  {"pt", "Português"},        {"sv", "Svenska"},
      {"tr", "Türkçe"},     {"zh", "中文"},    {"ja", "日本語"},           {"ko", "한국어"}};
  ASSERT_EQ(kOrvaneLocales.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(localeCode(kOrvaneLocales[i]), expected[i].first);
    EXPECT_EQ(localeDisplayName(kOrvaneLocales[i]), expected[i].second);
    // Every code reads back as its own language.
    EXPECT_EQ(parseLocale(expected[i].first), kOrvaneLocales[i]);
  }
}

TEST(OrvaneLocaleTest, EachLanguagesPluralRulePicksTheFormForACount) {
  using F = PluralForm;
  const std::array<OrvaneLocale, 6> languages = {OrvaneLocale::en, OrvaneLocale::fr,
                                                 OrvaneLocale::cs, OrvaneLocale::ru,
                                                 OrvaneLocale::pl, OrvaneLocale::ja};
  // A count, then its form in each of those languages.
  const std::vector<std::pair<std::size_t, std::array<PluralForm, 6>>> rows = {
      {0, {F::other, F::other, F::other, F::many, F::many, F::other}},
      {1, {F::one, F::one, F::one, F::one, F::one, F::other}},
      {2, {F::other, F::other, F::few, F::few, F::few, F::other}},
      {4, {F::other, F::other, F::few, F::few, F::few, F::other}},
      {5, {F::other, F::other, F::other, F::many, F::many, F::other}},
      {11, {F::other, F::other, F::other, F::many, F::many, F::other}},
      {12, {F::other, F::other, F::other, F::many, F::many, F::other}},
      {14, {F::other, F::other, F::other, F::many, F::many, F::other}},
      {21, {F::other, F::other, F::other, F::one, F::many, F::other}},
      {22, {F::other, F::other, F::other, F::few, F::few, F::other}},
      {104, {F::other, F::other, F::other, F::few, F::few, F::other}},
      {111, {F::other, F::other, F::other, F::many, F::many, F::other}},
      {112, {F::other, F::other, F::other, F::many, F::many, F::other}},
      {1001, {F::other, F::other, F::other, F::one, F::many, F::other}},
  };
  for (const auto& [count, forms] : rows) {
    for (std::size_t i = 0; i < languages.size(); ++i) {
      EXPECT_EQ(pluralForm(localePluralRule(languages[i]), count), forms[i])
          << localeCode(languages[i]) << " " << count;
    }
  }
}

TEST(OrvaneLocaleTest, ParseAcceptsTheUsualFormsOfOneIndication) {
  const std::vector<std::pair<Text, std::optional<OrvaneLocale>>> cases = {
      {"en", OrvaneLocale::en},
      {"EN", OrvaneLocale::en},
      {"  en \t", OrvaneLocale::en},
      {"\u00a0de\u3000", OrvaneLocale::de},  // Unicode white space is trimmed too
      {"en-US", OrvaneLocale::en},
      {"en_GB", OrvaneLocale::en},
      {"zh-Hans-CN", OrvaneLocale::zh},
      {"pt_BR", OrvaneLocale::pt},
      {"English", OrvaneLocale::en},
      {"english-us", OrvaneLocale::en},
      {"RUSSIAN", OrvaneLocale::ru},
      {"russian_RU", OrvaneLocale::ru},
      {"English (United States)", std::nullopt},  // the first part is the whole text
      {"-en", std::nullopt},                      // the first part is empty
      {"eng", std::nullopt},
      {"german", std::nullopt},
      {"nb-NO", std::nullopt},
      {"xx", std::nullopt},
      {"C", std::nullopt},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {std::nullopt, std::nullopt},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(parseLocale(text), expected) << text.value_or("(none)");
  }
}

TEST(OrvaneLocaleTest, ResolveTakesTheFirstSourceThatNamesALanguage) {
  struct Case {
    Text environment, stored, installer, system;
    OrvaneLocale expected;
  };
  const std::vector<Case> cases = {
      {"fr", "ru", "de", "ja-JP", OrvaneLocale::fr},
      {std::nullopt, "ru", "de", "ja-JP", OrvaneLocale::ru},
      {std::nullopt, std::nullopt, "de", "ja-JP", OrvaneLocale::de},
      {std::nullopt, std::nullopt, std::nullopt, "ja-JP", OrvaneLocale::ja},
      {"", "ru", std::nullopt, std::nullopt, OrvaneLocale::ru},       // empty: passed over
      {"xx", std::nullopt, "de", std::nullopt, OrvaneLocale::de},     // unknown: passed over
      {std::nullopt, "xx", std::nullopt, "ko_KR", OrvaneLocale::ko},  // unknown stored value
      {std::nullopt, std::nullopt, "", "sv-SE", OrvaneLocale::sv},    // empty installer value
      {std::nullopt, std::nullopt, std::nullopt, "nb-NO", OrvaneLocale::en},
      {std::nullopt, std::nullopt, std::nullopt, std::nullopt, OrvaneLocale::en},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(resolveLocale(c.environment, c.stored, c.installer, c.system), c.expected)
        << c.environment.value_or("-") << " " << c.stored.value_or("-") << " "
        << c.installer.value_or("-") << " " << c.system.value_or("-");
  }
}

TEST(SystemLocaleTest, EnvironmentValueTellsUnsetFromEmpty) {
  testing::ScopedEnvironment environment;
  environment.set("ORVANE_TEST_VARIABLE", std::nullopt);
  EXPECT_EQ(environmentValue("ORVANE_TEST_VARIABLE"), std::nullopt);
  environment.set("ORVANE_TEST_VARIABLE", "");
  EXPECT_EQ(environmentValue("ORVANE_TEST_VARIABLE"), "");
  environment.set("ORVANE_TEST_VARIABLE", "zh-Hans");
  EXPECT_EQ(environmentValue("ORVANE_TEST_VARIABLE"), "zh-Hans");
  environment.set("ORVANE_TEST_VARIABLE", std::string(5000, 'x'));
  EXPECT_EQ(environmentValue("ORVANE_TEST_VARIABLE"), std::string(5000, 'x'));
}

#ifndef _WIN32
TEST(SystemLocaleTest, TheFirstSetAndNonEmptyOfLcAllLcMessagesAndLang) {
  struct Case {
    Text lcAll, lcMessages, lang, expected;
  };
  const std::vector<Case> cases = {
      {std::nullopt, std::nullopt, "de_DE.UTF-8", "de_DE"},
      {"", "", "pt_BR", "pt_BR"},
      {"", "ja_JP.eucJP", "de_DE", "ja_JP"},
      {"fr_CA", "ja_JP", "de_DE", "fr_CA"},
      {"C", std::nullopt, "de_DE", "C"},  // LC_ALL wins even when it names no language
      {"C.UTF-8", std::nullopt, std::nullopt, "C"},
      {"sr_RS@latin", std::nullopt, std::nullopt, "sr_RS"},
      {std::nullopt, std::nullopt, std::nullopt, std::nullopt},
      {"", "", "", std::nullopt},
  };
  for (const Case& c : cases) {
    testing::ScopedEnvironment environment;
    environment.set("LC_ALL", c.lcAll);
    environment.set("LC_MESSAGES", c.lcMessages);
    environment.set("LANG", c.lang);
    EXPECT_EQ(systemLocaleName(), c.expected) << c.lang.value_or("(none)");
  }
}
#endif

}  // namespace
}  // namespace orvane
