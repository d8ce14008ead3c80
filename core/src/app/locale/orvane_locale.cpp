#include "core/src/app/locale/orvane_locale.h"

#include "core/src/app/locale/locale_table.h"
#include "runtime/text/case_mapping.h"
#include "runtime/text/white_space.h"

namespace orvane {

namespace {

// What the program knows of each language besides its texts.
struct LocaleFacts {
  std::string_view code;
  std::string_view displayName;
  PluralRule pluralRule;
};

constexpr LocaleTable<LocaleFacts> kLocaleFacts({{
    {OrvaneLocale::en, {"en", "English", PluralRule::oneOther}},
    {OrvaneLocale::ru, {"ru", "Русский", PluralRule::eastSlavic}},
    {OrvaneLocale::id, {"id", "Bahasa Indonesia", PluralRule::invariable}},
    {OrvaneLocale::cs, {"cs", "Čeština", PluralRule::czech}},
    {OrvaneLocale::de, {"de", "Deutsch", PluralRule::oneOther}},
    {OrvaneLocale::es, {"es", "Español", PluralRule::oneOther}},
    {OrvaneLocale::fr, {"fr", "Français", PluralRule::oneOther}},
    {OrvaneLocale::it, {"it", "Italiano", PluralRule::oneOther}},
    {OrvaneLocale::nl, {"nl", "Nederlands", PluralRule::oneOther}},
    {OrvaneLocale::pl, {"pl", "Polski", PluralRule::polish}},
    {OrvaneLocale::pt, {"pt", "Português", PluralRule::oneOther}},
    {OrvaneLocale::sv, {"sv", "Svenska", PluralRule::oneOther}},
    {OrvaneLocale::tr, {"tr", "Türkçe", PluralRule::invariable}},
    {OrvaneLocale::zh, {"zh", "中文", PluralRule::invariable}},
    {OrvaneLocale::ja, {"ja", "日本語", PluralRule::invariable}},
    {OrvaneLocale::ko, {"ko", "한국어", PluralRule::invariable}},
}});

}  // namespace

std::string_view localeCode(OrvaneLocale locale) {
  return kLocaleFacts[locale].code;
}

std::string_view localeDisplayName(OrvaneLocale locale) {
  return kLocaleFacts[locale].displayName;
}

PluralRule localePluralRule(OrvaneLocale locale) {
  return kLocaleFacts[locale].pluralRule;
}

std::optional<OrvaneLocale> parseLocale(const std::optional<std::string>& text) {
  if (!text) return std::nullopt;
  const std::string normalized = runtime::toLower(runtime::trim(*text));
  if (normalized.empty()) return std::nullopt;
  const std::string_view firstPart =
      std::string_view(normalized).substr(0, normalized.find_first_of("-_"));
  if (firstPart == "english") return OrvaneLocale::en;
  if (firstPart == "russian") return OrvaneLocale::ru;
  for (OrvaneLocale locale : kOrvaneLocales) {
    if (localeCode(locale) == firstPart) return locale;
  }
  return std::nullopt;
}

OrvaneLocale resolveLocale(const std::optional<std::string>& environment,
                           const std::optional<std::string>& stored,
                           const std::optional<std::string>& installer,
                           const std::optional<std::string>& system) {
  for (const std::optional<std::string>* source : {&environment, &stored, &installer, &system}) {
    if (const std::optional<OrvaneLocale> locale = parseLocale(*source)) return *locale;
  }
  return OrvaneLocale::en;
}

}  // namespace orvane
