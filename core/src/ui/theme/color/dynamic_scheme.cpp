#include "core/src/ui/theme/color/dynamic_scheme.h"

namespace orvane {

DynamicScheme DynamicScheme::tonalSpot(Argb seed, bool isDark, double contrastLevel) {
  const Hct source = Hct::fromArgb(seed);
  const double hue = source.hue();
  return DynamicScheme{
      .sourceColor = source,
      .isDark = isDark,
      .contrastLevel = contrastLevel,
      .primary = TonalPalette(hue, 36.0),
      .secondary = TonalPalette(hue, 16.0),
      .tertiary = TonalPalette(math::sanitizeDegrees(hue + 60.0), 24.0),
      .neutral = TonalPalette(hue, 6.0),
      .neutralVariant = TonalPalette(hue, 8.0),
      .error = TonalPalette(25.0, 84.0),
  };
}

}  // namespace orvane
