#include "runtime/text/white_space.h"

#include <gtest/gtest.h>

#include <string>

#include "runtime/text/utf8.h"

namespace runtime {
namespace {

TEST(WhiteSpaceTest, FollowsTheWhiteSpaceProperty) {
  for (char32_t c : {0x09, 0x0A, 0x0B, 0x0C, 0x0D, 0x20, 0x85, 0xA0, 0x1680, 0x2000, 0x2005, 0x200A,
                     0x2028, 0x2029, 0x202F, 0x205F, 0x3000}) {
    EXPECT_TRUE(isWhiteSpace(c)) << std::hex << static_cast<unsigned>(c);
  }
  // Separators and format characters that are not White_Space.
  for (char32_t c : {0x00, 0x08, 0x0E, 0x1C, 0x1F, 0x21, 0x84, 0x180E, 0x200B, 0x2060, 0xFEFF}) {
    EXPECT_FALSE(isWhiteSpace(c)) << std::hex << static_cast<unsigned>(c);
  }
}

TEST(WhiteSpaceTest, ByteScanningAgreesWithTheProperty) {
  std::string text;
  for (char32_t c = 0; c <= 0x10FFFF; ++c) {
    if (c >= 0xD800 && c <= 0xDFFF) continue;
    text = "x";
    appendUtf8(text, c);
    const std::size_t length = text.size() - 1;
    ASSERT_EQ(whiteSpaceLengthAt(text, 1), isWhiteSpace(c) ? length : 0)
        << std::hex << static_cast<unsigned>(c);
    ASSERT_EQ(trim(text).size(), isWhiteSpace(c) ? 1 : text.size())
        << std::hex << static_cast<unsigned>(c);
  }
}

TEST(TrimTest, RemovesLeadingAndTrailingWhiteSpaceOnly) {
  const struct {
    std::string text;
    std::string expected;
  } cases[] = {
      {"", ""},
      {" \t\r\n", ""},
      {"  TCP    0.0.0.0:135  ", "TCP    0.0.0.0:135"},
      {"\xE3\x80\x80x y\xC2\xA0\xE2\x80\xAF", "x y"},  // ideographic, no-break, narrow spaces
      {"\xC2\x85x\xE2\x80\xA8", "x"},                  // next line, line separator
      {"\xE2\x80\x8Bx", "\xE2\x80\x8Bx"},              // zero-width space is not white space
      {"x\x85", "x\x85"},                              // a lone continuation byte is not NEL
      {"x\xC2", "x\xC2"},                              // a truncated lead byte stays
      {" \xE2\x80 x", "\xE2\x80 x"},                   // nor is a truncated U+2000
      {"\xE2\xE2\x80\x80", "\xE2"},                    // U+2000 after a stray lead byte
  };
  for (const auto& c : cases) EXPECT_EQ(trim(c.text), c.expected) << c.text;
}

}  // namespace
}  // namespace runtime
