#include "runtime/text/white_space.h"

namespace runtime {
namespace {

bool isAsciiWhiteSpace(unsigned char c) {
  return c == ' ' || (c >= 0x09 && c <= 0x0D);
}

unsigned char byteAt(std::string_view text, std::size_t pos) {
  return pos < text.size() ? static_cast<unsigned char>(text[pos]) : 0;
}

// Length of a multi-byte white-space character that ends just before `end`, or 0.
// Every such character starts with a lead byte (C2, E1, E2, E3), which never continues another
// sequence, so matching from the end agrees with decoding from the start.
std::size_t whiteSpaceLengthBefore(std::string_view text, std::size_t end) {
  if (end >= 2 && whiteSpaceLengthAt(text, end - 2) == 2) return 2;
  if (end >= 3 && whiteSpaceLengthAt(text, end - 3) == 3) return 3;
  return 0;
}

}  // namespace

std::size_t whiteSpaceLengthAt(std::string_view text, std::size_t pos) {
  const unsigned char b0 = byteAt(text, pos);
  if (b0 < 0x80) return isAsciiWhiteSpace(b0) ? 1 : 0;
  const unsigned char b1 = byteAt(text, pos + 1);
  const unsigned char b2 = byteAt(text, pos + 2);
  switch (b0) {
    case 0xC2:  // U+0085, U+00A0
      return (b1 == 0x85 || b1 == 0xA0) ? 2 : 0;
    case 0xE1:  // U+1680
      return (b1 == 0x9A && b2 == 0x80) ? 3 : 0;
    case 0xE2:  // U+2000..U+200A, U+2028, U+2029, U+202F; U+205F
      if (b1 == 0x80) {
        return ((b2 >= 0x80 && b2 <= 0x8A) || b2 == 0xA8 || b2 == 0xA9 || b2 == 0xAF) ? 3 : 0;
      }
      return (b1 == 0x81 && b2 == 0x9F) ? 3 : 0;
    case 0xE3:  // U+3000
      return (b1 == 0x80 && b2 == 0x80) ? 3 : 0;
    default:
      return 0;
  }
}

std::string_view trim(std::string_view text) {
  std::size_t begin = 0;
  while (begin < text.size()) {
    const std::size_t length = whiteSpaceLengthAt(text, begin);
    if (length == 0) break;
    begin += length;
  }
  std::size_t end = text.size();
  while (end > begin) {
    const unsigned char last = static_cast<unsigned char>(text[end - 1]);
    std::size_t length = 0;
    if (last < 0x80) {
      length = isAsciiWhiteSpace(last) ? 1 : 0;
    } else {
      length = whiteSpaceLengthBefore(text.substr(0, end), end);
    }
    if (length == 0 || end - length < begin) break;
    end -= length;
  }
  return text.substr(begin, end - begin);
}

}  // namespace runtime
