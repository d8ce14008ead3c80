#include "product/src/logic/parser/netstat_parser.h"

#include <algorithm>
#include <cstring>

#include "product/src/logic/parser/text_scanning.h"
#include "runtime/text/case_mapping.h"

namespace velkin {
namespace {

using parser_detail::LineScanner;
using parser_detail::parseDecimal;
using parser_detail::splitFields;

enum class Protocol { other, tcp, udp };

bool isAscii(std::string_view text) {
  return std::none_of(text.begin(), text.end(),
                      [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

// The protocol word upper-cased, recognised without allocating for the usual ASCII words.
Protocol protocolOf(std::string_view word) {
  std::string upperCased;
  if (!isAscii(word)) {
    // Some non-ASCII letters upper-case to ASCII ones (ı to I), so the full mapping decides.
    upperCased = runtime::toUpper(word);
    word = upperCased;
  }
  if (word.size() != 3) return Protocol::other;
  const auto upper = [](char c) { return (c >= 'a' && c <= 'z') ? c - ('a' - 'A') : c; };
  const int a = upper(word[0]), b = upper(word[1]), c = upper(word[2]);
  if (a == 'T' && b == 'C' && c == 'P') return Protocol::tcp;
  if (a == 'U' && b == 'D' && c == 'P') return Protocol::udp;
  return Protocol::other;
}

// A guess at the number of lines, so the row list is allocated once for real output.
std::size_t estimateLines(std::string_view text) {
  std::size_t lines = 0;
  for (const char *p = text.data(), *end = p + text.size();
       (p = static_cast<const char*>(std::memchr(p, '\n', end - p))) != nullptr; ++p) {
    ++lines;
  }
  return lines + 1;
}

}  // namespace

std::vector<PortRow> parseNetstat(std::string_view text) {
  std::vector<PortRow> rows;
  rows.reserve(estimateLines(text));

  LineScanner lines(text);
  std::string_view line;
  std::string_view fields[5];
  while (lines.next(line)) {
    const std::size_t count = splitFields(line, fields, 5);
    if (count < 4) continue;

    const Protocol protocol = protocolOf(fields[0]);
    std::string_view pidField;
    bool hasState = false;
    if (protocol == Protocol::tcp && count >= 5) {
      hasState = true;
      pidField = fields[4];
    } else if (protocol == Protocol::udp) {
      pidField = fields[3];
    } else {
      continue;  // a TCP line with four fields, or no protocol word at all
    }

    std::int64_t pid = 0;
    if (!parseDecimal(pidField, pid)) continue;

    const std::string_view localAddress = fields[1];
    const std::size_t colon = localAddress.rfind(':');
    if (colon == std::string_view::npos) continue;
    std::int64_t port = 0;
    if (!parseDecimal(localAddress.substr(colon + 1), port)) continue;

    rows.emplace_back(protocol == Protocol::tcp ? "TCP" : "UDP", std::string(localAddress), port,
                      pid, hasState ? std::optional<std::string>(fields[3]) : std::nullopt,
                      nullptr);
  }
  return rows;
}

}  // namespace velkin
