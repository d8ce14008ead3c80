#pragma once

// The colour roles of a Material Design 3 scheme that the views use, as an X-macro, the one list
// of them that the theme, its scheme type and the conversion from a ColorScheme are made from:
// ROLE(name) for each role.
#define ORVANE_THEME_ROLES(ROLE) \
  ROLE(primary)                  \
  ROLE(onPrimary)                \
  ROLE(primaryContainer)         \
  ROLE(onPrimaryContainer)       \
  ROLE(inversePrimary)           \
  ROLE(secondary)                \
  ROLE(onSecondary)              \
  ROLE(secondaryContainer)       \
  ROLE(onSecondaryContainer)     \
  ROLE(tertiary)                 \
  ROLE(onTertiary)               \
  ROLE(tertiaryContainer)        \
  ROLE(onTertiaryContainer)      \
  ROLE(error)                    \
  ROLE(onError)                  \
  ROLE(errorContainer)           \
  ROLE(onErrorContainer)         \
  ROLE(surface)                  \
  ROLE(onSurface)                \
  ROLE(surfaceVariant)           \
  ROLE(onSurfaceVariant)         \
  ROLE(surfaceDim)               \
  ROLE(surfaceBright)            \
  ROLE(surfaceContainerLowest)   \
  ROLE(surfaceContainerLow)      \
  ROLE(surfaceContainer)         \
  ROLE(surfaceContainerHigh)     \
  ROLE(surfaceContainerHighest)  \
  ROLE(inverseSurface)           \
  ROLE(inverseOnSurface)         \
  ROLE(outline)                  \
  ROLE(outlineVariant)           \
  ROLE(shadow)                   \
  ROLE(scrim)                    \
  ROLE(surfaceTint)
