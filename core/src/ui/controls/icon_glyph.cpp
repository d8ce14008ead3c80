#include "core/src/ui/controls/icon_glyph.h"

#include <QImage>
#include <QPainter>
#include <QQuickWindow>

namespace orvane {

IconGlyph::IconGlyph(QQuickItem* parent) : QQuickPaintedItem(parent) {
  setAntialiasing(true);
  setImplicitSize(size_, size_);
}

void IconGlyph::setGlyph(const QString& glyph) {
  if (glyph == glyph_) return;
  glyph_ = glyph;
  renderer_.reset();
  if (!glyph_.isEmpty()) {
    renderer_ = std::make_unique<QSvgRenderer>(
        QStringLiteral(":/qt/qml/Orvane/Ui/icons/%1.svg").arg(glyph_));
    if (!renderer_->isValid()) renderer_.reset();
  }
  emit glyphChanged();
  update();
}

void IconGlyph::setColor(const QColor& color) {
  if (color == color_) return;
  color_ = color;
  emit colorChanged();
  update();
}

void IconGlyph::setSize(qreal size) {
  if (size == size_) return;
  size_ = size;
  setImplicitSize(size_, size_);
  emit sizeChanged();
  update();
}

void IconGlyph::paint(QPainter* painter) {
  if (!renderer_ || width() <= 0 || height() <= 0) return;
  const qreal scale = window() ? window()->effectiveDevicePixelRatio() : 1.0;
  QImage shape(QSizeF(width() * scale, height() * scale).toSize(),
               QImage::Format_ARGB32_Premultiplied);
  shape.setDevicePixelRatio(scale);
  shape.fill(Qt::transparent);
  {
    QPainter shapePainter(&shape);
    shapePainter.setRenderHint(QPainter::Antialiasing);
    renderer_->render(&shapePainter, QRectF(0, 0, width(), height()));
    // Keep the drawing's coverage, take the colour.
    shapePainter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    shapePainter.fillRect(QRectF(0, 0, width(), height()), color_);
  }
  painter->drawImage(QPointF(0, 0), shape);
}

}  // namespace orvane
