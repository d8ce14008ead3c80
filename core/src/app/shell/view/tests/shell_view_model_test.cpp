#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "core/src/app/shell/view/open_source_notices.h"
#include "core/src/app/shell/view/shell_view_model.h"

namespace orvane {
namespace {

// Shared by the tests and constant; the site address has no trailing slash, so tests about slashes
// copy the spec and change siteUrl in the copy.
const AppSpec kSpec{"velkin",    "Velkin",  "0.1.0", "Orvane", "https://orvane.example",
                    {1100, 760}, {680, 480}};

const OrvaneShellStrings& english() {
  return orvaneShellStringsFor(OrvaneLocale::en);
}
const OrvaneShellStrings& german() {
  return orvaneShellStringsFor(OrvaneLocale::de);
}

TEST(ThemeButtonTest, AnnouncesTheModeAPressSelectsThroughTheWholeCycle) {
  struct Step {
    ThemeMode mode;
    ThemeButtonIcon icon;
    const char* tooltip;
  };
  // Starting in system mode, three presses lead through light and dark back to system.
  const Step steps[] = {{ThemeMode::system, ThemeButtonIcon::lightMode, "Switch to light"},
                        {ThemeMode::light, ThemeButtonIcon::darkMode, "Switch to dark"},
                        {ThemeMode::dark, ThemeButtonIcon::brightnessAuto, "Switch to system"},
                        {ThemeMode::system, ThemeButtonIcon::lightMode, "Switch to light"}};
  // The mode is carried from step to step by nextThemeMode, so the table checks the order of the
  // cycle as well as each button; the fourth row repeats the first to show that the cycle closes.
  ThemeMode mode = ThemeMode::system;
  for (const Step& step : steps) {
    // Fatal on purpose: once the mode is off, the remaining rows would be compared with the wrong
    // button.
    ASSERT_EQ(mode, step.mode);
    const ThemeButton button = themeButtonFor(mode, english());
    EXPECT_EQ(button.icon, step.icon) << themeModeStoredText(mode);
    EXPECT_EQ(button.tooltip, step.tooltip) << themeModeStoredText(mode);
    mode = nextThemeMode(mode);
  }
}

TEST(ThemeButtonTest, TooltipsFollowTheLanguage) {
  EXPECT_EQ(themeButtonFor(ThemeMode::system, german()).tooltip, "Zum hellen Design wechseln");
  EXPECT_EQ(themeButtonFor(ThemeMode::light, german()).tooltip, "Zum dunklen Design wechseln");
  EXPECT_EQ(themeButtonFor(ThemeMode::dark, german()).tooltip, "Systemdesign");
}

// The button names the mode a press selects; the mode in use is said after it, and is never
// the one the button offers.
TEST(ThemeButtonTest, TheThemeInUseIsNamedBesideTheNextOne) {
  const struct {
    ThemeMode mode;
    const char* english;
    const char* german;
  } cases[] = {{ThemeMode::light, "Light theme", "Helles Design"},
               {ThemeMode::dark, "Dark theme", "Dunkles Design"},
               {ThemeMode::system, "System theme", "Systemdesign"}};
  for (const auto& c : cases) {
    EXPECT_EQ(themeButtonFor(c.mode, english()).current, c.english);
    EXPECT_EQ(themeButtonFor(c.mode, german()).current, c.german);
    // Compares two current labels, not label and tooltip, because those may be equal across modes:
    // the German tooltip in dark mode and the German name of system mode are both "Systemdesign".
    EXPECT_NE(themeButtonFor(c.mode, english()).current,
              themeButtonFor(nextThemeMode(c.mode), english()).current);
  }
}

TEST(LanguageMenuTest, SixteenEntriesInOrderOnlyTheCurrentOneChecked) {
  for (OrvaneLocale current : kOrvaneLocales) {
    const auto entries = languageMenuEntries(current);
    // A differing count ends the test, as the loop below uses one index for both lists.
    ASSERT_EQ(entries.size(), 16u);
    for (std::size_t i = 0; i < entries.size(); ++i) {
      EXPECT_EQ(entries[i].locale, kOrvaneLocales[i]);
      EXPECT_EQ(entries[i].label, localeDisplayName(kOrvaneLocales[i]));
      EXPECT_EQ(entries[i].checked, kOrvaneLocales[i] == current)
          << localeCode(current) << " current, entry " << entries[i].label;
    }
  }
  // The loop above only compares the menu with kOrvaneLocales and localeDisplayName, so it would
  // still pass if those were reordered. These literals pin three actual positions.
  const auto entries = languageMenuEntries(OrvaneLocale::de);
  EXPECT_EQ(entries.front().label, "English");
  EXPECT_EQ(entries[4].label, "Deutsch");
  EXPECT_EQ(entries.back().label, "한국어");
}

TEST(FooterTest, EnglishAndGermanTextAndTrackedAddress) {
  const FooterContent en = footerFor(kSpec, english(), OrvaneLocale::en);
  EXPECT_EQ(en.text, "Orvane \u2014 utilities for your PC \u00B7 Feedback on orvane.example");
  EXPECT_EQ(en.url,
            "https://orvane.example/feedback/"
            "?utm_source=velkin&utm_medium=footer&utm_campaign=v0.1.0");

  // The same spec yields an extra "/de" path segment, while English has no language segment.
  const FooterContent de = footerFor(kSpec, german(), OrvaneLocale::de);
  EXPECT_EQ(de.text, "Orvane \u2014 Werkzeuge für Ihren PC \u00B7 Feedback auf orvane.example");
  EXPECT_EQ(de.url,
            "https://orvane.example/de/feedback/"
            "?utm_source=velkin&utm_medium=footer&utm_campaign=v0.1.0");
}

TEST(FooterTest, LabelsAroundTheHostNameAndTrailingSlashesOfTheSite) {
  AppSpec spec = kSpec;
  // Two slashes show that the footer address drops more than one before it appends
  // "/tr/feedback/". Turkish is used because its label starts with the host name.
  spec.siteUrl = "https://orvane.example//";
  const FooterContent tr =
      footerFor(spec, orvaneShellStringsFor(OrvaneLocale::tr), OrvaneLocale::tr);
  EXPECT_EQ(tr.text,
            "Orvane \u2014 PC'niz için araçlar \u00B7 orvane.example üzerinden geri bildirim");
  EXPECT_EQ(tr.url,
            "https://orvane.example/tr/feedback/"
            "?utm_source=velkin&utm_medium=footer&utm_campaign=v0.1.0");
}

TEST(AboutContentTest, ShowsTheSiteAsConfiguredAndLinksItWithCampaignParameters) {
  AppSpec spec = kSpec;
  // Unlike the footer, the about content keeps the slash: it is shown as configured and the query
  // follows it directly, giving "/?utm_source".
  spec.siteUrl = "https://orvane.example/";
  const AboutContent about = aboutContentFor(spec, english(), 2026);
  EXPECT_EQ(about.name, "Velkin");
  EXPECT_EQ(about.version, "0.1.0");
  EXPECT_EQ(about.siteUrl, "https://orvane.example/");
  EXPECT_EQ(about.siteLinkTarget,
            "https://orvane.example/?utm_source=velkin&utm_medium=about&utm_campaign=v0.1.0");
  EXPECT_EQ(about.freeToUse, "This utility is free to use and share.");
  EXPECT_EQ(about.legalLine, "\u00A9 2026 Orvane \u2014 utilities for your PC");
}

TEST(AboutContentTest, GermanTextsAndTheGivenYear) {
  const AboutContent about = aboutContentFor(kSpec, german(), 2027);
  // Without a trailing slash in the spec none is added, so the query starts right after the host.
  EXPECT_EQ(about.siteLinkTarget,
            "https://orvane.example?utm_source=velkin&utm_medium=about&utm_campaign=v0.1.0");
  EXPECT_EQ(about.freeToUse, "Dieses Werkzeug ist kostenlos — nutzen und weitergeben.");
  EXPECT_EQ(about.legalLine, "\u00A9 2027 Orvane \u2014 Werkzeuge für Ihren PC");
}

TEST(ShellContentTest, OneBuildInGerman) {
  const ShellContent shell = buildShell(kSpec, ThemeMode::light, OrvaneLocale::de, german());
  EXPECT_EQ(shell.title, "Velkin");
  EXPECT_EQ(shell.versionLabel, "v0.1.0");
  // The mode passed in is light, but the icon is that of dark, the mode a press would select.
  EXPECT_EQ(shell.themeButton.icon, ThemeButtonIcon::darkMode);
  EXPECT_EQ(shell.themeButton.tooltip, "Zum dunklen Design wechseln");
  EXPECT_EQ(shell.languageTooltip, "Sprache der Oberfläche");
  EXPECT_EQ(shell.aboutEntryLabel, "Über");
  ASSERT_EQ(shell.languages.size(), 16u);
  // Index 4 is German in the menu order, and index 0 is English.
  EXPECT_TRUE(shell.languages[4].checked);
  EXPECT_FALSE(shell.languages[0].checked);
  EXPECT_EQ(shell.footer.text,
            "Orvane \u2014 Werkzeuge für Ihren PC \u00B7 Feedback auf orvane.example");
  EXPECT_EQ(shell.footer.url,
            "https://orvane.example/de/feedback/"
            "?utm_source=velkin&utm_medium=footer&utm_campaign=v0.1.0");
}

// Said once when the settings stay in memory: why, and where, the folder shown as it is.
TEST(SettingsNoticeTest, NamesTheReasonAndTheFolderAsItIs) {
  using Reason = SettingsNotSaved::Reason;
  const struct {
    std::optional<SettingsNotSaved> notSaved;
    OrvaneLocale language;
    std::string notice;
  } cases[] = {
      {std::nullopt, OrvaneLocale::en, ""},
      {SettingsNotSaved{Reason::folderNotOwned, "/home/alice/.config/Orvane/velkin"},
       OrvaneLocale::en,
       "Using the default settings. Changes will not be saved, because the folder "
       "\u2068/home/alice/.config/Orvane/velkin\u2069 belongs to another account."},
      {SettingsNotSaved{Reason::folderUnavailable, "/nonexistent/.config/Orvane/velkin"},
       OrvaneLocale::de,
       "Es gelten die Standardeinstellungen. Änderungen werden nicht gespeichert, weil der Ordner "
       "\u2068/nonexistent/.config/Orvane/velkin\u2069 nicht erstellt oder geöffnet werden kann."},
      // A home named by whoever set the environment: a line break and a right-to-left override
      // show as escapes, and cannot turn the sentence around.
      {SettingsNotSaved{Reason::folderUnavailable, "/tmp/a\nb\u202Egpj.exe"}, OrvaneLocale::ko,
       "기본 설정을 사용 중입니다. \u2068/tmp/a\\nb\\u202egpj.exe\u2069 폴더를 만들거나 열 수 "
       "없으므로 변경 사항이 저장되지 않습니다."},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(settingsNoticeFor(c.notSaved, orvaneShellStringsFor(c.language)), c.notice);
    EXPECT_EQ(buildShell(kSpec, ThemeMode::light, c.language, orvaneShellStringsFor(c.language),
                         c.notSaved)
                  .settingsNotice,
              c.notice);
  }
}

// Sets the process's time zone for one test and restores the previous one.
class ScopedTimeZone {
 public:
  // The old value is copied into a string before apply runs, because changing the environment may
  // invalidate the pointer getenv returned.
  explicit ScopedTimeZone(const char* zone) {
    if (const char* previous = std::getenv("TZ")) previous_ = previous;
    apply(zone);
  }
  // A copy would restore the zone a second time, possibly after another scope had set its own.
  ScopedTimeZone(const ScopedTimeZone&) = delete;
  ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;
  ~ScopedTimeZone() { apply(previous_ ? previous_->c_str() : nullptr); }

