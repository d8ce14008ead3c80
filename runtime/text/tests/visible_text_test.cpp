#include "runtime/text/visible_text.h"

#include <gtest/gtest.h>

#include <string>

#include "runtime/text/utf8.h"

namespace runtime {
namespace {

TEST(VisibleTextTest, ShowsEveryLayoutControlAsAnEscape) {
  const struct {
    std::string text;
    std::string shown;
  } kCases[] = {
      {"nginx", "nginx"},
      {"", ""},
      {"C:\\Program Files\\a b.exe", "C:\\Program Files\\a b.exe"},
      {"évier 日本 שלום", "évier 日本 שלום"},
      // A forged line, an overwritten port, a terminal that is cleared and retitled.
      {"sshd\nTCP :22 \u2014 x (1)", "sshd\\nTCP :22 \u2014 x (1)"},
      {"a\rb\tc", "a\\rb\\tc"},
      {"\x1b[2K\x1b]0;title\x07", "\\x1b[2K\\x1b]0;title\\x07"},
      {std::string("a\0b", 3), "a\\x00b"},
      {"del\x7f", "del\\x7f"},
      {"c1\u0085\u009b", "c1\\u0085\\u009b"},
      // The extension spoof: "rlo" RLO "gpj.exe" reads as "rloexe.jpg" when the RLO acts.
      {"rlo\u202egpj.exe", "rlo\\u202egpj.exe"},
      {"\u061c\u200e\u200f\u202a\u202b\u202c\u202d\u2066\u2067\u2068\u2069",
       "\\u061c\\u200e\\u200f\\u202a\\u202b\\u202c\\u202d\\u2066\\u2067\\u2068\\u2069"},
      {"line\u2028para\u2029", "line\\u2028para\\u2029"},
      // Malformed bytes become U+FFFD, one for each maximal subpart.
      {"a\xff\xc3(b", "a\uFFFD\uFFFD(b"},
      {"\xe2\x80\xae", "\\u202e"},  // a well-formed RLO made of raw bytes is still one
      // Characters next to the controls that are not controls stay.
      {"\u200b\u00a0\uFEFF\u2060", "\u200b\u00a0\uFEFF\u2060"},
  };
  for (const auto& c : kCases) {
    const std::string shown = visibleText(c.text);
    EXPECT_EQ(shown, c.shown) << c.shown;
    EXPECT_TRUE(isValidUtf8(shown)) << c.shown;
  }
}

TEST(VisibleTextTest, LeavesNoLayoutControlInAnyText) {
  for (char32_t c = 0; c <= 0x10FFFF; ++c) {
    if (c >= 0xD800 && c <= 0xDFFF) continue;
    std::string text = "x";
    appendUtf8(text, c);
    const std::string shown = visibleText(text);
    for (std::size_t pos = 0; pos < shown.size();) {
      const CodePointStep step = decodeCodePoint(shown, pos);
      ASSERT_FALSE(isLayoutControl(step.codePoint)) << std::hex << static_cast<unsigned>(c);
      pos += step.length;
    }
    if (!isLayoutControl(c)) {
      ASSERT_EQ(shown, text) << std::hex << static_cast<unsigned>(c);
    }
  }
}

TEST(VisibleTextTest, IsolatesAValueSetIntoASentence) {
  EXPECT_EQ(isolatedText("\u05e9\u05dc\u05d5\u05dd\n"), "\u2068\u05e9\u05dc\u05d5\u05dd\\n\u2069");
  // An isolate inside the value cannot close the one around it.
  EXPECT_EQ(isolatedText("a\u2069b"), "\u2068a\\u2069b\u2069");
}

}  // namespace
}  // namespace runtime
