#include "product/src/logic/port_check/windows/netsh_output.h"

#include <cctype>
#include <cstdint>
#include <string>

#include "product/src/logic/parser/text_scanning.h"
#include "runtime/text/white_space.h"

namespace velkin::windows_ports {

namespace {

using parser_detail::LineScanner;
using parser_detail::trimLine;

// The fields of a line between runs of white space.
std::vector<std::string_view> fieldsOf(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t pos = 0;
  while (pos < line.size()) {
    while (pos < line.size() && runtime::whiteSpaceLengthAt(line, pos) > 0) {
      pos += runtime::whiteSpaceLengthAt(line, pos);
    }
    const std::size_t start = pos;
    while (pos < line.size() && runtime::whiteSpaceLengthAt(line, pos) == 0) ++pos;
    if (pos > start) fields.push_back(line.substr(start, pos - start));
  }
  return fields;
}

// The text after the last colon of a "<label> : <value>" line (ASCII or fullwidth colon),
// trimmed as a line is.
std::optional<std::string_view> valueAfterColon(std::string_view line) {
  constexpr std::string_view kFullwidthColon = "\xEF\xBC\x9A";  // U+FF1A
  const std::size_t ascii = line.rfind(':');
  const std::size_t wide = line.rfind(kFullwidthColon);
  std::size_t after = std::string_view::npos;
  if (ascii != std::string_view::npos) after = ascii + 1;
  if (wide != std::string_view::npos && (after == std::string_view::npos || wide + 3 > after)) {
    after = wide + kFullwidthColon.size();
  }
  if (after == std::string_view::npos) return std::nullopt;
  return trimLine(line.substr(after));
}

bool isDigits(std::string_view text) {
  if (text.empty()) return false;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// The value of a run of digits, held at `ceiling` when it is larger.
std::uint64_t digitsValue(std::string_view digits, std::uint64_t ceiling) {
  std::uint64_t value = 0;
  for (const char c : digits) {
    value = value * 10 + std::uint64_t(c - '0');
    if (value > ceiling) return ceiling;
  }
  return value;
}

// An HTTP.sys address as netsh lists it: "HTTP://+:80/", one word.
bool isAddress(std::string_view line) {
  const auto startsWith = [line](std::string_view prefix) {
    if (line.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
      if (std::tolower(static_cast<unsigned char>(line[i])) != prefix[i]) return false;
    }
    return true;
  };
  if (!startsWith("http://") && !startsWith("https://")) return false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (runtime::whiteSpaceLengthAt(line, i) > 0) return false;
  }
  return true;
}

// "<label>: <number>, <label>: <path>": the process's identifier and image.
std::optional<QueueProcess> processLine(std::string_view line) {
  const std::size_t colon = line.find(':');
  if (colon == std::string_view::npos) return std::nullopt;
  const std::size_t comma = line.find(',', colon);
  if (comma == std::string_view::npos) return std::nullopt;
  const std::string_view number = runtime::trim(line.substr(colon + 1, comma - colon - 1));
  if (!isDigits(number) || number.size() > 18) return std::nullopt;
  const std::string_view rest = line.substr(comma + 1);
  const std::size_t second = rest.find(':');
  if (second == std::string_view::npos) return std::nullopt;
  const std::string_view image = runtime::trim(rest.substr(second + 1));
  if (image.empty()) return std::nullopt;
  return QueueProcess{std::int64_t(digitsValue(number, UINT64_MAX)), std::string(image)};
}

}  // namespace

std::vector<ExcludedRange> parseExcludedPortRanges(std::string_view text) {
  std::vector<ExcludedRange> ranges;
  LineScanner lines(text);
  for (std::string_view line; lines.next(line);) {
    const std::vector<std::string_view> fields = fieldsOf(trimLine(line));
    if (fields.size() != 2 && fields.size() != 3) continue;
    if (fields.size() == 3 && fields[2] != "*") continue;
    const auto first = portNumberFrom(fields[0]);
    const auto last = portNumberFrom(fields[1]);
    if (!first || !last || *first > *last) continue;
    ranges.push_back({{*first, *last}, fields.size() == 3});
  }
  return ranges;
}

std::optional<PortRange> parseDynamicPortRange(std::string_view text) {
  std::vector<std::uint64_t> numbers;
  LineScanner lines(text);
  for (std::string_view line; lines.next(line) && numbers.size() < 2;) {
    const auto value = valueAfterColon(trimLine(line));
    if (value && isDigits(*value)) numbers.push_back(digitsValue(*value, 65536));
  }
  if (numbers.size() < 2) return std::nullopt;
  const std::uint64_t start = numbers[0];
  const std::uint64_t count = numbers[1];
  if (start == 0 || count == 0 || start + count - 1 > 65535) return std::nullopt;
  return PortRange{std::uint16_t(start), std::uint16_t(start + count - 1)};
}

std::vector<RequestQueue> parseRequestQueues(std::string_view text) {
  std::vector<RequestQueue> queues;
  LineScanner lines(text);
  for (std::string_view line; lines.next(line);) {
    const std::string_view trimmed = trimLine(line);
    if (trimmed.empty()) continue;
    const bool indented = runtime::whiteSpaceLengthAt(line, 0) > 0;
    if (!indented) {
      // A heading of its own (the title) has nothing after its colon.
      const std::size_t colon = trimmed.find(':');
      if (colon == std::string_view::npos) continue;
      const std::string_view name = runtime::trim(trimmed.substr(colon + 1));
      if (!name.empty() && !isAddress(trimmed)) queues.push_back({std::string(name), {}, {}});
      continue;
    }
    if (queues.empty()) continue;
    RequestQueue& queue = queues.back();
    if (isAddress(trimmed)) {
      const std::string url(trimmed);
      bool known = false;
      for (const std::string& listed : queue.urls) known = known || listed == url;
      if (!known) queue.urls.push_back(url);
    } else if (const auto process = processLine(trimmed)) {
      queue.processes.push_back(*process);
    }
  }
  return queues;
}

}  // namespace velkin::windows_ports
