#include "core/src/ui/theme/color/hct.h"

#include "core/src/ui/theme/color/cam16.h"
#include "core/src/ui/theme/color/hct_solver.h"

namespace orvane {

Hct::Hct(Argb argb) : argb_(argb) {
  const Cam16 cam = Cam16::fromArgb(argb);
  hue_ = cam.hue;
  chroma_ = cam.chroma;
  tone_ = color::lstarFromArgb(argb);
}

Hct Hct::from(double hue, double chroma, double tone) {
  return Hct(solveHctToArgb(hue, chroma, tone));
}

Hct Hct::fromArgb(Argb argb) {
  return Hct(argb);
}

}  // namespace orvane
