#pragma once

#include "core/src/ui/theme/color/color_utils.h"

namespace orvane {

// All tones of one hue at one chroma: a scheme picks its colours from a few of these.
class TonalPalette {
 public:
  TonalPalette(double hue, double chroma) : hue_(hue), chroma_(chroma) {}

  double hue() const { return hue_; }
  double chroma() const { return chroma_; }

  // The colour of this palette at `tone` (0..100, fractions allowed).
  Argb tone(double tone) const;

 private:
  double hue_;
  double chroma_;
};

}  // namespace orvane
