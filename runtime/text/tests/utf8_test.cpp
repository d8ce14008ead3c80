#include "runtime/text/utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace runtime {
namespace {

const std::string kR = "\xEF\xBF\xBD";  // U+FFFD

struct DecodeCase {
  const char* name;
  std::string bytes;
  std::string expected;
};

class DecodeUtf8Test : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeUtf8Test, ReplacesEachMaximalSubpart) {
  const DecodeCase& c = GetParam();
  const std::string decoded = decodeUtf8(c.bytes);
  EXPECT_EQ(decoded, c.expected);
  EXPECT_TRUE(isValidUtf8(decoded));
  EXPECT_EQ(decodeUtf8(decoded), decoded);
  EXPECT_EQ(isValidUtf8(c.bytes), c.bytes == c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DecodeUtf8Test,
    ::testing::Values(DecodeCase{"Empty", "", ""},
                      DecodeCase{"Ascii", "netstat -ano\r\n", "netstat -ano\r\n"},
                      DecodeCase{"ValidMultiByte",
                                 "Gr\xC3\xBC\xC3\x9F"
                                 "e \xE2\x82\xAC \xF0\x9D\x84\x9E",
                                 "Gr\xC3\xBC\xC3\x9F"
                                 "e \xE2\x82\xAC \xF0\x9D\x84\x9E"},
                      DecodeCase{"HighestScalar", "\xF4\x8F\xBF\xBF", "\xF4\x8F\xBF\xBF"},
                      DecodeCase{"ReplacementCharacterKept", kR + "x", kR + "x"},
                      DecodeCase{"TruncatedThreeByteIsOne",
                                 "\xE2\x82"
                                 "A",
                                 kR + "A"},
                      DecodeCase{"TruncatedAtEnd", "a\xF0\x9F\x98", "a" + kR},
                      DecodeCase{"StrayContinuationsEach",
                                 "\x80\xBF"
                                 "x\x80",
                                 kR + kR + "x" + kR},
                      DecodeCase{"OverlongTwoByte", "\xC0\xAF", kR + kR},
                      DecodeCase{"OverlongThreeByte", "\xE0\x80\xAF", kR + kR + kR},
                      DecodeCase{"OverlongFourByte", "\xF0\x8F\xBF\xBF", kR + kR + kR + kR},
                      DecodeCase{"Surrogate", "\xED\xA0\x80", kR + kR + kR},
                      DecodeCase{"AboveMaximum", "\xF4\x90\x80\x80", kR + kR + kR + kR},
                      DecodeCase{"NeverLeadBytes", "\xF5\x80\xFE\xFF", kR + kR + kR + kR},
                      DecodeCase{"LeadFollowedByLead", "\xC3\xC3\xA9", kR + "\xC3\xA9"},
                      // The Unicode standard's own example of maximal subparts.
                      DecodeCase{"StandardExample",
                                 "a\xF1\x80\x80\xE1\x80\xC2"
                                 "b\x80"
                                 "c\x80\xBF"
                                 "d",
                                 "a" + kR + kR + kR + "b" + kR + "c" + kR + kR + "d"},
                      // Faults after and inside the eight-byte ASCII fast path.
                      DecodeCase{"FaultAfterLongAsciiRun",
                                 "0123456789abcdef\xFF"
                                 "0123456789",
                                 "0123456789abcdef" + kR + "0123456789"},
                      DecodeCase{"FaultAtWordBoundary", "01234567\x80", "01234567" + kR}),
    [](const ::testing::TestParamInfo<DecodeCase>& info) { return info.param.name; });

TEST(DecodeCodePointTest, StepsLikeTheDecoder) {
  const std::string text = "a\xC3\xA9\xE2\x82\xF0\x9D\x84\x9E\x80";
  struct Step {
    char32_t codePoint;
    std::size_t length;
  };
  const Step expected[] = {{U'a', 1},
                           {U'\u00E9', 2},
                           {kReplacementCharacter, 2},
                           {U'\U0001D11E', 4},
                           {kReplacementCharacter, 1}};
  std::size_t pos = 0;
  for (const Step& step : expected) {
    const CodePointStep got = decodeCodePoint(text, pos);
    EXPECT_EQ(got.codePoint, step.codePoint) << "at " << pos;
    EXPECT_EQ(got.length, step.length) << "at " << pos;
    pos += got.length;
  }
  EXPECT_EQ(pos, text.size());
}

TEST(AppendUtf8Test, RoundTripsEveryScalarValue) {
  std::string encoded;
  for (char32_t c = 0; c <= 0x10FFFF; ++c) {
    if (c >= 0xD800 && c <= 0xDFFF) continue;
    encoded.clear();
    appendUtf8(encoded, c);
    const CodePointStep step = decodeCodePoint(encoded, 0);
    ASSERT_EQ(step.codePoint, c);
    ASSERT_EQ(step.length, encoded.size());
  }
}

}  // namespace
}  // namespace runtime
