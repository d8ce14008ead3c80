#include "core/src/ui/theme/orvane_theme.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

TEST(OrvaneThemeTest, LightAndDarkShareEveryShapeAndSize) {
  for (const VisualTheme& theme : {OrvaneTheme::light(), OrvaneTheme::dark()}) {
    EXPECT_TRUE(theme.useMaterial3);
    EXPECT_EQ(theme.appBar.scrolledUnderElevation, 1);
    EXPECT_EQ(theme.card.elevation, 0);
    EXPECT_EQ(theme.card.cornerRadius, 12);
    EXPECT_EQ(theme.card.border.width, 1);
    EXPECT_EQ(theme.divider.space, 1);
    EXPECT_TRUE(theme.input.dense);
    EXPECT_FALSE(theme.input.filled);
    EXPECT_EQ(theme.input.border, InputBorder::outlined);
    EXPECT_EQ(theme.input.cornerRadius, 10);
    EXPECT_EQ(theme.filledButton.cornerRadius, 10);
    EXPECT_EQ(theme.outlinedButton.cornerRadius, 10);
    EXPECT_EQ(theme.textButton.cornerRadius, 10);
  }
}

TEST(OrvaneThemeTest, ColoursComeFromTheSchemeOfTheSeedForEachBrightness) {
  const struct {
    VisualTheme theme;
    Brightness brightness;
  } cases[] = {{OrvaneTheme::light(), Brightness::light}, {OrvaneTheme::dark(), Brightness::dark}};
  for (const auto& [theme, brightness] : cases) {
    const ColorScheme scheme = ColorScheme::fromSeed(0xFF3D5AFE, brightness);
    EXPECT_EQ(theme.colorScheme, scheme);
    EXPECT_EQ(theme.pageBackground, scheme.surfaceContainerLowest);
    EXPECT_EQ(theme.appBar.backgroundColor, scheme.surface);
    EXPECT_EQ(theme.card.color, scheme.surfaceContainerLow);
    // Outline-variant at half opacity: alpha 0.5 × 255 rounds to 0x80.
    EXPECT_EQ(theme.card.border.color, (scheme.outlineVariant & 0x00FFFFFFu) | 0x80000000u);
  }
  EXPECT_NE(OrvaneTheme::light().colorScheme.surface, OrvaneTheme::dark().colorScheme.surface);
}

}  // namespace
}  // namespace orvane
