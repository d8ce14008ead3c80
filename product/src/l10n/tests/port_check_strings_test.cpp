#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "product/src/l10n/app_strings.h"

namespace velkin {
namespace {

using orvane::kOrvaneLocales;

using Texts = AppStrings::PortCheck;

// Each text of the port check and the gaps it has, every other gap absent.
struct Gapped {
  const char* member;
  std::string_view Texts::*text;
  std::vector<std::string_view> gaps;
};

const std::vector<Gapped> kGapped = {
    {"checking", &Texts::checking, {"{port}"}},
    {"notUsed", &Texts::notUsed, {"{port}"}},
    {"usedBy", &Texts::usedBy, {"{port}", "{name}", "{pid}"}},
    {"usedByConnection", &Texts::usedByConnection, {}},
    {"usedNotVisible", &Texts::usedNotVisible, {"{port}", "{user}"}},
    {"usedNotVisibleNoUser", &Texts::usedNotVisibleNoUser, {"{port}"}},
    {"usedOutsideView", &Texts::usedOutsideView, {"{port}", "{user}"}},
    {"usedOutsideViewNoUser", &Texts::usedOutsideViewNoUser, {"{port}"}},
    {"usedWithoutProcess", &Texts::usedWithoutProcess, {"{port}"}},
    {"usedUnlisted", &Texts::usedUnlisted, {"{port}"}},
    {"usedByHttpSys", &Texts::usedByHttpSys, {"{port}"}},
    {"reservedRange", &Texts::reservedRange, {"{first}", "{last}"}},
    {"reservedPort", &Texts::reservedPort, {"{first}"}},
    {"administeredRange", &Texts::administeredRange, {"{first}", "{last}"}},
    {"administeredPort", &Texts::administeredPort, {"{first}"}},
    {"refused", &Texts::refused, {}},
    {"needsRoot", &Texts::needsRoot, {"{first}"}},
    {"keptFromAutomatic", &Texts::keptFromAutomatic, {}},
    {"freeToUse", &Texts::freeToUse, {}},
    {"notTried", &Texts::notTried, {}},
    {"appliesTo", &Texts::appliesTo, {}},
    {"remediesHeading", &Texts::remediesHeading, {}},
    {"restartNat", &Texts::restartNat, {}},
    {"reserveForProgram", &Texts::reserveForProgram, {}},
    {"removeExclusion", &Texts::removeExclusion, {}},
    {"lowerUnprivilegedStart", &Texts::lowerUnprivilegedStart, {"{first}"}},
    {"keepOutOfAutomatic", &Texts::keepOutOfAutomatic, {}},
    {"showHiddenOwner", &Texts::showHiddenOwner, {}},
    {"httpSysServes", &Texts::httpSysServes, {"{port}"}},
    {"httpSysQueue", &Texts::httpSysQueue, {"{url}", "{queue}", "{process}"}},
    {"httpSysQueueNoProcess", &Texts::httpSysQueueNoProcess, {"{url}", "{queue}"}},
    {"httpSysReserved", &Texts::httpSysReserved, {"{url}", "{user}"}},
    {"httpSysAdministrator", &Texts::httpSysAdministrator, {}},
    {"httpSysEnd", &Texts::httpSysEnd, {}},
};

constexpr std::string_view kAllGaps[] = {"{port}", "{first}", "{last}",  "{name}",   "{pid}",
                                         "{user}", "{url}",   "{queue}", "{process}"};

TEST(PortCheckStringsTest, TheEnglishVerdictOfAnExcludedRangeIsTheUsersOwnSentence) {
  const Texts& en = kAppStringsEn.portCheck;
  EXPECT_EQ(en.notUsed, "Port {port} is not used by any program.");
  EXPECT_EQ(en.reservedRange,
            "Windows keeps ports {first}–{last} for itself (an excluded port range, often "
            "reserved by Hyper-V, WSL or Docker).");
  EXPECT_EQ(kAppStringsDe.portCheck.notUsed, "Port {port} wird von keinem Programm verwendet.");
  EXPECT_EQ(kAppStringsJa.portCheck.checking, "ポート {port} を確認しています…");
}

TEST(PortCheckStringsTest, EveryTextOfEveryLanguageHasItsGapsAndIsItsOwn) {
  for (const orvane::OrvaneLocale locale : kOrvaneLocales) {
    const Texts& texts = appStringsFor(locale).portCheck;
    const std::string code(orvane::localeCode(locale));
    std::set<std::string_view> seen;
    for (const Gapped& g : kGapped) {
      const std::string_view text = texts.*g.text;
      const std::string where = code + " " + g.member;
      EXPECT_FALSE(text.empty()) << where;
      EXPECT_FALSE(text.ends_with(' ') && g.member != std::string_view("notTried") &&
                   g.member != std::string_view("appliesTo"))
          << where;
      EXPECT_EQ(text.find('\n'), std::string_view::npos) << where;
      for (const std::string_view gap : kAllGaps) {
        const bool wanted = std::find(g.gaps.begin(), g.gaps.end(), gap) != g.gaps.end();
        EXPECT_EQ(text.find(gap) != std::string_view::npos, wanted) << where << " " << gap;
      }
      EXPECT_TRUE(seen.insert(text).second) << where << " repeats another text";
      if (locale != orvane::OrvaneLocale::en) {
        EXPECT_NE(text, kAppStringsEn.portCheck.*g.text) << where << " is the English text";
      }
    }
    EXPECT_TRUE(texts.checking.ends_with("\u2026")) << code;
    // Every verdict about HTTP.sys and the reserved ranges names what the user knows them by.
    for (const std::string_view text : {texts.reservedRange, texts.reservedPort}) {
      for (const char* name : {"Hyper-V", "WSL", "Docker"}) {
        EXPECT_NE(text.find(name), std::string_view::npos) << code << " " << name;
      }
    }
    EXPECT_NE(texts.httpSysServes.find("HTTP.sys"), std::string_view::npos) << code;
    EXPECT_NE(texts.usedByHttpSys.find("HTTP.sys"), std::string_view::npos) << code;
  }
}

TEST(PortCheckStringsTest, TheDynamicRangeGivesExactlyTheFormsOfTheLanguagesRule) {
  using orvane::PluralForm;
  for (const orvane::OrvaneLocale locale : kOrvaneLocales) {
    const orvane::CountedText& range = appStringsFor(locale).portCheck.dynamicRange;
    const std::string code(orvane::localeCode(locale));
    std::set<PluralForm> picked;
    for (std::size_t count = 0; count < 200; ++count) {
      picked.insert(orvane::pluralForm(orvane::localePluralRule(locale), count));
    }
    for (const PluralForm form :
         {PluralForm::one, PluralForm::few, PluralForm::many, PluralForm::other}) {
      const auto& text = range.form(form);
      const bool given = !text.before.empty() || !text.after.empty();
      EXPECT_EQ(given, picked.contains(form)) << code << " form " << int(form);
      if (!given) continue;
      const std::string whole = std::string(text.before) + "#" + std::string(text.after);
      EXPECT_NE(whole.find("{first}"), std::string::npos) << code;
      EXPECT_NE(whole.find("{last}"), std::string::npos) << code;
    }
  }
  EXPECT_EQ(kAppStringsEn.portCheck.dynamicRange.forCount(orvane::PluralRule::oneOther, 1),
            "It lies in the dynamic range {first}–{last} (1 port), from which the system hands "
            "out ports by itself, so any program may take it at any moment.");
}

}  // namespace
}  // namespace velkin
