#include "runtime/text/utf8.h"

#include <cstdint>
#include <cstring>

namespace runtime {
namespace {

constexpr std::string_view kReplacementUtf8 = "\xEF\xBF\xBD";

// Well-formed sequences (the Unicode standard's table 3-7): the lead byte fixes the length and
// the range allowed for the second byte; every later byte is 80..BF.
struct LeadInfo {
  std::uint8_t length;  // 0 for a byte that cannot start a sequence
  std::uint8_t secondLow;
  std::uint8_t secondHigh;
};

constexpr LeadInfo leadInfo(std::uint8_t b) {
  if (b < 0x80) return {1, 0, 0};
  if (b < 0xC2) return {0, 0, 0};  // continuation bytes and the overlong leads C0, C1
  if (b < 0xE0) return {2, 0x80, 0xBF};
  if (b == 0xE0) return {3, 0xA0, 0xBF};  // no overlongs
  if (b == 0xED) return {3, 0x80, 0x9F};  // no surrogates
  if (b < 0xF0) return {3, 0x80, 0xBF};
  if (b == 0xF0) return {4, 0x90, 0xBF};  // no overlongs
  if (b < 0xF4) return {4, 0x80, 0xBF};
  if (b == 0xF4) return {4, 0x80, 0x8F};  // nothing above U+10FFFF
  return {0, 0, 0};
}

bool isContinuation(std::uint8_t b) {
  return (b & 0xC0) == 0x80;
}

// Length of the ASCII run starting at `pos`, eight bytes at a time.
std::size_t asciiRunEnd(const unsigned char* data, std::size_t pos, std::size_t size) {
  while (pos + 8 <= size) {
    std::uint64_t word;
    std::memcpy(&word, data + pos, 8);
    if (word & 0x8080808080808080ULL) break;
    pos += 8;
  }
  while (pos < size && data[pos] < 0x80) ++pos;
  return pos;
}

// Bytes of the sequence at `pos` that fit a well-formed sequence: its whole length when
// `wellFormed`, otherwise the length of the maximal subpart (0 when the lead byte cannot start
// any sequence).
std::size_t scanSequence(const unsigned char* data, std::size_t pos, std::size_t size,
                         bool& wellFormed) {
  const LeadInfo info = leadInfo(data[pos]);
  wellFormed = false;
  if (info.length == 0) return 0;
  std::size_t valid = 1;
  while (valid < info.length && pos + valid < size) {
    const std::uint8_t b = data[pos + valid];
    const bool ok = valid == 1 ? (b >= info.secondLow && b <= info.secondHigh) : isContinuation(b);
    if (!ok) break;
    ++valid;
  }
  wellFormed = valid == info.length;
  return valid;
}

}  // namespace

CodePointStep decodeCodePoint(std::string_view text, std::size_t pos) {
  const auto* data = reinterpret_cast<const unsigned char*>(text.data());
  const std::uint8_t lead = data[pos];
  if (lead < 0x80) return {lead, 1};
  bool wellFormed = false;
  const std::size_t length = scanSequence(data, pos, text.size(), wellFormed);
  if (!wellFormed) return {kReplacementCharacter, length == 0 ? 1 : length};
  char32_t codePoint = lead & (0xFF >> (length + 1));
  for (std::size_t i = 1; i < length; ++i) codePoint = (codePoint << 6) | (data[pos + i] & 0x3F);
  return {codePoint, length};
}

bool isValidUtf8(std::string_view bytes) {
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  const std::size_t size = bytes.size();
  std::size_t pos = 0;
  while (true) {
    pos = asciiRunEnd(data, pos, size);
    if (pos == size) return true;
    bool wellFormed = false;
    pos += scanSequence(data, pos, size, wellFormed);
    if (!wellFormed) return false;
  }
}

std::string decodeUtf8(std::string_view bytes) {
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  const std::size_t size = bytes.size();
  std::string out;
  std::size_t validStart = 0;  // start of the valid run not yet copied to `out`
  std::size_t pos = 0;
  while (true) {
    pos = asciiRunEnd(data, pos, size);
    if (pos == size) break;
    bool wellFormed = false;
    const std::size_t length = scanSequence(data, pos, size, wellFormed);
    if (wellFormed) {
      pos += length;
      continue;
    }
    // Copy the valid run before the fault, then one U+FFFD for the maximal subpart.
    if (out.empty()) out.reserve(size + 16);
    out.append(bytes.data() + validStart, pos - validStart);
    out.append(kReplacementUtf8);
    pos += length == 0 ? 1 : length;
    validStart = pos;
  }
  if (validStart == 0) return std::string(bytes);  // well-formed throughout: one copy
  out.append(bytes.data() + validStart, size - validStart);
  return out;
}

void appendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (c >> 18)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

}  // namespace runtime
