#pragma once

// The system's own words for a Windows error code.

#ifdef _WIN32

#include <string>

namespace runtime {

// FormatMessageW's text for `code` in UTF-8, without its line break;
// "system error <code>" when the system has none.
std::string systemErrorText(unsigned long code);

}  // namespace runtime

#endif
