#include <cstdlib>

#include "core/src/app/locale/system_locale.h"

namespace orvane {

std::optional<std::string> environmentValue(const std::string& name) {
  const char* value = std::getenv(name.c_str());
  if (!value) return std::nullopt;
  return std::string(value);
}

// The locale that messages are shown in: the first of LC_ALL, LC_MESSAGES and LANG that is set
// and not empty. Its codeset and modifier ("de_DE.UTF-8", "sr_RS@latin") are not part of the
// language's name.
std::optional<std::string> systemLocaleName() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const std::optional<std::string> value = environmentValue(variable);
    if (!value || value->empty()) continue;
    return value->substr(0, value->find_first_of(".@"));
  }
  return std::nullopt;
}

}  // namespace orvane
