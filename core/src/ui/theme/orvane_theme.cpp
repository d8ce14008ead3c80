#include "core/src/ui/theme/orvane_theme.h"

namespace orvane {

VisualTheme OrvaneTheme::light() {
  return _build(Brightness::light);
}

VisualTheme OrvaneTheme::dark() {
  return _build(Brightness::dark);
}

VisualTheme OrvaneTheme::_build(Brightness brightness) {
  const ColorScheme scheme = ColorScheme::fromSeed(seedColor, brightness);
  constexpr double kControlRadius = 10;
  return VisualTheme{
      .useMaterial3 = true,
      .colorScheme = scheme,
      .pageBackground = scheme.surfaceContainerLowest,
      .appBar = {.backgroundColor = scheme.surface, .scrolledUnderElevation = 1},
      .card = {.color = scheme.surfaceContainerLow,
               .elevation = 0,
               .cornerRadius = 12,
               .border = {.color = color::withOpacity(scheme.outlineVariant, 0.5), .width = 1}},
      .divider = {.space = 1},
      .input = {.dense = true,
                .filled = false,
                .border = InputBorder::outlined,
                .cornerRadius = kControlRadius},
      .filledButton = {.cornerRadius = kControlRadius},
      .outlinedButton = {.cornerRadius = kControlRadius},
      .textButton = {.cornerRadius = kControlRadius},
  };
}

}  // namespace orvane
