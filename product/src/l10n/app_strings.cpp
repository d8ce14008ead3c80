#include "product/src/l10n/app_strings.h"

#include <array>
#include <utility>

#include "core/src/app/locale/orvane_locale_controller.h"

namespace velkin {

namespace {

using orvane::OrvaneLocale;

// Every language with its texts, in the order of the languages.
constexpr std::array<std::pair<OrvaneLocale, const AppStrings& (*)()>, 16> kAppStringsTable = {{
    {OrvaneLocale::en, &appStringsEn},
    {OrvaneLocale::ru, &appStringsRu},
    {OrvaneLocale::id, &appStringsId},
    {OrvaneLocale::cs, &appStringsCs},
    {OrvaneLocale::de, &appStringsDe},
    {OrvaneLocale::es, &appStringsEs},
    {OrvaneLocale::fr, &appStringsFr},
    {OrvaneLocale::it, &appStringsIt},
    {OrvaneLocale::nl, &appStringsNl},
    {OrvaneLocale::pl, &appStringsPl},
    {OrvaneLocale::pt, &appStringsPt},
    {OrvaneLocale::sv, &appStringsSv},
    {OrvaneLocale::tr, &appStringsTr},
    {OrvaneLocale::zh, &appStringsZh},
    {OrvaneLocale::ja, &appStringsJa},
    {OrvaneLocale::ko, &appStringsKo},
}};

}  // namespace

const AppStrings& appStringsFor(OrvaneLocale locale) {
  for (const auto& [language, strings] : kAppStringsTable) {
    if (language == locale) return strings();
  }
  return appStringsEn();
}

const runtime::Provider<const AppStrings*> appStringsProvider(
    "appStringsProvider",
    [](runtime::Ref& ref) { return &appStringsFor(ref.watch(orvane::orvaneLocaleProvider)); });

}  // namespace velkin
