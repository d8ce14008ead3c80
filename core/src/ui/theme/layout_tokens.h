#pragma once

// The lengths the views are laid out with, in logical pixels, each named by its role. Every list
// is an X-macro, TOKEN(name, value) for each length; the QML theme shows every one under its
// name (Theme.spacingL), and C++ reads them from orvane::layout.

// Spacing steps: the margins, paddings and gaps between components.
#define ORVANE_SPACING_TOKENS(TOKEN) \
  TOKEN(spacingXs, 4)                \
  TOKEN(spacingS, 8)                 \
  TOKEN(spacingM, 12)                \
  TOKEN(spacingL, 16)                \
  TOKEN(spacingXl, 24)

// Gaps that the design sets off the spacing steps, named after the place they separate.
#define ORVANE_GAP_TOKENS(TOKEN) \
  TOKEN(headerLogoGap, 10)       \
  TOKEN(fieldIconGap, 10)        \
  TOKEN(footerIconGap, 6)        \
  TOKEN(messageIconGap, 14)      \
  TOKEN(messageActionGap, 18)    \
  TOKEN(dialogHeadingGap, 18)    \
  TOKEN(paragraphGap, 20)

// Sizes of components and of their parts.
#define ORVANE_SIZE_TOKENS(TOKEN)     \
  TOKEN(appBarHeight, 64)             \
  TOKEN(footerHeight, 30)             \
  TOKEN(listHeaderHeight, 48)         \
  TOKEN(listRowHeight, 72)            \
  TOKEN(tableRowHeight, 24)           \
  TOKEN(tableHeaderHeight, 32)        \
  TOKEN(segmentHeight, 32)            \
  TOKEN(menuItemHeight, 48)           \
  TOKEN(controlHeight, 40)            \
  TOKEN(iconButtonSize, 40)           \
  TOKEN(logoSize, 26)                 \
  TOKEN(iconSize, 24)                 \
  TOKEN(smallIconSize, 18)            \
  TOKEN(footerIconSize, 13)           \
  TOKEN(messageIconSize, 40)          \
  TOKEN(progressIndicatorSize, 48)    \
  TOKEN(badgeWidth, 64)               \
  TOKEN(badgePadding, 6)              \
  TOKEN(switchTrackWidth, 52)         \
  TOKEN(switchTrackHeight, 32)        \
  TOKEN(switchHandleSize, 16)         \
  TOKEN(switchHandleSelectedSize, 24) \
  TOKEN(switchHandlePressedSize, 28)  \
  TOKEN(switchHaloSize, 40)           \
  TOKEN(fieldMinWidth, 200)           \
  TOKEN(filledButtonMinWidth, 64)     \
  TOKEN(textButtonMinWidth, 48)       \
  TOKEN(menuMinWidth, 112)            \
  TOKEN(menuMaxWidth, 280)            \
  TOKEN(toolTipMinHeight, 24)         \
  TOKEN(snackbarMinWidth, 280)        \
  TOKEN(snackbarMinHeight, 48)        \
  TOKEN(snackbarVerticalPadding, 14)  \
  TOKEN(messageMaxWidth, 460)         \
  TOKEN(dialogMinWidth, 280)          \
  TOKEN(dialogMaxWidth, 560)          \
  TOKEN(aboutDialogWidth, 400)        \
  TOKEN(licensePageWidth, 640)        \
  TOKEN(licensePageHeight, 720)

// Corner radii, and the length a divider takes across its line.
#define ORVANE_SHAPE_TOKENS(TOKEN) \
  TOKEN(extraSmallRadius, 4)       \
  TOKEN(smallRadius, 8)            \
  TOKEN(inputRadius, 10)           \
  TOKEN(buttonRadius, 10)          \
  TOKEN(cardRadius, 12)            \
  TOKEN(extraLargeRadius, 28)      \
  TOKEN(focusRingWidth, 2)         \
  TOKEN(dividerSpace, 1)

#define ORVANE_LAYOUT_TOKENS(TOKEN) \
  ORVANE_SPACING_TOKENS(TOKEN)      \
  ORVANE_GAP_TOKENS(TOKEN)          \
  ORVANE_SIZE_TOKENS(TOKEN)         \
  ORVANE_SHAPE_TOKENS(TOKEN)

namespace orvane::layout {

#define ORVANE_LAYOUT_CONSTANT(name, value) inline constexpr double name = value;
ORVANE_LAYOUT_TOKENS(ORVANE_LAYOUT_CONSTANT)
#undef ORVANE_LAYOUT_CONSTANT

}  // namespace orvane::layout
