#include "core/src/ui/controls/theme.h"

namespace orvane {

Theme::Theme(QObject* parent) : QObject(parent) {
  current_.fill(QColor(Qt::white));
  from_ = to_ = current_;
  animation_.setStartValue(0.0);
  animation_.setEndValue(1.0);
  animation_.setEasingCurve(QEasingCurve::Linear);
  animation_.setDuration(duration_);
  connect(&animation_, &QVariantAnimation::valueChanged, this,
          [this](const QVariant& value) { step(value.toReal()); });
}

void Theme::setScheme(const QVariantMap& scheme) {
  if (scheme == scheme_ && hasScheme_) return;
  scheme_ = scheme;
  to_ = colorsOf(scheme, to_);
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

Theme::Colors Theme::colorsOf(const QVariantMap& scheme, const Colors& fallback) {
  static const std::array<const char*, roleCount> kNames = {
#define ORVANE_ROLE_NAME(name) #name,
      ORVANE_THEME_ROLES(ORVANE_ROLE_NAME)
#undef ORVANE_ROLE_NAME
  };
  Colors colors = fallback;
  for (int role = 0; role < roleCount; ++role) {
    const auto found = scheme.constFind(QString::fromLatin1(kNames[role]));
    if (found != scheme.constEnd()) colors[role] = found->value<QColor>();
  }
  return colors;
}

QColor Theme::blend(const QColor& from, const QColor& to, qreal progress) {
  // Each channel moves in a straight line from the old colour to the new one.
  const auto mix = [progress](float a, float b) { return a + (b - a) * float(progress); };
  return QColor::fromRgbF(mix(from.redF(), to.redF()), mix(from.greenF(), to.greenF()),
                          mix(from.blueF(), to.blueF()), mix(from.alphaF(), to.alphaF()));
}

void Theme::step(qreal progress) {
  if (progress >= 1.0) {
    current_ = to_;
  } else {
    for (int role = 0; role < roleCount; ++role) {
      current_[role] = blend(from_[role], to_[role], progress);
    }
  }
  emit colorsChanged();
}

}  // namespace orvane
