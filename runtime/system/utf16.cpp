#include "runtime/system/utf16.h"

#include "runtime/text/utf8.h"

namespace runtime {
namespace {

bool isHighSurrogate(char32_t unit) {
  return unit >= 0xD800 && unit <= 0xDBFF;
}

bool isLowSurrogate(char32_t unit) {
  return unit >= 0xDC00 && unit <= 0xDFFF;
}

// UTF-8 to UTF-16 code units of type Unit; malformed sequences become U+FFFD.
template <typename Unit>
std::basic_string<Unit> unitsFromUtf8(std::string_view utf8) {
  std::basic_string<Unit> units;
  units.reserve(utf8.size());  // never more units than bytes
  for (std::size_t pos = 0; pos < utf8.size();) {
    const CodePointStep step = decodeCodePoint(utf8, pos);
    pos += step.length;
    if (step.codePoint < 0x10000) {
      units.push_back(static_cast<Unit>(step.codePoint));
    } else {
      const char32_t offset = step.codePoint - 0x10000;
      units.push_back(static_cast<Unit>(0xD800 + (offset >> 10)));
      units.push_back(static_cast<Unit>(0xDC00 + (offset & 0x3FF)));
    }
  }
  return units;
}

template <typename Unit>
std::optional<std::basic_string<Unit>> unitsFromUtf8Checked(std::string_view utf8) {
  if (!isValidUtf8(utf8)) return std::nullopt;
  return unitsFromUtf8<Unit>(utf8);
}

// UTF-16 code units to UTF-8. An unpaired surrogate becomes U+FFFD, or, when `checked`, ends the
// conversion with nothing.
template <typename Unit>
std::optional<std::string> utf8FromUnits(std::basic_string_view<Unit> units, bool checked) {
  std::string utf8;
  utf8.reserve(units.size());
  for (std::size_t i = 0; i < units.size(); ++i) {
    const char32_t unit = static_cast<char16_t>(units[i]);
    if (!isHighSurrogate(unit) && !isLowSurrogate(unit)) {
      appendUtf8(utf8, unit);
    } else if (isHighSurrogate(unit) && i + 1 < units.size() &&
               isLowSurrogate(static_cast<char16_t>(units[i + 1]))) {
      const char32_t low = static_cast<char16_t>(units[++i]);
      appendUtf8(utf8, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
    } else if (checked) {
      return std::nullopt;
    } else {
      appendUtf8(utf8, kReplacementCharacter);
    }
  }
  return utf8;
}

}  // namespace

std::u16string toUtf16(std::string_view utf8) {
  return unitsFromUtf8<char16_t>(utf8);
}

std::optional<std::u16string> toUtf16Checked(std::string_view utf8) {
  return unitsFromUtf8Checked<char16_t>(utf8);
}

std::string toUtf8(std::u16string_view utf16) {
  return *utf8FromUnits(utf16, false);
}

std::optional<std::string> toUtf8Checked(std::u16string_view utf16) {
  return utf8FromUnits(utf16, true);
}

#ifdef _WIN32

std::wstring toWide(std::string_view utf8) {
  return unitsFromUtf8<wchar_t>(utf8);
}

std::optional<std::wstring> toWideChecked(std::string_view utf8) {
  return unitsFromUtf8Checked<wchar_t>(utf8);
}

std::string toUtf8(std::wstring_view utf16) {
  return *utf8FromUnits(utf16, false);
}

std::optional<std::string> toUtf8Checked(std::wstring_view utf16) {
  return utf8FromUnits(utf16, true);
}

#endif

}  // namespace runtime
