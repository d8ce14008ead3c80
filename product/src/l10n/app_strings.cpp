/*
 * Turns a language into its record of texts and joins those texts with runtime values.
 * appStringsFor looks the language up in a table of pointers to the records. appStringsProvider
 * watches the language provider and passes that pointer on, so a language change leads to another
 * record.
 */
#include "product/src/l10n/app_strings.h"

#include "core/src/app/locale/locale_table.h"
#include "core/src/app/locale/orvane_locale_controller.h"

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
  line += error;
  return line;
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
