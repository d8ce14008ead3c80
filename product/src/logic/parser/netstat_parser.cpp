#include "product/src/logic/parser/netstat_parser.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>

#include "product/src/logic/parser/text_scanning.h"
#include "runtime/text/case_mapping.h"
#include "runtime/text/white_space.h"

namespace velkin {
namespace {

using parser_detail::kByteOrderMark;
using parser_detail::parseDecimal;

enum class Protocol { other, tcp, udp };

// What a byte can be for the scanner. White space outside ASCII always starts with one of the
// lead bytes C2, E1, E2 or E3, and the byte-order mark U+FEFF with EF; lead bytes never continue
// another sequence, so every other byte (continuation bytes included) is plainly part of a field.
enum ByteClass : unsigned char { kPlain, kSpace, kBreak, kMaybeSpace, kMaybeMark };

constexpr std::array<unsigned char, 256> makeByteClasses() {
  std::array<unsigned char, 256> classes{};
  for (unsigned char c : {'\t', '\v', '\f', ' '}) classes[c] = kSpace;
  classes['\r'] = kBreak;
  classes['\n'] = kBreak;
  for (unsigned char c : {0xC2, 0xE1, 0xE2, 0xE3}) classes[c] = kMaybeSpace;
  classes[0xEF] = kMaybeMark;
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
// which is what this collects. Trimming also removes byte-order marks (U+FEFF) at either end of
// a line; one inside a line is part of its field.
class FieldScanner {
 public:
  static constexpr std::size_t kMaxFields = 5;  // the first five fields are kept

  explicit FieldScanner(std::string_view text) : text_(text) {}

  // Reads the next line; false at the end of the text. fieldCount() counts every field of the
  // line, field(i) holds the first kMaxFields, lastField() the last one.
  bool nextLine() {
    const std::size_t size = text_.size();
    if (pos_ >= size) return false;
    count_ = 0;
    lastStart_ = lastEnd_ = previousEnd_ = pos_;
    while (true) {
      skipWhiteSpace();
      if (pos_ >= size || kByteClasses[byteAt(pos_)] == kBreak) break;
      const std::size_t start = pos_;
      skipField();
      if (count_ < kMaxFields) fields_[count_] = text_.substr(start, pos_ - start);
      previousEnd_ = lastEnd_;
      lastStart_ = start;
      lastEnd_ = pos_;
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
  std::string_view lastField() const { return text_.substr(lastStart_, lastEnd_ - lastStart_); }
  // The text from the start of field(i) to the end of the field before the last one, as printed
  // (with the white space between its fields). Needs i + 2 <= fieldCount() and i < kMaxFields.
  std::string_view fieldsBeforeLastFrom(std::size_t i) const {
    const std::size_t start = static_cast<std::size_t>(fields_[i].data() - text_.data());
    return text_.substr(start, previousEnd_ - start);
  }

 private:
  unsigned char byteAt(std::size_t pos) const { return static_cast<unsigned char>(text_[pos]); }

  bool isMarkAt(std::size_t pos) const { return text_.substr(pos, 3) == kByteOrderMark; }

  // True when only white space and byte-order marks follow `pos` up to the end of its line, so
  // that a mark at `pos` is trimmed away with the end of the line. A run that turned out to be
  // followed by something else is remembered, so each byte is looked at once.
  bool onlyTrimmedFrom(std::size_t pos) {
    if (pos < notTrimmedBefore_) return false;
    const std::size_t size = text_.size();
    std::size_t at = pos;
    while (at < size) {
      const unsigned char kind = kByteClasses[byteAt(at)];
      std::size_t length = 0;
      if (kind == kSpace) {
        length = 1;
      } else if (kind == kMaybeSpace) {
        length = runtime::whiteSpaceLengthAt(text_, at);
      } else if (kind == kMaybeMark && isMarkAt(at)) {
        length = kByteOrderMark.size();
      } else if (kind == kBreak) {
        return true;
      }
      if (length == 0) {
        notTrimmedBefore_ = at;
        return false;
      }
      at += length;
    }
    return true;
  }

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
      } else if (kind == kMaybeMark && isMarkAt(pos_) && (count_ == 0 || onlyTrimmedFrom(pos_))) {
        pos_ += kByteOrderMark.size();  // at the start or the end of the line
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
      } else if (kind == kMaybeMark) {
        if (isMarkAt(pos_) && onlyTrimmedFrom(pos_)) return;  // the end of the line
        ++pos_;
      } else {
        return;
      }
    }
  }

  std::string_view text_;
  std::size_t pos_ = 0;
  std::size_t notTrimmedBefore_ = 0;
  std::size_t count_ = 0;
  std::string_view fields_[kMaxFields];
  std::size_t lastStart_ = 0, lastEnd_ = 0, previousEnd_ = 0;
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
    std::int64_t pid = 0;
    std::optional<std::string_view> state;
    if (protocol == Protocol::tcp && count >= 5) {
      if (parseDecimal(scanner.field(4), pid)) {
        state = scanner.field(3);
      } else if (count >= 6 && parseDecimal(scanner.lastField(), pid)) {
        // A state of several words ("À L'ÉCOUTE"): everything between the foreign address and
        // the process identifier, which is the last column.
        state = scanner.fieldsBeforeLastFrom(3);
      } else {
        continue;
      }
    } else if (protocol == Protocol::udp) {
      if (!parseDecimal(scanner.field(3), pid)) continue;
    } else {
      continue;  // a TCP line with four fields, or no protocol word at all
    }

    const std::string_view localAddress = scanner.field(1);
    const std::size_t colon = localAddress.rfind(':');
    if (colon == std::string_view::npos) continue;
    std::int64_t port = 0;
    if (!parseDecimal(localAddress.substr(colon + 1), port)) continue;

    const bool tcp = protocol == Protocol::tcp;
    rows.emplace_back(std::string(tcp ? "TCP" : "UDP", 3), std::string(localAddress), port, pid,
                      state ? std::optional<std::string>(*state) : std::nullopt, nullptr,
                      std::string(scanner.field(2)));
  }
  return rows;
}

}  // namespace velkin
