#include "runtime/text/case_mapping.h"

#include <gtest/gtest.h>

#include <string>

namespace runtime {
namespace {

struct CaseCase {
  const char* name;
  std::string text;
  std::string lower;
  std::string upper;
};

class CaseMappingTest : public ::testing::TestWithParam<CaseCase> {};

TEST_P(CaseMappingTest, MapsEachCodePoint) {
  const CaseCase& c = GetParam();
  EXPECT_EQ(toLower(c.text), c.lower);
  EXPECT_EQ(toUpper(c.text), c.upper);
  std::string buffer = "left-over contents of a reused buffer";
  toLowerInto(c.text, buffer);
  EXPECT_EQ(buffer, c.lower);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CaseMappingTest,
    ::testing::Values(
        CaseCase{"Empty", "", "", ""},
        CaseCase{"Ascii", "svcHost.EXE [::]:445", "svchost.exe [::]:445", "SVCHOST.EXE [::]:445"},
        CaseCase{"Cyrillic", "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82",  // Привет
                 "\xD0\xBF\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82",              // привет
                 "\xD0\x9F\xD0\xA0\xD0\x98\xD0\x92\xD0\x95\xD0\xA2"},             // ПРИВЕТ
        // Turkish dotless ı upper-cases to I; dotted İ lower-cases to two code points, so the
        // simple mapping leaves it alone.
        CaseCase{"DotlessI", "\xC4\xB1", "\xC4\xB1", "I"},
        CaseCase{"DottedCapitalI", "\xC4\xB0", "\xC4\xB0", "\xC4\xB0"},
        // ß upper-cases to two letters: unchanged.
        CaseCase{"SharpS",
                 "stra\xC3\x9F"
                 "e",
                 "stra\xC3\x9F"
                 "e",
                 "STRA\xC3\x9F"
                 "E"},
        // Alternating blocks: Ā/ā.
        CaseCase{"LatinExtendedA", "\xC4\x80\xC4\x81", "\xC4\x81\xC4\x81", "\xC4\x80\xC4\x80"},
        // Title-case ǅ has both a lower (ǆ) and an upper (Ǆ) form.
        CaseCase{"TitleCase", "\xC7\x85", "\xC7\x86", "\xC7\x84"},
        // Kelvin sign (3 bytes) lower-cases to ASCII k; long s upper-cases to S.
        CaseCase{"KelvinAndLongS", "\xE2\x84\xAA\xC5\xBF", "k\xC5\xBF", "\xE2\x84\xAAS"},
        // ⱥ (3 bytes) upper-cases to Ⱥ (2 bytes).
        CaseCase{"LengthChanges", "\xE2\xB1\xA5", "\xE2\xB1\xA5", "\xC8\xBA"},
        // Deseret, outside the Basic Multilingual Plane.
        CaseCase{"Supplementary", "\xF0\x90\x90\x80", "\xF0\x90\x90\xA8", "\xF0\x90\x90\x80"},
        CaseCase{"MalformedBytesKept", "A\xFF\xC3Z\xE2\x82", "a\xFF\xC3z\xE2\x82",
                 "A\xFF\xC3Z\xE2\x82"}),
    [](const ::testing::TestParamInfo<CaseCase>& info) { return info.param.name; });

TEST(CaseMappingCodePointTest, OnlyMappedCodePointsChange) {
  EXPECT_EQ(toLowerCodePoint(U'\u0410'), U'\u0430');  // А → а
  EXPECT_EQ(toUpperCodePoint(U'\u03C3'), U'\u03A3');  // σ → Σ
  EXPECT_EQ(toUpperCodePoint(U'\u03C2'), U'\u03A3');  // final ς → Σ
  EXPECT_EQ(toLowerCodePoint(U'\u0101'), U'\u0101');  // ā has no lower form of its own
  EXPECT_EQ(toUpperCodePoint(U'\u4E2D'), U'\u4E2D');  // 中
  EXPECT_EQ(toLowerCodePoint(U'\U0010FFFF'), U'\U0010FFFF');
}

}  // namespace
}  // namespace runtime
