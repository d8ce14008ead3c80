#include "core/src/branding/qml/logo_geometry.h"

#include "core/src/branding/logo_metrics.h"

namespace orvane {

LogoGeometry::LogoGeometry(QObject* parent) : QObject(parent) {
  measure();
}

void LogoGeometry::setSize(qreal size) {
  if (size == size_) return;
  size_ = size;
  measure();
  emit changed();
}

void LogoGeometry::measure() {
  // Only the measurements are taken; the colours come from the animated theme in the view.
  const LogoMetrics metrics = logoMetrics(size_, ColorScheme{});
  cornerRadius_ = metrics.cornerRadius;
  letter_ = QString::fromUtf8(metrics.letter.data(), qsizetype(metrics.letter.size()));
  letterSize_ = metrics.letterSize;
  letterWeight_ = metrics.letterWeight;
  lineHeight_ = metrics.lineHeight;
}

}  // namespace orvane
