#pragma once

// White space by the Unicode White_Space property, and trimming of UTF-8 text.

#include <cstddef>
#include <string_view>

namespace runtime {

// The Unicode White_Space property: U+0009..U+000D, U+0020, U+0085, U+00A0, U+1680,
// U+2000..U+200A, U+2028, U+2029, U+202F, U+205F and U+3000.
constexpr bool isWhiteSpace(char32_t c) {
  if (c <= 0x20) return c == 0x20 || (c >= 0x09 && c <= 0x0D);
  if (c < 0x85) return false;
  return c == 0x85 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 ||
         c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

// The length of the white-space character that starts at `text[pos]`, or 0 when the character
// there is not white space (or is malformed UTF-8).
std::size_t whiteSpaceLengthAt(std::string_view text, std::size_t pos);

// `text` without its leading and trailing white space. A view into `text`.
std::string_view trim(std::string_view text);

}  // namespace runtime
