// Fuzzes the readings of netsh's port ranges against slow readings of their formats, and its
// HTTP.sys request queues against what any reading of the text must hold.

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "fuzz/reference_parsing.h"
#include "product/src/logic/port_check/windows/netsh_output.h"
#include "runtime/text/utf8.h"

namespace {

using velkin::ExcludedRange;
using velkin::PortRange;

// A run of ASCII digits; its value, held at `ceiling` when larger.
std::optional<std::uint64_t> digits(std::string_view text, std::uint64_t ceiling) {
  if (text.empty()) return std::nullopt;
  std::uint64_t value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = std::min<std::uint64_t>(ceiling, value * 10 + std::uint64_t(c - '0'));
  }
  return value;
}

std::vector<ExcludedRange> referenceRanges(std::string_view text) {
  std::vector<ExcludedRange> ranges;
  for (const std::string_view line : velkin::fuzz::trimmedLines(text)) {
    const auto f = velkin::fuzz::fields(line);
    if (f.size() != 2 && f.size() != 3) continue;
    if (f.size() == 3 && f[2] != "*") continue;
    if (f[0].size() > 5 || f[1].size() > 5) continue;
    const auto first = digits(f[0], 99999);
    const auto last = digits(f[1], 99999);
    if (!first || !last || *first > 65535 || *last > 65535 || *first > *last) continue;
    ranges.push_back({{std::uint16_t(*first), std::uint16_t(*last)}, f.size() == 3});
  }
  return ranges;
}

std::optional<PortRange> referenceDynamic(std::string_view text) {
  std::vector<std::uint64_t> numbers;
  for (const std::string_view line : velkin::fuzz::trimmedLines(text)) {
    if (numbers.size() == 2) break;
    std::optional<std::size_t> after;
    for (std::size_t pos = 0; pos < line.size();) {
      const runtime::CodePointStep step = runtime::decodeCodePoint(line, pos);
      pos += step.length;
      if (step.codePoint == U':' || step.codePoint == U'\uFF1A') after = pos;
    }
    if (!after) continue;
    if (const auto value = digits(velkin::fuzz::trimmed(line.substr(*after)), 65536)) {
      numbers.push_back(*value);
    }
  }
  if (numbers.size() < 2 || numbers[0] == 0 || numbers[1] == 0) return std::nullopt;
  if (numbers[0] + numbers[1] - 1 > 65535) return std::nullopt;
  return PortRange{std::uint16_t(numbers[0]), std::uint16_t(numbers[0] + numbers[1] - 1)};
}

bool startsCaseless(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  const std::vector<ExcludedRange> ranges = velkin::windows_ports::parseExcludedPortRanges(text);
  FUZZ_CHECK(ranges == referenceRanges(text));

  const std::optional<PortRange> dynamic = velkin::windows_ports::parseDynamicPortRange(text);
  FUZZ_CHECK(dynamic == referenceDynamic(text));
  if (dynamic) FUZZ_CHECK(dynamic->first >= 1 && dynamic->first <= dynamic->last);

  for (const velkin::RequestQueue& queue : velkin::windows_ports::parseRequestQueues(text)) {
    FUZZ_CHECK(!queue.name.empty());
    FUZZ_CHECK(text.find(queue.name) != std::string_view::npos);
    for (const std::string& url : queue.urls) {
      FUZZ_CHECK(startsCaseless(url, "http://") || startsCaseless(url, "https://"));
      FUZZ_CHECK(velkin::fuzz::fields(url).size() == 1 && velkin::fuzz::fields(url)[0] == url);
      FUZZ_CHECK(text.find(url) != std::string_view::npos);
      if (const auto port = velkin::urlPort(url)) FUZZ_CHECK(*port >= 1);
    }
    for (const velkin::QueueProcess& process : queue.processes) {
      FUZZ_CHECK(process.pid >= 0);
      FUZZ_CHECK(!process.image.empty());
      FUZZ_CHECK(text.find(process.image) != std::string_view::npos);
    }
  }
  return 0;
}
