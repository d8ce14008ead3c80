#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

namespace orvane {

// The measurements of the maker's mark at one size, for the logo view. The colours are the
// theme's roles (primary to tertiary, on-primary letter), so they follow theme changes.
class LogoGeometry : public QObject {
  Q_OBJECT
  QML_ELEMENT

  Q_PROPERTY(qreal size READ size WRITE setSize NOTIFY sizeChanged)
  Q_PROPERTY(qreal cornerRadius READ cornerRadius NOTIFY cornerRadiusChanged)
  Q_PROPERTY(QString letter READ letter NOTIFY letterChanged)
  Q_PROPERTY(qreal letterSize READ letterSize NOTIFY letterSizeChanged)
  Q_PROPERTY(int letterWeight READ letterWeight NOTIFY letterWeightChanged)
  Q_PROPERTY(qreal lineHeight READ lineHeight NOTIFY lineHeightChanged)

 public:
  explicit LogoGeometry(QObject* parent = nullptr);

  qreal size() const { return size_; }
  void setSize(qreal size);
  qreal cornerRadius() const { return cornerRadius_; }
  QString letter() const { return letter_; }
  qreal letterSize() const { return letterSize_; }
  int letterWeight() const { return letterWeight_; }
  qreal lineHeight() const { return lineHeight_; }

 signals:
  void sizeChanged();
  void cornerRadiusChanged();
  void letterChanged();
  void letterSizeChanged();
  void letterWeightChanged();
  void lineHeightChanged();

 private:
  // Which measurements a new size changed.
  struct Changes {
    bool cornerRadius;
    bool letter;
    bool letterSize;
    bool letterWeight;
    bool lineHeight;
  };
  Changes measure();

  qreal size_ = 26;
  qreal cornerRadius_ = 0;
  QString letter_;
  qreal letterSize_ = 0;
  int letterWeight_ = 0;
  qreal lineHeight_ = 1;
};

}  // namespace orvane
