#include "core/src/ui/theme/color/color_scheme.h"

#include <array>

#include "core/src/ui/theme/color/dynamic_scheme.h"

namespace orvane {

namespace {

constexpr std::array kRoles{
    ColorSchemeRole{"primary", ColorRole::primary, &ColorScheme::primary},
    ColorSchemeRole{"onPrimary", ColorRole::onPrimary, &ColorScheme::onPrimary},
    ColorSchemeRole{"primaryContainer", ColorRole::primaryContainer,
                    &ColorScheme::primaryContainer},
    ColorSchemeRole{"onPrimaryContainer", ColorRole::onPrimaryContainer,
                    &ColorScheme::onPrimaryContainer},
    ColorSchemeRole{"inversePrimary", ColorRole::inversePrimary, &ColorScheme::inversePrimary},
    ColorSchemeRole{"secondary", ColorRole::secondary, &ColorScheme::secondary},
    ColorSchemeRole{"onSecondary", ColorRole::onSecondary, &ColorScheme::onSecondary},
    ColorSchemeRole{"secondaryContainer", ColorRole::secondaryContainer,
                    &ColorScheme::secondaryContainer},
    ColorSchemeRole{"onSecondaryContainer", ColorRole::onSecondaryContainer,
                    &ColorScheme::onSecondaryContainer},
    ColorSchemeRole{"tertiary", ColorRole::tertiary, &ColorScheme::tertiary},
    ColorSchemeRole{"onTertiary", ColorRole::onTertiary, &ColorScheme::onTertiary},
    ColorSchemeRole{"tertiaryContainer", ColorRole::tertiaryContainer,
                    &ColorScheme::tertiaryContainer},
    ColorSchemeRole{"onTertiaryContainer", ColorRole::onTertiaryContainer,
                    &ColorScheme::onTertiaryContainer},
    ColorSchemeRole{"error", ColorRole::error, &ColorScheme::error},
    ColorSchemeRole{"onError", ColorRole::onError, &ColorScheme::onError},
    ColorSchemeRole{"errorContainer", ColorRole::errorContainer, &ColorScheme::errorContainer},
    ColorSchemeRole{"onErrorContainer", ColorRole::onErrorContainer,
                    &ColorScheme::onErrorContainer},
    ColorSchemeRole{"surface", ColorRole::surface, &ColorScheme::surface},
    ColorSchemeRole{"onSurface", ColorRole::onSurface, &ColorScheme::onSurface},
    ColorSchemeRole{"surfaceVariant", ColorRole::surfaceVariant, &ColorScheme::surfaceVariant},
    ColorSchemeRole{"onSurfaceVariant", ColorRole::onSurfaceVariant,
                    &ColorScheme::onSurfaceVariant},
    ColorSchemeRole{"surfaceDim", ColorRole::surfaceDim, &ColorScheme::surfaceDim},
    ColorSchemeRole{"surfaceBright", ColorRole::surfaceBright, &ColorScheme::surfaceBright},
    ColorSchemeRole{"surfaceContainerLowest", ColorRole::surfaceContainerLowest,
                    &ColorScheme::surfaceContainerLowest},
    ColorSchemeRole{"surfaceContainerLow", ColorRole::surfaceContainerLow,
                    &ColorScheme::surfaceContainerLow},
    ColorSchemeRole{"surfaceContainer", ColorRole::surfaceContainer,
                    &ColorScheme::surfaceContainer},
    ColorSchemeRole{"surfaceContainerHigh", ColorRole::surfaceContainerHigh,
                    &ColorScheme::surfaceContainerHigh},
    ColorSchemeRole{"surfaceContainerHighest", ColorRole::surfaceContainerHighest,
                    &ColorScheme::surfaceContainerHighest},
    ColorSchemeRole{"inverseSurface", ColorRole::inverseSurface, &ColorScheme::inverseSurface},
    ColorSchemeRole{"inverseOnSurface", ColorRole::inverseOnSurface,
                    &ColorScheme::inverseOnSurface},
    ColorSchemeRole{"outline", ColorRole::outline, &ColorScheme::outline},
    ColorSchemeRole{"outlineVariant", ColorRole::outlineVariant, &ColorScheme::outlineVariant},
    ColorSchemeRole{"shadow", ColorRole::shadow, &ColorScheme::shadow},
    ColorSchemeRole{"scrim", ColorRole::scrim, &ColorScheme::scrim},
    ColorSchemeRole{"surfaceTint", ColorRole::surfaceTint, &ColorScheme::surfaceTint},
};

}  // namespace

std::span<const ColorSchemeRole> colorSchemeRoles() {
  return kRoles;
}

ColorScheme ColorScheme::fromSeed(Argb seed, Brightness brightness) {
  const DynamicScheme scheme = DynamicScheme::tonalSpot(seed, brightness == Brightness::dark);
  ColorScheme result{};
  result.brightness = brightness;
  for (const ColorSchemeRole& entry : kRoles) result.*entry.member = argbOf(entry.role, scheme);
  return result;
}

}  // namespace orvane
