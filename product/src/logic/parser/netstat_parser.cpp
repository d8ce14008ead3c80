#include "product/src/logic/parser/netstat_parser.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "product/src/logic/parser/text_scanning.h"
#include "runtime/text/case_mapping.h"
#include "runtime/text/white_space.h"

namespace velkin {
namespace {

using parser_detail::parseDecimal;

enum class Protocol { other, tcp, udp };

// What a byte can be for the scanner. White space outside ASCII always starts with one of the
// lead bytes C2, E1, E2 or E3, and lead bytes never continue another sequence, so every other
// byte (continuation bytes included) is plainly part of a field.
enum ByteClass : unsigned char { kPlain, kSpace, kBreak, kMaybeSpace };

constexpr std::array<unsigned char, 256> makeByteClasses() {
  std::array<unsigned char, 256> classes{};
  for (unsigned char c : {'\t', '\v', '\f', ' '}) classes[c] = kSpace;
  classes['\r'] = kBreak;
  classes['\n'] = kBreak;
  for (unsigned char c : {0xC2, 0xE1, 0xE2, 0xE3}) classes[c] = kMaybeSpace;
  return classes;
}
constexpr std::array<unsigned char, 256> kByteClasses = makeByteClasses();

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

// Walks the text line by line and field by field in one pass. Splitting each line at runs of
// white space after trimming it yields exactly its maximal runs of non-white-space characters,
// which is what this collects.
class FieldScanner {
 public:
  static constexpr std::size_t kMaxFields = 5;  // nothing after the fifth field is read

  explicit FieldScanner(std::string_view text) : text_(text) {}

  // Reads the next line; false at the end of the text. fieldCount() counts every field of the
  // line, field(i) holds the first kMaxFields.
  bool nextLine() {
    const std::size_t size = text_.size();
    if (pos_ >= size) return false;
    count_ = 0;
    while (true) {
      skipWhiteSpace();
      if (pos_ >= size || kByteClasses[byteAt(pos_)] == kBreak) break;
      const std::size_t start = pos_;
      skipField();
      if (count_ < kMaxFields) fields_[count_] = text_.substr(start, pos_ - start);
      ++count_;
    }
    if (pos_ < size) {  // the line break: CR LF, LF or CR
      const bool crlf = byteAt(pos_) == '\r' && pos_ + 1 < size && byteAt(pos_ + 1) == '\n';
      pos_ += crlf ? 2 : 1;
    }
    return true;
  }

  std::size_t fieldCount() const { return count_; }
  std::string_view field(std::size_t i) const { return fields_[i]; }

 private:
  unsigned char byteAt(std::size_t pos) const { return static_cast<unsigned char>(text_[pos]); }

  void skipWhiteSpace() {
    const std::size_t size = text_.size();
    while (pos_ < size) {
      const unsigned char kind = kByteClasses[byteAt(pos_)];
      if (kind == kSpace) {
        ++pos_;
      } else if (kind == kMaybeSpace) {
        const std::size_t length = runtime::whiteSpaceLengthAt(text_, pos_);
        if (length == 0) return;
        pos_ += length;
      } else {
        return;
      }
    }
  }

  void skipField() {
    const std::size_t size = text_.size();
    while (pos_ < size) {
      const unsigned char kind = kByteClasses[byteAt(pos_)];
      if (kind == kPlain) {
        ++pos_;
      } else if (kind == kMaybeSpace && runtime::whiteSpaceLengthAt(text_, pos_) == 0) {
        ++pos_;
      } else {
        return;
      }
    }
  }

  std::string_view text_;
  std::size_t pos_ = 0;
  std::size_t count_ = 0;
  std::string_view fields_[kMaxFields];
};

}  // namespace

std::vector<PortRow> parseNetstat(std::string_view text) {
  std::vector<PortRow> rows;
  rows.reserve(estimateLines(text));

  FieldScanner scanner(text);
  while (scanner.nextLine()) {
    const std::size_t count = scanner.fieldCount();
    if (count < 4) continue;

    const Protocol protocol = protocolOf(scanner.field(0));
    std::string_view pidField;
    bool hasState = false;
    if (protocol == Protocol::tcp && count >= 5) {
      hasState = true;
      pidField = scanner.field(4);
    } else if (protocol == Protocol::udp) {
      pidField = scanner.field(3);
    } else {
      continue;  // a TCP line with four fields, or no protocol word at all
    }

    std::int64_t pid = 0;
    if (!parseDecimal(pidField, pid)) continue;

    const std::string_view localAddress = scanner.field(1);
    const std::size_t colon = localAddress.rfind(':');
    if (colon == std::string_view::npos) continue;
    std::int64_t port = 0;
    if (!parseDecimal(localAddress.substr(colon + 1), port)) continue;

    rows.emplace_back(
        std::string(protocol == Protocol::tcp ? "TCP" : "UDP", 3), std::string(localAddress), port,
        pid, hasState ? std::optional<std::string>(scanner.field(3)) : std::nullopt, nullptr);
  }
  return rows;
}

}  // namespace velkin
