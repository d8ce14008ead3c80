#include "core/src/ui/theme/color/contrast.h"

#include <algorithm>
#include <cmath>

#include "core/src/ui/theme/color/color_utils.h"

namespace orvane::contrast {

namespace {

double ratioOfYs(double y1, double y2) {
  const double lighterY = std::max(y1, y2);
  const double darkerY = lighterY == y2 ? y1 : y2;
  return (lighterY + 5.0) / (darkerY + 5.0);
}

// A computed tone is accepted when it misses the ratio by less than this.
constexpr double kRatioTolerance = 0.04;
// Tones are pushed this far beyond the exact solution, so that rounding to sRGB codes cannot
// drop the ratio below the goal.
constexpr double kToneMargin = 0.4;

}  // namespace

double ratioOfTones(double toneA, double toneB) {
  toneA = math::clampDouble(0.0, 100.0, toneA);
  toneB = math::clampDouble(0.0, 100.0, toneB);
  return ratioOfYs(color::yFromLstar(toneA), color::yFromLstar(toneB));
}

double lighter(double tone, double ratio) {
  if (tone < 0.0 || tone > 100.0) return -1.0;
  const double darkY = color::yFromLstar(tone);
  const double lightY = ratio * (darkY + 5.0) - 5.0;
  const double realContrast = ratioOfYs(lightY, darkY);
  const double delta = std::abs(realContrast - ratio);
  if (realContrast < ratio && delta > kRatioTolerance) return -1.0;
  const double result = color::lstarFromY(lightY) + kToneMargin;
  if (result < 0.0 || result > 100.0) return -1.0;
  return result;
}

double darker(double tone, double ratio) {
  if (tone < 0.0 || tone > 100.0) return -1.0;
  const double lightY = color::yFromLstar(tone);
  const double darkY = (lightY + 5.0) / ratio - 5.0;
  const double realContrast = ratioOfYs(lightY, darkY);
  const double delta = std::abs(realContrast - ratio);
  if (realContrast < ratio && delta > kRatioTolerance) return -1.0;
  const double result = color::lstarFromY(darkY) - kToneMargin;
  if (result < 0.0 || result > 100.0) return -1.0;
  return result;
}

double lighterUnsafe(double tone, double ratio) {
  const double safe = lighter(tone, ratio);
  return safe < 0.0 ? 100.0 : safe;
}

double darkerUnsafe(double tone, double ratio) {
  const double safe = darker(tone, ratio);
  return safe < 0.0 ? 0.0 : safe;
}

}  // namespace orvane::contrast
