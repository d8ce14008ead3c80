#pragma once

// Slow, obviously correct readings of the command-output formats, for the fuzz targets to
// compare the parsers against. They work code point by code point with the general text helpers
// (and std::regex for the task list), where the parsers scan bytes by hand.

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/text/utf8.h"
#include "runtime/text/white_space.h"

namespace velkin::fuzz {

// `line` without the white-space code points and byte-order marks (U+FEFF) at either end.
inline std::string_view trimmed(std::string_view line) {
  std::vector<std::pair<std::size_t, std::size_t>> kept;  // offset and length of each code point
  for (std::size_t pos = 0; pos < line.size();) {
    const runtime::CodePointStep step = runtime::decodeCodePoint(line, pos);
    kept.emplace_back(pos, step.length);
    pos += step.length;
  }
  const auto trimmable = [&](std::pair<std::size_t, std::size_t> at) {
    const char32_t c = runtime::decodeCodePoint(line, at.first).codePoint;
    return runtime::isWhiteSpace(c) || c == 0xFEFF;
  };
  std::size_t first = 0;
  std::size_t last = kept.size();
  while (first < last && trimmable(kept[first])) ++first;
  while (last > first && trimmable(kept[last - 1])) --last;
  if (first == last) return {};
  return line.substr(kept[first].first,
                     kept[last - 1].first + kept[last - 1].second - kept[first].first);
}

// The lines of `text`, split at CR LF, LF or CR, each trimmed.
inline std::vector<std::string_view> trimmedLines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || text[i] == '\r' || text[i] == '\n') {
      lines.push_back(trimmed(text.substr(start, i - start)));
      if (i + 1 < text.size() && text[i] == '\r' && text[i + 1] == '\n') ++i;
      start = i + 1;
    }
  }
  return lines;
}

// `line` split at runs of white-space code points.
inline std::vector<std::string_view> fields(std::string_view line) {
  std::vector<std::string_view> result;
  std::size_t start = std::string_view::npos;
  for (std::size_t pos = 0; pos <= line.size();) {
    const bool end = pos == line.size();
    const runtime::CodePointStep step =
        end ? runtime::CodePointStep{U' ', 1} : runtime::decodeCodePoint(line, pos);
    if (runtime::isWhiteSpace(step.codePoint)) {
      if (start != std::string_view::npos) result.push_back(line.substr(start, pos - start));
      start = std::string_view::npos;
    } else if (start == std::string_view::npos) {
      start = pos;
    }
    pos += step.length;
  }
  return result;
}

// An optional sign and one or more digits 0-9 that fit a 64-bit signed integer.
inline std::optional<std::int64_t> integer(std::string_view text) {
  if (!text.empty() && text[0] == '+') {
    text.remove_prefix(1);
    if (!text.empty() && text[0] == '-') return std::nullopt;  // one sign at most
  }
  if (text.empty() || text[0] == '+') return std::nullopt;
  std::int64_t value = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace velkin::fuzz
