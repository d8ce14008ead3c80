#pragma once

#include "core/src/ui/theme/color/color_utils.h"

namespace orvane {

// A colour by hue (CAM16, degrees), chroma (CAM16) and tone (CIE L*): the colour space the
// scheme generator works in, since equal tone steps give predictable contrast.
class Hct {
 public:
  // The sRGB colour closest to the asked hue, chroma and tone (hue and tone kept; chroma
  // reduced to the gamut's limit when needed). The resulting colour's own values are stored.
  static Hct from(double hue, double chroma, double tone);
  static Hct fromArgb(Argb argb);

  double hue() const { return hue_; }
  double chroma() const { return chroma_; }
  double tone() const { return tone_; }
  Argb argb() const { return argb_; }

 private:
  explicit Hct(Argb argb);

  double hue_ = 0;
  double chroma_ = 0;
  double tone_ = 0;
  Argb argb_ = 0;
};

}  // namespace orvane
