#include "product/src/l10n/app_strings.h"

#include <utility>

#include "core/src/app/locale/locale_table.h"
#include "core/src/app/locale/orvane_locale_controller.h"
#include "runtime/text/visible_text.h"

namespace velkin {

namespace {

using orvane::OrvaneLocale;

// Holds addresses, not texts, so it can be constexpr although the records are defined in other
// source files.
constexpr orvane::LocaleTable<const AppStrings*> kAppStrings({{
    {OrvaneLocale::en, &kAppStringsEn},
    {OrvaneLocale::ru, &kAppStringsRu},
    {OrvaneLocale::id, &kAppStringsId},
    {OrvaneLocale::cs, &kAppStringsCs},
    {OrvaneLocale::de, &kAppStringsDe},
    {OrvaneLocale::es, &kAppStringsEs},
    {OrvaneLocale::fr, &kAppStringsFr},
    {OrvaneLocale::it, &kAppStringsIt},
    {OrvaneLocale::nl, &kAppStringsNl},
    {OrvaneLocale::pl, &kAppStringsPl},
    {OrvaneLocale::pt, &kAppStringsPt},
    {OrvaneLocale::sv, &kAppStringsSv},
    {OrvaneLocale::tr, &kAppStringsTr},
    {OrvaneLocale::zh, &kAppStringsZh},
    {OrvaneLocale::ja, &kAppStringsJa},
    {OrvaneLocale::ko, &kAppStringsKo},
}});

}  // namespace

std::string AppStrings::liveUpdateFailedLine(std::string_view error) const {
  std::string line(liveUpdateFailed);
  line += runtime::isolatedText(error);
  return line;
}

std::string AppStrings::ownerUserLine(std::string_view user) const {
  std::string line(ownerUser);
  line += runtime::isolatedText(user);
  return line;
}

std::string AppStrings::dateTimeText(const std::tm& time) const {
  const auto number = [](std::string& text, int value, std::size_t width) {
    const std::string digits = std::to_string(value);
    if (digits.size() < width) text.append(width - digits.size(), '0');
    text += digits;
  };
  std::string text;
  const std::string_view pattern = dateTimePattern;
  for (std::size_t i = 0; i < pattern.size();) {
    if (pattern.substr(i, 2) == "AP") {
      text += time.tm_hour < 12 ? am : pm;
      i += 2;
      continue;
    }
    const char letter = pattern[i];
    std::size_t run = 1;
    while (i + run < pattern.size() && pattern[i + run] == letter) ++run;
    switch (letter) {
      case 'y':
        number(text, time.tm_year + 1900, run);
        break;
      case 'M':
        number(text, time.tm_mon + 1, run);
        break;
      case 'd':
        number(text, time.tm_mday, run);
        break;
      case 'H':
        number(text, time.tm_hour, run);
        break;
      case 'h':
        number(text, time.tm_hour % 12 == 0 ? 12 : time.tm_hour % 12, run);
        break;
      case 'm':
        number(text, time.tm_min, run);
        break;
      case 's':
        number(text, time.tm_sec, run);
        break;
      default:
        text.append(pattern.substr(i, run));
        break;
    }
    i += run;
  }
  return text;
}

std::string AppStrings::withGaps(
    std::string_view text, std::span<const std::pair<std::string_view, std::string_view>> gaps) {
  std::string result;
  for (std::size_t i = 0; i < text.size();) {
    bool replaced = false;
    for (const auto& [gap, value] : gaps) {
      if (text.substr(i, gap.size()) == gap) {
        result += value;
        i += gap.size();
        replaced = true;
        break;
      }
    }
    if (!replaced) result += text[i++];
  }
  return result;
}

std::string AppStrings::filled(std::string_view text, std::string_view name, std::int64_t pid,
                               std::string_view user) {
  const std::string pidText = std::to_string(pid);
  const std::string nameText = runtime::isolatedText(name);
  const std::string userText = runtime::isolatedText(user);
  const std::pair<std::string_view, std::string_view> gaps[] = {
      {"{name}", nameText}, {"{pid}", pidText}, {"{user}", userText}};
  return withGaps(text, gaps);
}

std::string AppStrings::remoteNamedLine(std::string_view address, std::string_view name) const {
  return withGaps(table.remoteNamed, {{"{address}", runtime::visibleText(address)},
                                      {"{name}", runtime::isolatedText(name)}});
}

std::string AppStrings::savedLine(std::size_t count, std::string_view file) const {
  return withGaps(table.saved.forCount(orvane::localePluralRule(locale), count),
                  {{"{file}", runtime::isolatedText(file)}});
}

std::string AppStrings::saveFailedLine(std::string_view error) const {
  return withGaps(table.saveFailed, {{"{error}", runtime::isolatedText(error)}});
}

std::string AppStrings::foundLine(std::size_t count) const {
  // The record's own locale selects the rule: in English 1 gives "1 connection" and 2 gives "2
  // connections".
  return foundLineForms.forCount(orvane::localePluralRule(locale), count);
}

const AppStrings& appStringsFor(OrvaneLocale locale) {
  return *kAppStrings[locale];
}

const runtime::Provider<const AppStrings*> appStringsProvider(
    "appStringsProvider",
    [](runtime::Ref& ref) { return &appStringsFor(ref.watch(orvane::orvaneLocaleProvider)); });

}  // namespace velkin
