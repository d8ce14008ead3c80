#pragma once

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QQuickPaintedItem>
#include <QSvgRenderer>
#include <memory>

namespace orvane {

// One of the module's outlined icons (icons/<glyph>.svg), drawn in one colour at `size`
// logical pixels. The drawing's own colours are ignored: only its shape counts.
class IconGlyph : public QQuickPaintedItem {
  Q_OBJECT
  QML_ELEMENT

  Q_PROPERTY(QString glyph READ glyph WRITE setGlyph NOTIFY glyphChanged)
  Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
  Q_PROPERTY(qreal size READ size WRITE setSize NOTIFY sizeChanged)

 public:
  explicit IconGlyph(QQuickItem* parent = nullptr);

  QString glyph() const { return glyph_; }
  void setGlyph(const QString& glyph);
  QColor color() const { return color_; }
  void setColor(const QColor& color);
  qreal size() const { return size_; }
  void setSize(qreal size);

  void paint(QPainter* painter) override;

 signals:
  void glyphChanged();
  void colorChanged();
  void sizeChanged();

 private:
  QString glyph_;
  QColor color_ = Qt::black;
  qreal size_ = 24;
  std::unique_ptr<QSvgRenderer> renderer_;
};

}  // namespace orvane
