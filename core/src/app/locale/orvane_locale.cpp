#include "core/src/app/locale/orvane_locale.h"

#include <cstddef>

#include "runtime/text/case_mapping.h"
#include "runtime/text/white_space.h"

namespace orvane {

namespace {

struct LocaleNames {
  std::string_view code;
  std::string_view displayName;
};

// Indexed by the enumeration's value.
constexpr std::array<LocaleNames, 16> kNames = {{
    {"en", "English"},
    {"ru", "Русский"},
    {"id", "Bahasa Indonesia"},
    {"cs", "Čeština"},
    {"de", "Deutsch"},
    {"es", "Español"},
    {"fr", "Français"},
    {"it", "Italiano"},
    {"nl", "Nederlands"},
    {"pl", "Polski"},
    {"pt", "Português"},
    {"sv", "Svenska"},
    {"tr", "Türkçe"},
    {"zh", "中文"},
    {"ja", "日本語"},
    {"ko", "한국어"},
}};

const LocaleNames& namesOf(OrvaneLocale locale) {
  return kNames[static_cast<std::size_t>(locale)];
}

}  // namespace

std::string_view localeCode(OrvaneLocale locale) {
  return namesOf(locale).code;
}

std::string_view localeDisplayName(OrvaneLocale locale) {
  return namesOf(locale).displayName;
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
