#include "core/src/branding/logo_metrics.h"

namespace orvane {

LogoMetrics logoMetrics(double size, const ColorScheme& scheme) {
  return LogoMetrics{
      .size = size,
      .cornerRadius = 0.28 * size,
      .gradientStart = scheme.primary,
      .gradientEnd = scheme.tertiary,
      .letter = "O",
      .letterColor = scheme.onPrimary,
      .letterSize = 0.62 * size,
      .letterWeight = 800,
      .lineHeight = 1.0,
  };
}

}  // namespace orvane
