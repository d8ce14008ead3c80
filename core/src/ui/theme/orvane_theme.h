#pragma once

#include "core/src/ui/theme/color/color_scheme.h"
#include "core/src/ui/theme/color/color_utils.h"

namespace orvane {

// The visual theme the views draw with. Lengths are logical pixels. Everything not listed here
// stays at the Material 3 defaults of the UI toolkit.

struct BorderSide {
  Argb color;
  double width;
};

struct AppBarStyle {
  Argb backgroundColor;
  double scrolledUnderElevation;  // when content scrolls under the bar
};

struct CardStyle {
  Argb color;
  double elevation;
  double cornerRadius;
  BorderSide border;  // drawn inside the card's edge
};

struct DividerStyle {
  double space;  // the length the divider takes across its line
};

enum class InputBorder { outlined };

struct InputStyle {
  bool dense;
  bool filled;
  InputBorder border;
  double cornerRadius;
};

struct ButtonStyle {
  double cornerRadius;
};

struct VisualTheme {
  bool useMaterial3;
  ColorScheme colorScheme;
  Argb pageBackground;
  AppBarStyle appBar;
  CardStyle card;
  DividerStyle divider;
  InputStyle input;
  ButtonStyle filledButton;
  ButtonStyle outlinedButton;
  ButtonStyle textButton;
};

// The maker's light and dark themes, both generated from one seed colour. Every call builds a
// new value.
class OrvaneTheme {
 public:
  static constexpr Argb kSeedColor = 0xFF3D5AFE;

  static VisualTheme light();
  static VisualTheme dark();

 private:
  // The two themes differ in nothing but the colour scheme.
  static VisualTheme _build(Brightness brightness);
};

}  // namespace orvane
