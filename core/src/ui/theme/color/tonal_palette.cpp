#include "core/src/ui/theme/color/tonal_palette.h"

#include "core/src/ui/theme/color/hct_solver.h"

namespace orvane {

Argb TonalPalette::tone(double tone) const {
  return solveHctToArgb(hue_, chroma_, tone);
}

}  // namespace orvane
