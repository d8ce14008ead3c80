#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/src/app/shell_strings/orvane_shell_strings.h"

namespace orvane {

// One component that ships with the program, with its licence, as the licence page lists it.
struct OpenSourceNotice {
  std::string component;
  std::string version;
  std::string license;  // the licence's name
  std::string text;     // the notice: copyright and licence terms or where to find them
};

// The components that ship with the program built here, their notices in the language of
// `strings` (the licence texts themselves in English, as their authors wrote them). `qtVersion`
// is the version of the Qt libraries it runs with.
std::vector<OpenSourceNotice> openSourceNotices(std::string_view qtVersion,
                                                const OrvaneShellStrings& strings);

}  // namespace orvane
