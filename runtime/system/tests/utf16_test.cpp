#include "runtime/system/utf16.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#ifdef _WIN32
#include <windows.h>
#endif

namespace runtime {
namespace {

const std::string kR8 = "\xEF\xBF\xBD";  // U+FFFD in UTF-8
const std::u16string kR16 = u"\uFFFD";

// Text that is well-formed in both forms: each side converts exactly into the other.
struct WellFormedCase {
  const char* name;
  std::string utf8;
  std::u16string utf16;
};

const WellFormedCase kWellFormed[] = {
    {"Empty", "", u""},
    {"Ascii", "netstat -ano\r\n", u"netstat -ano\r\n"},
    {"EmbeddedNul", std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
    {"OnlyNul", std::string(1, '\0'), std::u16string(1, u'\0')},
    {"TwoByte",
     "Gr\xC3\xBC\xC3\x9F"
     "e",
     u"Gr\u00FC\u00DFe"},
    {"ThreeByte", "\xE6\x97\xA5\xE6\x9C\xAC \xE2\x82\xAC", u"\u65E5\u672C \u20AC"},
    {"LengthBoundaries", "\x7F\xC2\x80\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBF",
     u"\u007F\u0080\u07FF\u0800\uFFFF"},
    {"AroundTheSurrogates", "\xED\x9F\xBF\xEE\x80\x80", u"\uD7FF\uE000"},
    {"ReplacementCharacterItself", kR8 + "x", kR16 + u"x"},
    {"SurrogatePair", "\xF0\x9F\x98\x80", u"\U0001F600"},
    {"LowestAndHighestPair", "\xF0\x90\x80\x80\xF4\x8F\xBF\xBF", u"\U00010000\U0010FFFF"},
    {"Mixed", "a\xC3\xA9\xE2\x82\xAC\xF0\x9D\x84\x9E", u"a\u00E9\u20AC\U0001D11E"},
};

// UTF-8 that is not well-formed: each maximal subpart becomes one U+FFFD.
struct IllFormedUtf8Case {
  const char* name;
  std::string utf8;
  std::u16string lossy;
};

const IllFormedUtf8Case kIllFormedUtf8[] = {
    {"StrayContinuation", "a\x80z", u"a" + kR16 + u"z"},
    {"TruncatedAtEnd", "a\xF0\x9F\x98", u"a" + kR16},
    {"TruncatedBeforeAscii", "\xE2\x82z", kR16 + u"z"},
    {"TruncatedBeforeNul", std::string("\xC3\0", 2), kR16 + std::u16string(1, u'\0')},
    {"OverlongTwoByte", "\xC0\xAF", kR16 + kR16},
    {"OverlongThreeByte", "\xE0\x80\xAF", kR16 + kR16 + kR16},
    {"EncodedSurrogate", "\xED\xA0\x80", kR16 + kR16 + kR16},
    {"AboveMaximum", "\xF4\x90\x80\x80", kR16 + kR16 + kR16 + kR16},
    {"NeverLeadBytes", "\xF5\xFE\xFF", kR16 + kR16 + kR16},
    {"FaultBetweenPairs", "\xF0\x9F\x98\x80\xFF\xF0\x9F\x98\x80",
     u"\U0001F600" + kR16 + u"\U0001F600"},
};

// UTF-16 that is not well-formed: each unpaired surrogate becomes one U+FFFD.
struct IllFormedUtf16Case {
  const char* name;
  std::u16string utf16;
  std::string lossy;
};

const IllFormedUtf16Case kIllFormedUtf16[] = {
    {"HighAtEnd", u"a\xD800", "a" + kR8},
    {"HighBeforeOther", u"\xD800z", kR8 + "z"},
    {"HighBeforeNul", std::u16string(u"\xD800\0", 2), kR8 + std::string(1, '\0')},
    {"LoneLow", u"\xDC00", kR8},
    {"Reversed", u"\xDC00\xD800", kR8 + kR8},
    {"HighThenPair", u"\xD800\xD83D\xDE00", kR8 + "\xF0\x9F\x98\x80"},
    {"PairThenLow", u"\xD83D\xDE00\xDE00", "\xF0\x9F\x98\x80" + kR8},
};

#ifdef _WIN32
std::wstring wide(const std::u16string& text) {
  return std::wstring(text.begin(), text.end());
}

// The system's own converter, for the cases where the program's conversions must agree with it:
// the strict flags give nothing for ill-formed input.
std::optional<std::wstring> systemToWide(const std::string& utf8, DWORD flags) {
  if (utf8.empty()) return std::wstring();
  const int size =
      MultiByteToWideChar(CP_UTF8, flags, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  if (size <= 0) return std::nullopt;
  std::wstring result(static_cast<std::size_t>(size), L'\0');
  MultiByteToWideChar(CP_UTF8, flags, utf8.data(), static_cast<int>(utf8.size()), result.data(),
                      size);
  return result;
}

std::optional<std::string> systemToUtf8(const std::wstring& text, DWORD flags) {
  if (text.empty()) return std::string();
  const int size = WideCharToMultiByte(CP_UTF8, flags, text.data(), static_cast<int>(text.size()),
                                       nullptr, 0, nullptr, nullptr);
  if (size <= 0) return std::nullopt;
  std::string result(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, flags, text.data(), static_cast<int>(text.size()), result.data(),
                      size, nullptr, nullptr);
  return result;
}
#endif

TEST(Utf16Test, WellFormedTextConvertsExactlyBothWays) {
  for (const WellFormedCase& c : kWellFormed) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(toUtf16(c.utf8), c.utf16);
    EXPECT_EQ(toUtf16Checked(c.utf8), c.utf16);
    EXPECT_EQ(toUtf8(c.utf16), c.utf8);
    EXPECT_EQ(toUtf8Checked(c.utf16), c.utf8);
#ifdef _WIN32
    EXPECT_EQ(toWide(c.utf8), wide(c.utf16));
    EXPECT_EQ(toWideChecked(c.utf8), wide(c.utf16));
    EXPECT_EQ(toUtf8(wide(c.utf16)), c.utf8);
    EXPECT_EQ(toUtf8Checked(wide(c.utf16)), c.utf8);
    EXPECT_EQ(systemToWide(c.utf8, MB_ERR_INVALID_CHARS), wide(c.utf16));
    EXPECT_EQ(systemToUtf8(wide(c.utf16), WC_ERR_INVALID_CHARS), c.utf8);
#endif
  }
}

TEST(Utf16Test, IllFormedUtf8IsReplacedOrRefused) {
  for (const IllFormedUtf8Case& c : kIllFormedUtf8) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(toUtf16(c.utf8), c.lossy);
    EXPECT_EQ(toUtf16Checked(c.utf8), std::nullopt);
#ifdef _WIN32
    EXPECT_EQ(toWide(c.utf8), wide(c.lossy));
    EXPECT_EQ(toWideChecked(c.utf8), std::nullopt);
    EXPECT_EQ(systemToWide(c.utf8, MB_ERR_INVALID_CHARS), std::nullopt);
#endif
  }
}

TEST(Utf16Test, UnpairedSurrogatesAreReplacedOrRefused) {
  for (const IllFormedUtf16Case& c : kIllFormedUtf16) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(toUtf8(c.utf16), c.lossy);
    EXPECT_EQ(toUtf8Checked(c.utf16), std::nullopt);
#ifdef _WIN32
    EXPECT_EQ(toUtf8(wide(c.utf16)), c.lossy);
    EXPECT_EQ(toUtf8Checked(wide(c.utf16)), std::nullopt);
    EXPECT_EQ(systemToUtf8(wide(c.utf16), 0), c.lossy);
    EXPECT_EQ(systemToUtf8(wide(c.utf16), WC_ERR_INVALID_CHARS), std::nullopt);
#endif
  }
  // A view that ends between the two halves of a pair: its high surrogate is unpaired.
  const std::u16string pair = u"\U0001F600";
  EXPECT_EQ(toUtf8(std::u16string_view(pair.data(), 1)), kR8);
  EXPECT_EQ(toUtf8Checked(std::u16string_view(pair.data(), 1)), std::nullopt);
}

}  // namespace
}  // namespace runtime
