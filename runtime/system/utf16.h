#pragma once

// Conversions between the program's UTF-8 text and UTF-16, the text of the Windows API.
//
// One rule for input that is not well-formed, in both directions:
//  - toUtf16, toWide and toUtf8 never fail: each maximal subpart of an ill-formed UTF-8 sequence
//    (exactly as decodeUtf8 substitutes, see runtime/text/utf8.h) and each unpaired surrogate
//    becomes one U+FFFD. For text shown or handed on where a stand-in character is harmless.
//  - toUtf16Checked, toWideChecked and toUtf8Checked give nothing at all for such input. For text
//    whose exact value matters (a registry key, an address to open).
// Well-formed input converts exactly, both ways. The length of the text is given, never searched
// for: an embedded NUL is a character like any other, and empty text converts to empty text.
//
// On Windows, where wchar_t is one UTF-16 code unit, the wide forms take and give std::wstring
// for the system's W functions; the conversion itself needs no system call.

#include <optional>
#include <string>
#include <string_view>

namespace runtime {

std::u16string toUtf16(std::string_view utf8);
std::optional<std::u16string> toUtf16Checked(std::string_view utf8);

std::string toUtf8(std::u16string_view utf16);
std::optional<std::string> toUtf8Checked(std::u16string_view utf16);

#ifdef _WIN32
static_assert(sizeof(wchar_t) == sizeof(char16_t), "wchar_t holds one UTF-16 code unit");

std::wstring toWide(std::string_view utf8);
std::optional<std::wstring> toWideChecked(std::string_view utf8);

std::string toUtf8(std::wstring_view utf16);
std::optional<std::string> toUtf8Checked(std::wstring_view utf16);
#endif

}  // namespace runtime
