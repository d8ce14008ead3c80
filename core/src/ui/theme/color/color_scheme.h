#pragma once

#include <span>
#include <string_view>

#include "core/src/ui/theme/color/color_role.h"
#include "core/src/ui/theme/color/color_utils.h"

namespace orvane {

enum class Brightness { light, dark };

// A Material 3 colour scheme: one colour per role, all derived from one seed colour.
struct ColorScheme {
  Brightness brightness;
  Argb primary;
  Argb onPrimary;
  Argb primaryContainer;
  Argb onPrimaryContainer;
  Argb inversePrimary;
  Argb secondary;
  Argb onSecondary;
  Argb secondaryContainer;
  Argb onSecondaryContainer;
  Argb tertiary;
  Argb onTertiary;
  Argb tertiaryContainer;
  Argb onTertiaryContainer;
  Argb error;
  Argb onError;
  Argb errorContainer;
  Argb onErrorContainer;
  Argb surface;
  Argb onSurface;
  Argb surfaceVariant;
  Argb onSurfaceVariant;
  Argb surfaceDim;
  Argb surfaceBright;
  Argb surfaceContainerLowest;
  Argb surfaceContainerLow;
  Argb surfaceContainer;
  Argb surfaceContainerHigh;
  Argb surfaceContainerHighest;
  Argb inverseSurface;
  Argb inverseOnSurface;
  Argb outline;
  Argb outlineVariant;
  Argb shadow;
  Argb scrim;
  Argb surfaceTint;

  // The tonal-spot scheme of `seed` at standard contrast.
  static ColorScheme fromSeed(Argb seed, Brightness brightness);

  bool operator==(const ColorScheme&) const = default;
};

// A role of the scheme by name, with its place in ColorScheme.
struct ColorSchemeRole {
  std::string_view name;
  ColorRole role;
  Argb ColorScheme::*member;
};

// Every role of ColorScheme, in the order of its members.
std::span<const ColorSchemeRole> colorSchemeRoles();

}  // namespace orvane
