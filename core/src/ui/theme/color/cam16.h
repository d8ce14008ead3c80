#pragma once

#include "core/src/ui/theme/color/color_utils.h"

namespace orvane {

// The surroundings a colour is seen in, precomputed for the CAM16 colour appearance model.
struct ViewingConditions {
  double n;
  double aw;
  double nbb;
  double ncb;
  double c;
  double nc;
  Vec3 rgbD;
  double fl;
  double fLRoot;
  double z;

  static ViewingConditions make(const Vec3& whitePoint, double adaptingLuminance,
                                double backgroundLstar, double surround,
                                bool discountingIlluminant);

  // sRGB on a display: D65 white, about 11.7 cd/m² adapting luminance, a mid-grey (L* 50)
  // background, average surround.
  static const ViewingConditions& standard();
};

// A colour's appearance under the standard viewing conditions: the hue (degrees) and chroma
// the tonal colour space is built on.
struct Cam16 {
  double hue;
  double chroma;
  double j;

  static Cam16 fromArgb(Argb argb);
};

}  // namespace orvane
