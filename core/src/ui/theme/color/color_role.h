#pragma once

#include "core/src/ui/theme/color/color_utils.h"
#include "core/src/ui/theme/color/dynamic_scheme.h"

namespace orvane {

// The colour roles of a Material 3 colour scheme.
enum class ColorRole {
  primary,
  onPrimary,
  primaryContainer,
  onPrimaryContainer,
  inversePrimary,
  secondary,
  onSecondary,
  secondaryContainer,
  onSecondaryContainer,
  tertiary,
  onTertiary,
  tertiaryContainer,
  onTertiaryContainer,
  error,
  onError,
  errorContainer,
  onErrorContainer,
  surface,
  onSurface,
  surfaceVariant,
  onSurfaceVariant,
  surfaceDim,
  surfaceBright,
  surfaceContainerLowest,
  surfaceContainerLow,
  surfaceContainer,
  surfaceContainerHigh,
  surfaceContainerHighest,
  inverseSurface,
  inverseOnSurface,
  outline,
  outlineVariant,
  shadow,
  scrim,
  surfaceTint,
};

// The tone a role takes in `scheme`: its base tone, moved as far as needed to reach its
// contrast goal against its background and to keep its distance from its partner role.
double toneOf(ColorRole role, const DynamicScheme& scheme);

// The colour of a role in `scheme`.
Argb argbOf(ColorRole role, const DynamicScheme& scheme);

}  // namespace orvane
