#include "core/src/ui/theme/orvane_theme.h"

#include "core/src/ui/theme/layout_tokens.h"

namespace orvane {

VisualTheme OrvaneTheme::light() {
  return _build(Brightness::light);
}

VisualTheme OrvaneTheme::dark() {
  return _build(Brightness::dark);
}

VisualTheme OrvaneTheme::_build(Brightness brightness) {
  const ColorScheme scheme = ColorScheme::fromSeed(kSeedColor, brightness);
  return VisualTheme{
      .useMaterial3 = true,
      .colorScheme = scheme,
      .pageBackground = scheme.surfaceContainerLowest,
      .appBar = {.backgroundColor = scheme.surface, .scrolledUnderElevation = 1},
      .card = {.color = scheme.surfaceContainerLow,
               .elevation = 0,
               .cornerRadius = layout::cardRadius,
               .border = {.color = color::withOpacity(scheme.outlineVariant, 0.5), .width = 1}},
      .divider = {.space = layout::dividerSpace},
      .input = {.dense = true,
                .filled = false,
                .border = InputBorder::outlined,
                .cornerRadius = layout::inputRadius},
      .filledButton = {.cornerRadius = layout::buttonRadius},
      .outlinedButton = {.cornerRadius = layout::buttonRadius},
      .textButton = {.cornerRadius = layout::buttonRadius},
  };
}

}  // namespace orvane
