#include "runtime/text/case_mapping.h"

#include <algorithm>

#include "runtime/text/case_tables.h"
#include "runtime/text/utf8.h"

namespace runtime {
namespace {

using case_tables::CaseRange;

char32_t lookUp(const CaseRange* table, std::size_t size, char32_t codePoint) {
  // The last range whose first code point is not above `codePoint`.
  const CaseRange* end = table + size;
  const CaseRange* it = std::upper_bound(
      table, end, codePoint, [](char32_t c, const CaseRange& range) { return c < range.first; });
  if (it == table) return codePoint;
  const CaseRange& range = *(it - 1);
  if (codePoint > range.last || (codePoint - range.first) % range.stride != 0) return codePoint;
  return static_cast<char32_t>(static_cast<std::int32_t>(codePoint) + range.delta);
}

enum class Direction { lower, upper };

template <Direction direction>
char asciiMap(char c) {
  if constexpr (direction == Direction::lower) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + ('a' - 'A')) : c;
  } else {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - ('a' - 'A')) : c;
  }
}

template <Direction direction>
void mapInto(std::string_view text, std::string& out) {
  out.resize(text.size());
  std::size_t pos = 0;
  // ASCII fast path: byte for byte, as long as the text stays ASCII.
  for (; pos < text.size(); ++pos) {
    const char c = text[pos];
    if (static_cast<unsigned char>(c) >= 0x80) break;
    out[pos] = asciiMap<direction>(c);
  }
  if (pos == text.size()) return;

  // The rest code point by code point; a mapping may change the encoded length.
  out.resize(pos);
  while (pos < text.size()) {
    const unsigned char lead = static_cast<unsigned char>(text[pos]);
    if (lead < 0x80) {
      out.push_back(asciiMap<direction>(static_cast<char>(lead)));
      ++pos;
      continue;
    }
    const CodePointStep step = decodeCodePoint(text, pos);
    if (step.codePoint == kReplacementCharacter) {
      // U+FFFD has no case; copying the bytes also keeps malformed sequences as they are.
      out.append(text.substr(pos, step.length));
    } else {
      appendUtf8(out, direction == Direction::lower ? toLowerCodePoint(step.codePoint)
                                                    : toUpperCodePoint(step.codePoint));
    }
    pos += step.length;
  }
}

}  // namespace

char32_t toLowerCodePoint(char32_t codePoint) {
  if (codePoint < 0x80) return static_cast<char32_t>(asciiMap<Direction::lower>(codePoint));
  return lookUp(case_tables::kLowerRanges, case_tables::kLowerRangesSize, codePoint);
}

char32_t toUpperCodePoint(char32_t codePoint) {
  if (codePoint < 0x80) return static_cast<char32_t>(asciiMap<Direction::upper>(codePoint));
  return lookUp(case_tables::kUpperRanges, case_tables::kUpperRangesSize, codePoint);
}

void toLowerInto(std::string_view text, std::string& out) {
  mapInto<Direction::lower>(text, out);
}

std::string toLower(std::string_view text) {
  std::string out;
  mapInto<Direction::lower>(text, out);
  return out;
}

std::string toUpper(std::string_view text) {
  std::string out;
  mapInto<Direction::upper>(text, out);
  return out;
}

}  // namespace runtime
