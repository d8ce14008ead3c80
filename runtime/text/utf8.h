#pragma once

// UTF-8 decoding and code-point stepping.
//
// Command output arrives as raw bytes; decodeUtf8 turns it into well-formed UTF-8 text. Every
// maximal subpart of an ill-formed sequence (the practice recommended by the Unicode standard,
// chapter 3, "U+FFFD Substitution of Maximal Subparts") becomes one U+FFFD; everything else is
// copied unchanged.

#include <cstddef>
#include <string>
#include <string_view>

namespace runtime {

inline constexpr char32_t kReplacementCharacter = U'\uFFFD';

// Returns `bytes` as well-formed UTF-8, each maximal subpart of a malformed sequence replaced by
// U+FFFD (EF BF BD). Valid input comes back byte for byte.
std::string decodeUtf8(std::string_view bytes);

// True when `bytes` is well-formed UTF-8 (no surrogates, nothing above U+10FFFF, no overlongs).
bool isValidUtf8(std::string_view bytes);

// One step through UTF-8 text: the code point that starts at `text[pos]` and the number of bytes
// it takes. A malformed sequence yields U+FFFD with the length of its maximal subpart (at least
// one byte), so stepping always advances and follows decodeUtf8's substitution exactly.
struct CodePointStep {
  char32_t codePoint;
  std::size_t length;
};
CodePointStep decodeCodePoint(std::string_view text, std::size_t pos);

// Appends the UTF-8 form of `codePoint` (which must be a scalar value) to `out`.
void appendUtf8(std::string& out, char32_t codePoint);

}  // namespace runtime
