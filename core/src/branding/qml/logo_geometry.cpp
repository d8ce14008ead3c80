#include "core/src/branding/qml/logo_geometry.h"

#include <utility>

#include "core/src/branding/logo_metrics.h"

namespace orvane {

namespace {
// Stores `value` in `field`; whether that changed it.
template <class T>
bool replace(T& field, T value) {
  if (field == value) return false;
  field = std::move(value);
  return true;
}
}  // namespace

LogoGeometry::LogoGeometry(QObject* parent) : QObject(parent) {
  measure();
}

void LogoGeometry::setSize(qreal size) {
  if (size == size_) return;
  size_ = size;
  // Every measurement is in place before any of the signals goes out.
  const Changes changes = measure();
  emit sizeChanged();
  if (changes.cornerRadius) emit cornerRadiusChanged();
  if (changes.letter) emit letterChanged();
  if (changes.letterSize) emit letterSizeChanged();
  if (changes.letterWeight) emit letterWeightChanged();
  if (changes.lineHeight) emit lineHeightChanged();
}

LogoGeometry::Changes LogoGeometry::measure() {
  // Only the measurements are taken; the colours come from the animated theme in the view.
  const LogoMetrics metrics = logoMetrics(size_, ColorScheme{});
  return {
      .cornerRadius = replace(cornerRadius_, qreal(metrics.cornerRadius)),
      .letter = replace(letter_,
                        QString::fromUtf8(metrics.letter.data(), qsizetype(metrics.letter.size()))),
      .letterSize = replace(letterSize_, qreal(metrics.letterSize)),
      .letterWeight = replace(letterWeight_, int(metrics.letterWeight)),
      .lineHeight = replace(lineHeight_, qreal(metrics.lineHeight)),
  };
}

}  // namespace orvane
