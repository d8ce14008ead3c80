#pragma once

#include <string>
#include <vector>

namespace velkin {

// UTF-8 form of a NUL-terminated UTF-16 string; empty for null and for text that is not
// well-formed UTF-16 (an unpaired surrogate).
std::string utf16ToUtf8(const wchar_t* text);

// The arguments of `commandLine` after the program path, split by the Windows quoting rules,
// each in UTF-8. Empty when the line cannot be split.
std::vector<std::string> argumentsUtf8(const wchar_t* commandLine);

// argumentsUtf8 of the process's own command line.
std::vector<std::string> commandLineArgumentsUtf8();

}  // namespace velkin
