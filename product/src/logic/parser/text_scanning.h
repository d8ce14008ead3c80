#pragma once

// Scanning helpers shared by the command-output parsers (internal to the parser library).

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "runtime/text/white_space.h"

namespace velkin::parser_detail {

// Splits text into lines at CR LF, LF or a lone CR, CR LF counting as one break. Empty lines at
// the very end are not reported; the parsers skip empty lines anyway.
class LineScanner {
 public:
  explicit LineScanner(std::string_view text) : text_(text) {}

  // Stores the next line, without its break, in `line`; false when the text is used up.
  bool next(std::string_view& line) {
    const std::size_t size = text_.size();
    if (pos_ >= size) return false;
    const char* data = text_.data();
    std::size_t end = pos_;
    while (end < size && data[end] != '\n' && data[end] != '\r') ++end;
    line = text_.substr(pos_, end - pos_);
    pos_ = end + 1;
    if (end + 1 < size && data[end] == '\r' && data[end + 1] == '\n') ++pos_;
    return true;
  }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

// Length of the white-space character at `line[pos]` (0 when there is none), ASCII first.
inline std::size_t whiteSpaceAt(std::string_view line, std::size_t pos) {
  const auto c = static_cast<unsigned char>(line[pos]);
  if (c < 0x80) return (c == ' ' || (c >= 0x09 && c <= 0x0D)) ? 1 : 0;
  return runtime::whiteSpaceLengthAt(line, pos);
}

// Stores up to `maxFields` fields of `line` (its runs of non-white-space characters, which is
// what trimming the line and splitting it at runs of white space yields) and returns how many it
// stored. Stops looking once `maxFields` are found.
inline std::size_t splitFields(std::string_view line, std::string_view* fields,
                               std::size_t maxFields) {
  std::size_t count = 0;
  std::size_t pos = 0;
  const std::size_t size = line.size();
  while (count < maxFields) {
    while (pos < size) {
      const std::size_t space = whiteSpaceAt(line, pos);
      if (space == 0) break;
      pos += space;
    }
    if (pos == size) break;
    const std::size_t start = pos;
    // Inside a field, stepping one byte at a time is safe: white space starts with an ASCII byte
    // or a lead byte, and lead bytes never continue another sequence.
    while (pos < size && whiteSpaceAt(line, pos) == 0) ++pos;
    fields[count++] = line.substr(start, pos - start);
  }
  return count;
}

// Reads `text` as a decimal integer of digits 0-9, with one optional leading sign. False when
// it is empty, holds anything else or does not fit a 64-bit signed integer.
// The sign is accepted because the PID and port columns are read as integers of any value
// ("-1" is an integer, and the port keeps whatever range it has); netstat itself never prints
// one, so real output reads the same either way. Only ASCII digits count, never other scripts'.
inline bool parseDecimal(std::string_view text, std::int64_t& value) {
  std::size_t pos = 0;
  bool negative = false;
  if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
    negative = text[0] == '-';
    pos = 1;
  }
  if (pos == text.size()) return false;
  // Accumulate as a negative number, whose range reaches INT64_MIN.
  constexpr std::int64_t kMin = INT64_MIN;
  std::int64_t result = 0;
  for (; pos < text.size(); ++pos) {
    const char c = text[pos];
    if (c < '0' || c > '9') return false;
    const int digit = c - '0';
    if (result < (kMin + digit) / 10) return false;
    result = result * 10 - digit;
  }
  if (!negative) {
    if (result == kMin) return false;
    result = -result;
  }
  value = result;
  return true;
}

}  // namespace velkin::parser_detail