 private:
  // A null zone removes the variable, which is how a previously unset TZ is restored.
  static void apply(const char* zone) {
#ifdef _WIN32
    // On Windows an empty value deletes the variable, so null and "" have the same effect here.
    _putenv_s("TZ", zone ? zone : "");
    _tzset();
#else
    if (zone) {
      setenv("TZ", zone, 1);
    } else {
      unsetenv("TZ");
    }
    // The C library takes up the changed variable through this call; setting the environment alone
    // need not affect later local-time conversions.
    tzset();
#endif
  }

  // Empty optional means TZ was not set, which differs from being set to an empty string.
  std::optional<std::string> previous_;
};

// Builds the instant from calendar fields counted in UTC, so the result does not depend on the
// zone a test has set. The date must be a valid one.
std::chrono::system_clock::time_point utc(int year, unsigned month, unsigned day, int hour,
                                          int minute, int second) {
  using namespace std::chrono;
  return sys_days{std::chrono::year{year} / std::chrono::month{month} / std::chrono::day{day}} +
         hours{hour} + minutes{minute} + seconds{second};
}

TEST(LocalYearTest, TheYearOfTheLocalDateAroundNewYear) {
  // Each zone has two instants one second apart on either side of local midnight. Using the UTC
  // year would fail the first and the last row: 04:59:59 minus five hours is 23:59:59 in 2026, and
  // 15:00:00 plus nine hours is 00:00 in 2027.
  struct Case {
    const char* zone;  // POSIX form: the offset is west of Greenwich
    std::chrono::system_clock::time_point instant;
    int year;
  };
  const Case cases[] = {
      // Five hours behind Greenwich: 31 December 23:59:59 local, already 1 January in UTC.
      {"EST5", utc(2027, 1, 1, 4, 59, 59), 2026},
      {"EST5", utc(2027, 1, 1, 5, 0, 0), 2027},
      // Nine hours ahead: 1 January 00:00 local, still 31 December in UTC.
      {"JST-9", utc(2026, 12, 31, 14, 59, 59), 2026},
      {"JST-9", utc(2026, 12, 31, 15, 0, 0), 2027},
  };
  for (const Case& c : cases) {
    // Constructed inside the loop, so each zone is undone before the next case saves the previous
    // value.
    ScopedTimeZone zone(c.zone);
    EXPECT_EQ(localYear(c.instant), c.year) << c.zone;
  }
}

// What the window says of a link that no program opened: in the interface language, the address
// to copy and the system's words, both shown as they are (a line break spelled out).
TEST(ShellViewModelTest, ALinkThatNoProgramOpenedIsSaidWithTheAddressAndTheSystemsWords) {
  const OpenFailureContent english =
      linkNotOpened("https://orvane.example/feedback/", "xdg-open failed\nfor it (code 3)",
                    orvaneShellStringsFor(OrvaneLocale::en));
  EXPECT_EQ(english.title, "The link could not be opened");
  EXPECT_EQ(english.value, "https://orvane.example/feedback/");
  EXPECT_EQ(english.reason, "xdg-open failed\\nfor it (code 3)");
  EXPECT_EQ(english.copyLabel, "Copy address");
  EXPECT_EQ(english.copiedLabel, "Copied");
  const OpenFailureContent japanese = linkNotOpened("https://orvane.example/ja/feedback/", "",
                                                    orvaneShellStringsFor(OrvaneLocale::ja));
  EXPECT_EQ(japanese.title, "リンクを開けませんでした");
  EXPECT_EQ(japanese.copyLabel, "アドレスをコピー");
}

// Every component that ships, with its notice in the interface language: Qt with the version it
// runs with, the JSON library, and in a Windows build the GNU C++ runtime and MinGW-w64's POSIX
// threads library (libwinpthread-1.dll), whose licence texts follow their words.
TEST(OpenSourceNoticesTest, EveryComponentThatShipsWithItsNoticeInTheInterfaceLanguage) {
  for (OrvaneLocale locale : kOrvaneLocales) {
    const OrvaneShellStrings& strings = orvaneShellStringsFor(locale);
    const auto notices = openSourceNotices("6.4.2", strings);
    std::vector<std::string> components;
    for (const OpenSourceNotice& notice : notices) {
      components.push_back(notice.component);
      EXPECT_FALSE(notice.version.empty()) << notice.component;
      EXPECT_FALSE(notice.license.empty()) << notice.component;
    }
    ASSERT_GE(notices.size(), 2u);
    EXPECT_EQ(notices[0].component, "Qt");
    EXPECT_EQ(notices[0].version, "6.4.2");
    EXPECT_EQ(notices[0].text, strings.qtNotice) << localeCode(locale);
    EXPECT_EQ(notices[1].component, "JSON for Modern C++ (nlohmann/json)");
    EXPECT_EQ(notices[1].license, "MIT");
    EXPECT_TRUE(notices[1].text.starts_with("Copyright (c) 2013-2022 Niels Lohmann"));
#if defined(__MINGW32__)
    ASSERT_EQ(notices.size(), 4u) << localeCode(locale);
    EXPECT_EQ(notices[2].text, strings.gccRuntimeNotice);
    EXPECT_TRUE(notices[3].text.starts_with(std::string(strings.winpthreadsNotice) + "\n\n"));
    for (const char* part :
         {"Copyright (c) 2011-2016 mingw-w64 project",
          "Permission is hereby granted, free of charge", "Copyright (c) 2010 Lockless Inc.",
          "Redistribution and use in source and binary forms"}) {
      EXPECT_NE(notices[3].text.find(part), std::string::npos) << part;
    }
    EXPECT_EQ(notices[3].license, "MIT, BSD 3-Clause");
#else
    EXPECT_EQ(notices.size(), 2u) << "the runtime of the system is not shipped";
#endif
  }
  EXPECT_TRUE(
      openSourceNotices("6.4.2", orvaneShellStringsFor(OrvaneLocale::de))[0].text.starts_with(
          "Die Benutzeroberfläche ist mit den Qt-Bibliotheken"));
}

}  // namespace
}  // namespace orvane
