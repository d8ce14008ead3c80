#include "core/src/branding/logo_metrics.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

TEST(LogoMetricsTest, ScalesWithTheSizeAtTheHeadersSize) {
  const ColorScheme scheme = ColorScheme::fromSeed(0xFF3D5AFE, Brightness::light);
  const LogoMetrics logo = logoMetrics(26, scheme);
  EXPECT_EQ(logo.size, 26);
  EXPECT_DOUBLE_EQ(logo.cornerRadius, 7.28);
  EXPECT_DOUBLE_EQ(logo.letterSize, 16.12);
  EXPECT_EQ(logo.letterWeight, 800);
  EXPECT_EQ(logo.lineHeight, 1.0);
  EXPECT_EQ(logo.letter, "O");

  const LogoMetrics doubled = logoMetrics(52, scheme);
  EXPECT_DOUBLE_EQ(doubled.cornerRadius, 2 * logo.cornerRadius);
  EXPECT_DOUBLE_EQ(doubled.letterSize, 2 * logo.letterSize);
}

TEST(LogoMetricsTest, RecolouredBySchemeAndNothingElseChanges) {
  for (const Brightness brightness : {Brightness::light, Brightness::dark}) {
    const ColorScheme scheme = ColorScheme::fromSeed(0xFF3D5AFE, brightness);
    const LogoMetrics logo = logoMetrics(26, scheme);
    EXPECT_EQ(logo.gradientStart, scheme.primary);
    EXPECT_EQ(logo.gradientEnd, scheme.tertiary);
    EXPECT_EQ(logo.letterColor, scheme.onPrimary);
  }
  const LogoMetrics light = logoMetrics(26, ColorScheme::fromSeed(0xFF3D5AFE, Brightness::light));
  const LogoMetrics dark = logoMetrics(26, ColorScheme::fromSeed(0xFF3D5AFE, Brightness::dark));
  EXPECT_NE(light.gradientStart, dark.gradientStart);
  EXPECT_EQ(light.cornerRadius, dark.cornerRadius);
  EXPECT_EQ(light.letterSize, dark.letterSize);
}

}  // namespace
}  // namespace orvane
