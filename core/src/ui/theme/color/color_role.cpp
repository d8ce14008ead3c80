#include "core/src/ui/theme/color/color_role.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/src/ui/theme/color/contrast.h"

namespace orvane {

namespace {

// Contrast goals at the four contrast levels -1, 0, 0.5 and 1, interpolated in between.
struct ContrastCurve {
  double low;
  double normal;
  double medium;
  double high;

  double at(double level) const {
    if (level <= -1.0) return low;
    if (level < 0.0) return math::lerp(low, normal, level + 1.0);
    if (level < 0.5) return math::lerp(normal, medium, level / 0.5);
    if (level < 1.0) return math::lerp(medium, high, (level - 0.5) / 0.5);
    return high;
  }
};

enum class Polarity { darker, lighter, nearer, farther };

// Two roles whose tones stay at least `delta` apart, e.g. a container and its accent.
struct ToneDeltaPair {
  ColorRole roleA;
  ColorRole roleB;
  double delta;
  Polarity polarity;
  bool stayTogether;
};

using ToneRule = double (*)(const DynamicScheme&);
using BackgroundRule = ColorRole (*)(const DynamicScheme&);

struct RoleRule {
  const TonalPalette& (*palette)(const DynamicScheme&);
  ToneRule tone;
  bool isBackground = false;
  BackgroundRule background = nullptr;
  std::optional<ContrastCurve> contrastCurve = std::nullopt;
  std::optional<ToneDeltaPair> toneDeltaPair = std::nullopt;
};

const TonalPalette& primaryPalette(const DynamicScheme& s) {
  return s.primary;
}
const TonalPalette& secondaryPalette(const DynamicScheme& s) {
  return s.secondary;
}
const TonalPalette& tertiaryPalette(const DynamicScheme& s) {
  return s.tertiary;
}
const TonalPalette& neutralPalette(const DynamicScheme& s) {
  return s.neutral;
}
const TonalPalette& neutralVariantPalette(const DynamicScheme& s) {
  return s.neutralVariant;
}
const TonalPalette& errorPalette(const DynamicScheme& s) {
  return s.error;
}

// The surface that stands out most from text: the one text must contrast with.
ColorRole highestSurface(const DynamicScheme& s) {
  return s.isDark ? ColorRole::surfaceBright : ColorRole::surfaceDim;
}

template <ColorRole role>
ColorRole fixedBackground(const DynamicScheme&) {
  return role;
}

// A tone per brightness.
template <int light, int dark>
double tones(const DynamicScheme& s) {
  return s.isDark ? dark : light;
}

// Surface tones that follow the contrast level.
double surfaceDimTone(const DynamicScheme& s) {
  return s.isDark ? 6 : ContrastCurve{87, 87, 80, 75}.at(s.contrastLevel);
}
double surfaceBrightTone(const DynamicScheme& s) {
  return s.isDark ? ContrastCurve{24, 24, 29, 34}.at(s.contrastLevel) : 98;
}
double surfaceContainerLowestTone(const DynamicScheme& s) {
  return s.isDark ? ContrastCurve{4, 4, 2, 0}.at(s.contrastLevel) : 100;
}
double surfaceContainerLowTone(const DynamicScheme& s) {
  return (s.isDark ? ContrastCurve{10, 10, 11, 12} : ContrastCurve{96, 96, 96, 95})
      .at(s.contrastLevel);
}
double surfaceContainerTone(const DynamicScheme& s) {
  return (s.isDark ? ContrastCurve{12, 12, 16, 20} : ContrastCurve{94, 94, 92, 90})
      .at(s.contrastLevel);
}
double surfaceContainerHighTone(const DynamicScheme& s) {
  return (s.isDark ? ContrastCurve{17, 17, 21, 25} : ContrastCurve{92, 92, 88, 85})
      .at(s.contrastLevel);
}
double surfaceContainerHighestTone(const DynamicScheme& s) {
  return (s.isDark ? ContrastCurve{22, 22, 26, 30} : ContrastCurve{90, 90, 84, 80})
      .at(s.contrastLevel);
}

constexpr ContrastCurve kAccentCurve{3, 4.5, 7, 7};
constexpr ContrastCurve kOnAccentCurve{4.5, 7, 11, 21};
constexpr ContrastCurve kContainerCurve{1, 1, 3, 4.5};
constexpr ContrastCurve kOnContainerCurve{3, 4.5, 7, 11};

using PaletteRule = const TonalPalette& (*)(const DynamicScheme&);

RoleRule surfaceRole(PaletteRule palette, ToneRule tone) {
  return {.palette = palette, .tone = tone, .isBackground = true};
}

RoleRule plainRole(PaletteRule palette, ToneRule tone) {
  return {.palette = palette, .tone = tone};
}

RoleRule foregroundRole(PaletteRule palette, ToneRule tone, BackgroundRule background,
                        ContrastCurve curve) {
  return {.palette = palette, .tone = tone, .background = background, .contrastCurve = curve};
}

RoleRule accentRole(PaletteRule palette, ColorRole container, ColorRole self) {
  return {.palette = palette,
          .tone = tones<40, 80>,
          .isBackground = true,
          .background = highestSurface,
          .contrastCurve = kAccentCurve,
          .toneDeltaPair = ToneDeltaPair{container, self, 10, Polarity::nearer, false}};
}

RoleRule containerRole(PaletteRule palette, ColorRole self, ColorRole accent) {
  return {.palette = palette,
          .tone = tones<90, 30>,
          .isBackground = true,
          .background = highestSurface,
          .contrastCurve = kContainerCurve,
          .toneDeltaPair = ToneDeltaPair{self, accent, 10, Polarity::nearer, false}};
}

RoleRule rule(ColorRole role) {
  using R = ColorRole;
  switch (role) {
    case R::primary:
      return accentRole(primaryPalette, R::primaryContainer, R::primary);
    case R::onPrimary:
      return foregroundRole(primaryPalette, tones<100, 20>, fixedBackground<R::primary>,
                            kOnAccentCurve);
    case R::primaryContainer:
      return containerRole(primaryPalette, R::primaryContainer, R::primary);
    case R::onPrimaryContainer:
      return foregroundRole(primaryPalette, tones<30, 90>, fixedBackground<R::primaryContainer>,
                            kOnContainerCurve);
    case R::inversePrimary:
      return foregroundRole(primaryPalette, tones<80, 40>, fixedBackground<R::inverseSurface>,
                            kAccentCurve);
    case R::secondary:
      return accentRole(secondaryPalette, R::secondaryContainer, R::secondary);
    case R::onSecondary:
      return foregroundRole(secondaryPalette, tones<100, 20>, fixedBackground<R::secondary>,
                            kOnAccentCurve);
    case R::secondaryContainer:
      return containerRole(secondaryPalette, R::secondaryContainer, R::secondary);
    case R::onSecondaryContainer:
      return foregroundRole(secondaryPalette, tones<30, 90>, fixedBackground<R::secondaryContainer>,
                            kOnContainerCurve);
    case R::tertiary:
      return accentRole(tertiaryPalette, R::tertiaryContainer, R::tertiary);
    case R::onTertiary:
      return foregroundRole(tertiaryPalette, tones<100, 20>, fixedBackground<R::tertiary>,
                            kOnAccentCurve);
    case R::tertiaryContainer:
      return containerRole(tertiaryPalette, R::tertiaryContainer, R::tertiary);
    case R::onTertiaryContainer:
      return foregroundRole(tertiaryPalette, tones<30, 90>, fixedBackground<R::tertiaryContainer>,
                            kOnContainerCurve);
    case R::error:
      return accentRole(errorPalette, R::errorContainer, R::error);
    case R::onError:
      return foregroundRole(errorPalette, tones<100, 20>, fixedBackground<R::error>,
                            kOnAccentCurve);
    case R::errorContainer:
      return containerRole(errorPalette, R::errorContainer, R::error);
    case R::onErrorContainer:
      return foregroundRole(errorPalette, tones<30, 90>, fixedBackground<R::errorContainer>,
                            kOnContainerCurve);
    case R::surface:
      return surfaceRole(neutralPalette, tones<98, 6>);
    case R::onSurface:
      return foregroundRole(neutralPalette, tones<10, 90>, highestSurface, kOnAccentCurve);
    case R::surfaceVariant:
      return surfaceRole(neutralVariantPalette, tones<90, 30>);
    case R::onSurfaceVariant:
      return foregroundRole(neutralVariantPalette, tones<30, 80>, highestSurface,
                            kOnContainerCurve);
    case R::surfaceDim:
      return surfaceRole(neutralPalette, surfaceDimTone);
    case R::surfaceBright:
      return surfaceRole(neutralPalette, surfaceBrightTone);
    case R::surfaceContainerLowest:
      return surfaceRole(neutralPalette, surfaceContainerLowestTone);
    case R::surfaceContainerLow:
      return surfaceRole(neutralPalette, surfaceContainerLowTone);
    case R::surfaceContainer:
      return surfaceRole(neutralPalette, surfaceContainerTone);
    case R::surfaceContainerHigh:
      return surfaceRole(neutralPalette, surfaceContainerHighTone);
    case R::surfaceContainerHighest:
      return surfaceRole(neutralPalette, surfaceContainerHighestTone);
    case R::inverseSurface:
      return surfaceRole(neutralPalette, tones<20, 90>);
    case R::inverseOnSurface:
      return foregroundRole(neutralPalette, tones<95, 20>, fixedBackground<R::inverseSurface>,
                            kOnAccentCurve);
    case R::outline:
      return foregroundRole(neutralVariantPalette, tones<50, 60>, highestSurface,
                            ContrastCurve{1.5, 3, 4.5, 7});
    case R::outlineVariant:
      return foregroundRole(neutralVariantPalette, tones<80, 30>, highestSurface, kContainerCurve);
    case R::shadow:
    case R::scrim:
      return plainRole(neutralPalette, tones<0, 0>);
    case R::surfaceTint:
      return surfaceRole(primaryPalette, tones<40, 80>);
  }
  return plainRole(neutralPalette, tones<0, 0>);
}

// Text on a background of this tone reads best light.
bool tonePrefersLightForeground(double tone) {
  return math::roundHalfUp(tone) < 60.0;
}

// The tone of a foreground with at least `ratio` against `backgroundTone`, preferring the side
// the background favours.
double foregroundTone(double backgroundTone, double ratio) {
  const double lighterTone = contrast::lighterUnsafe(backgroundTone, ratio);
  const double darkerTone = contrast::darkerUnsafe(backgroundTone, ratio);
  const double lighterRatio = contrast::ratioOfTones(lighterTone, backgroundTone);
  const double darkerRatio = contrast::ratioOfTones(darkerTone, backgroundTone);
  if (tonePrefersLightForeground(backgroundTone)) {
    const bool negligibleDifference =
        std::abs(lighterRatio - darkerRatio) < 0.1 && lighterRatio < ratio && darkerRatio < ratio;
    return lighterRatio >= ratio || lighterRatio >= darkerRatio || negligibleDifference
               ? lighterTone
               : darkerTone;
  }
  return darkerRatio >= ratio || darkerRatio >= lighterRatio ? darkerTone : lighterTone;
}

double pairedTone(ColorRole role, const RoleRule& self, const ToneDeltaPair& pair,
                  const DynamicScheme& s) {
  const double level = s.contrastLevel;
  const double backgroundTone = toneOf(self.background(s), s);
  const bool aIsNearer = pair.polarity == Polarity::nearer ||
                         (pair.polarity == Polarity::lighter && !s.isDark) ||
                         (pair.polarity == Polarity::darker && s.isDark);
  const ColorRole nearer = aIsNearer ? pair.roleA : pair.roleB;
  const ColorRole farther = aIsNearer ? pair.roleB : pair.roleA;
  const RoleRule nearerRule = rule(nearer);
  const RoleRule fartherRule = rule(farther);
  const bool amNearer = role == nearer;
  const double expansionDir = s.isDark ? 1.0 : -1.0;
  const double delta = pair.delta;

  const double nContrast = nearerRule.contrastCurve->at(level);
  const double fContrast = fartherRule.contrastCurve->at(level);
  const double nInitialTone = nearerRule.tone(s);
  double nTone = contrast::ratioOfTones(backgroundTone, nInitialTone) >= nContrast
                     ? nInitialTone
                     : foregroundTone(backgroundTone, nContrast);
  const double fInitialTone = fartherRule.tone(s);
  double fTone = contrast::ratioOfTones(backgroundTone, fInitialTone) >= fContrast
                     ? fInitialTone
                     : foregroundTone(backgroundTone, fContrast);
  if (level < 0) {
    nTone = foregroundTone(backgroundTone, nContrast);
    fTone = foregroundTone(backgroundTone, fContrast);
  }

  if ((fTone - nTone) * expansionDir < delta) {
    fTone = math::clampDouble(0, 100, nTone + delta * expansionDir);
    if ((fTone - nTone) * expansionDir < delta) {
      nTone = math::clampDouble(0, 100, fTone - delta * expansionDir);
    }
  }

  // Tones 50 to 59 contrast poorly with both black and white text: step out of them.
  const auto leaveMiddle = [&] {
    if (expansionDir > 0) {
      nTone = 60;
      fTone = std::max(fTone, nTone + delta * expansionDir);
    } else {
      nTone = 49;
      fTone = std::min(fTone, nTone + delta * expansionDir);
    }
  };
  if (50 <= nTone && nTone < 60) {
    leaveMiddle();
  } else if (50 <= fTone && fTone < 60) {
    if (pair.stayTogether) {
      leaveMiddle();
    } else {
      fTone = expansionDir > 0 ? 60 : 49;
    }
  }
  return amNearer ? nTone : fTone;
}

}  // namespace

double toneOf(ColorRole role, const DynamicScheme& s) {
  const RoleRule self = rule(role);
  if (self.toneDeltaPair) return pairedTone(role, self, *self.toneDeltaPair, s);

  double answer = self.tone(s);
  if (!self.background || !self.contrastCurve) return answer;

  const double backgroundTone = toneOf(self.background(s), s);
  const double desiredRatio = self.contrastCurve->at(s.contrastLevel);
  if (contrast::ratioOfTones(backgroundTone, answer) < desiredRatio) {
    answer = foregroundTone(backgroundTone, desiredRatio);
  }
  if (s.contrastLevel < 0) answer = foregroundTone(backgroundTone, desiredRatio);
  if (self.isBackground && 50 <= answer && answer < 60) {
    answer = contrast::ratioOfTones(49, backgroundTone) >= desiredRatio ? 49 : 60;
  }
  return answer;
}

Argb argbOf(ColorRole role, const DynamicScheme& scheme) {
  return rule(role).palette(scheme).tone(toneOf(role, scheme));
}

}  // namespace orvane
