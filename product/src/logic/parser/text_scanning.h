#pragma once

// Scanning helpers shared by the command-output parsers (internal to the parser library).

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "runtime/text/white_space.h"

namespace velkin::parser_detail {

// The byte-order mark U+FEFF in UTF-8. Recorded outputs may start with one, and a line may too.
inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// `line` without the white space and byte-order marks at either end. A view into `line`.
inline std::string_view trimLine(std::string_view line) {
  while (true) {
    line = runtime::trim(line);
    if (line.starts_with(kByteOrderMark)) {
      line.remove_prefix(kByteOrderMark.size());
    } else if (line.ends_with(kByteOrderMark)) {
      line.remove_suffix(kByteOrderMark.size());
    } else {
      return line;
    }
  }
}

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
