#pragma once

#include <string_view>

#include "core/src/ui/theme/color/color_scheme.h"

namespace orvane {

// Everything needed to draw the maker's mark at one size: a rounded square filled with a
// diagonal gradient and the maker's initial in its centre. All colours come from the scheme,
// so the mark follows the light and dark themes.
struct LogoMetrics {
  double size;          // width and height of the square
  double cornerRadius;  // all four corners
  Argb gradientStart;   // at the top-left corner
  Argb gradientEnd;     // at the bottom-right corner
  std::string_view letter;
  Argb letterColor;
  double letterSize;
  int letterWeight;
  double lineHeight;  // as a factor of the letter size
};

LogoMetrics logoMetrics(double size, const ColorScheme& scheme);

}  // namespace orvane
