#include "core/src/ui/controls/theme.h"

namespace orvane {

ThemeColors ThemeColors::of(const ColorScheme& scheme) {
  ThemeColors colors;
#define ORVANE_ROLE_COLOR(name) colors.name = QColor::fromRgba(scheme.name);
  ORVANE_THEME_ROLES(ORVANE_ROLE_COLOR)
#undef ORVANE_ROLE_COLOR
  return colors;
}

Theme::Theme(QObject* parent) : QObject(parent) {
  animation_.setStartValue(0.0);
  animation_.setEndValue(1.0);
  animation_.setEasingCurve(QEasingCurve::Linear);
  animation_.setDuration(duration_);
  connect(&animation_, &QVariantAnimation::valueChanged, this,
          [this](const QVariant& value) { step(value.toReal()); });
}

void Theme::setScheme(const ThemeColors& scheme) {
  if (scheme == scheme_ && hasScheme_) return;
  scheme_ = scheme;
  animation_.stop();
  if (!hasScheme_ || duration_ <= 0) {
    // Nothing to change from yet: the first scheme is simply there.
    hasScheme_ = true;
    step(1.0);
  } else {
    from_ = current_;
    animation_.setDuration(duration_);
    animation_.start();
  }
  emit schemeChanged();
}

void Theme::setDark(bool dark) {
  if (dark == dark_) return;
  dark_ = dark;
  emit darkChanged();
}

void Theme::setColorChangeDuration(int milliseconds) {
  if (milliseconds == duration_) return;
  duration_ = milliseconds;
  emit colorChangeDurationChanged();
}

QFont Theme::font(int pixelSize, QFont::Weight weight) {
  QFont font;
  font.setPixelSize(pixelSize);
  font.setWeight(weight);
  // Set explicitly so that no style's button font (capitals, spacing) shows through.
  font.setCapitalization(QFont::MixedCase);
  font.setLetterSpacing(QFont::AbsoluteSpacing, 0);
  return font;
}

QColor Theme::blend(const QColor& from, const QColor& to, qreal progress) {
  // Each channel moves in a straight line from the old colour to the new one.
  const auto mix = [progress](float a, float b) { return a + (b - a) * float(progress); };
  return QColor::fromRgbF(mix(from.redF(), to.redF()), mix(from.greenF(), to.greenF()),
                          mix(from.blueF(), to.blueF()), mix(from.alphaF(), to.alphaF()));
}

void Theme::step(qreal progress) {
  if (progress >= 1.0) {
    current_ = scheme_;
  } else {
#define ORVANE_ROLE_STEP(name) current_.name = blend(from_.name, scheme_.name, progress);
    ORVANE_THEME_ROLES(ORVANE_ROLE_STEP)
#undef ORVANE_ROLE_STEP
  }
  emit colorsChanged();
}

}  // namespace orvane
