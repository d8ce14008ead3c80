#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orvane {

// One component that ships with the program, with its licence, as the licence page lists it.
struct OpenSourceNotice {
  std::string component;
  std::string version;
  std::string license;  // the licence's name
  std::string text;     // the notice: copyright and licence terms or where to find them
};

// The components that ship with the program built here. `qtVersion` is the version of the Qt
// libraries it runs with.
std::vector<OpenSourceNotice> openSourceNotices(std::string_view qtVersion);

}  // namespace orvane
