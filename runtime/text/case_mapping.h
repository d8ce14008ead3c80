#pragma once

// Unicode lower- and upper-casing of UTF-8 text.
//
// Simple, one-code-point-to-one-code-point mappings over the whole Unicode range: a code point
// changes only where its full case mapping is a single code point (so "ı" upper-cases to "I",
// while "İ", whose lower-case form takes two code points, stays as it is). Text that is not
// well-formed UTF-8 keeps its malformed bytes unchanged. ASCII text takes a fast path.

#include <string>
#include <string_view>

namespace runtime {

char32_t toLowerCodePoint(char32_t codePoint);
char32_t toUpperCodePoint(char32_t codePoint);

std::string toLower(std::string_view text);
std::string toUpper(std::string_view text);

// Writes the lower-cased `text` into `out` (replacing its contents), so a caller in a loop can
// reuse one buffer instead of allocating per call.
void toLowerInto(std::string_view text, std::string& out);

}  // namespace runtime
