#pragma once

#include <optional>
#include <string>

namespace orvane {

// The language that the installer recorded as "InstallerLanguage" under
// Software\Orvane\<id>, looked up in the current user's hive and then in the local machine's.
// A text from the current user's hive, even an empty one, ends the lookup. Never fails: any
// problem gives none. Systems without a registry always give none.
std::optional<std::string> readInstallerLanguage(const std::string& id);

}  // namespace orvane
