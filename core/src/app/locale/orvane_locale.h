#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/src/app/locale/plural.h"

namespace orvane {

// The interface languages, in the fixed order of the language menu. English is the default and
// the fallback everywhere.
enum class OrvaneLocale { en, ru, id, cs, de, es, fr, it, nl, pl, pt, sv, tr, zh, ja, ko };

inline constexpr std::array<OrvaneLocale, 16> kOrvaneLocales = {
    OrvaneLocale::en, OrvaneLocale::ru, OrvaneLocale::id, OrvaneLocale::cs,
    OrvaneLocale::de, OrvaneLocale::es, OrvaneLocale::fr, OrvaneLocale::it,
    OrvaneLocale::nl, OrvaneLocale::pl, OrvaneLocale::pt, OrvaneLocale::sv,
    OrvaneLocale::tr, OrvaneLocale::zh, OrvaneLocale::ja, OrvaneLocale::ko};

// The two-letter language code: also the text stored in the settings file.
std::string_view localeCode(OrvaneLocale locale);

// The language's name in the language itself, as the language menu shows it.
std::string_view localeDisplayName(OrvaneLocale locale);

// The rule by which the language picks the form of a word beside a count.
PluralRule localePluralRule(OrvaneLocale locale);

// Reads one language indication: white space around it and letter case do not matter, and only
// the part before the first hyphen or underscore counts ("en-US", "zh_Hans_CN"). Besides the
// codes, "english" and "russian" are understood. None when it names no supported language.
std::optional<OrvaneLocale> parseLocale(const std::optional<std::string>& text);

// The first of the four sources that names a supported language, in this order of precedence;
// English when none does.
OrvaneLocale resolveLocale(const std::optional<std::string>& environment,
                           const std::optional<std::string>& stored,
                           const std::optional<std::string>& installer,
                           const std::optional<std::string>& system);

}  // namespace orvane
