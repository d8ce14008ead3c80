#pragma once

#include "core/src/ui/theme/color/color_utils.h"
#include "core/src/ui/theme/color/hct.h"
#include "core/src/ui/theme/color/tonal_palette.h"

namespace orvane {

// The palettes and settings a colour scheme is resolved from.
struct DynamicScheme {
  Hct sourceColor;
  bool isDark;
  // -1 (least) to 1 (most); 0 is the standard contrast.
  double contrastLevel;
  TonalPalette primary;
  TonalPalette secondary;
  TonalPalette tertiary;
  TonalPalette neutral;
  TonalPalette neutralVariant;
  TonalPalette error;

  // The tonal-spot variant: a calm primary of the seed's hue, a muted secondary, a tertiary a
  // sixth of the circle away, and near-grey neutrals tinted with the seed's hue.
  static DynamicScheme tonalSpot(Argb seed, bool isDark, double contrastLevel = 0.0);
};

}  // namespace orvane
