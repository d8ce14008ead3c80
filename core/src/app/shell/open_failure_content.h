#pragma once

#include <string>

namespace orvane {

// What the window says when the system opened nothing for an address or a path: the heading,
// what to do instead, the value to copy as it is shown, the system's own words, and the copy
// button's labels before and after it copied.
struct OpenFailureContent {
  std::string title;
  std::string hint;
  std::string value;
  std::string reason;
  std::string copyLabel;
  std::string copiedLabel;

  friend bool operator==(const OpenFailureContent&, const OpenFailureContent&) = default;
};

}  // namespace orvane
