#pragma once

#include <optional>
#include <string>

namespace orvane {

// The value of the process environment variable `name`, or none when it is not set.
std::optional<std::string> environmentValue(const std::string& name);

// The user's locale name as the operating system gives it: a language code, then after a hyphen
// or an underscore further parts such as the region ("de-DE", "pt_BR"). None when the system
// names none.
std::optional<std::string> systemLocaleName();

}  // namespace orvane
