#include "runtime/text/visible_text.h"

#include "runtime/text/utf8.h"

namespace runtime {
namespace {

constexpr char kHexDigits[] = "0123456789abcdef";

bool isPlainAscii(std::string_view text) {
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte >= 0x7F) return false;
  }
  return true;
}

void appendEscape(std::string& out, char32_t c) {
  switch (c) {
    case U'\t':
      out += "\\t";
      return;
    case U'\n':
      out += "\\n";
      return;
    case U'\r':
      out += "\\r";
      return;
    default:
      break;
  }
  if (c < 0x80) {
    out += "\\x";
    out += kHexDigits[(c >> 4) & 0xF];
    out += kHexDigits[c & 0xF];
    return;
  }
  out += "\\u";
  for (int shift = 12; shift >= 0; shift -= 4) out += kHexDigits[(c >> shift) & 0xF];
}

}  // namespace

std::string visibleText(std::string_view text) {
  if (isPlainAscii(text)) return std::string(text);
  std::string out;
  out.reserve(text.size() + 8);
  for (std::size_t pos = 0; pos < text.size();) {
    const CodePointStep step = decodeCodePoint(text, pos);
    if (isLayoutControl(step.codePoint)) {
      appendEscape(out, step.codePoint);
    } else if (step.codePoint == kReplacementCharacter) {
      appendUtf8(out, kReplacementCharacter);  // a malformed sequence, or U+FFFD itself
    } else {
      out.append(text, pos, step.length);
    }
    pos += step.length;
  }
  return out;
}

std::string isolatedText(std::string_view text) {
  std::string out = "\u2068";
  out += visibleText(text);
  out += "\u2069";
  return out;
}

}  // namespace runtime
