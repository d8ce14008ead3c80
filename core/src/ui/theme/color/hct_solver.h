#pragma once

#include "core/src/ui/theme/color/color_utils.h"

namespace orvane {

// Finds the sRGB colour of a given hue, chroma and tone. When the exact chroma is out of the
// sRGB gamut at that hue and tone, the result keeps hue and tone and gets the highest chroma
// that fits.
Argb solveHctToArgb(double hueDegrees, double chroma, double lstar);

}  // namespace orvane
