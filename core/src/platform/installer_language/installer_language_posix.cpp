#include "core/src/platform/installer_language/installer_language.h"

namespace orvane {

// No registry here, so no installer ever recorded a language.
std::optional<std::string> readInstallerLanguage(const std::string&) {
  return std::nullopt;
}

}  // namespace orvane
