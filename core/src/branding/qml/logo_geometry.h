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

  Q_PROPERTY(qreal size READ size WRITE setSize NOTIFY changed)
  Q_PROPERTY(qreal cornerRadius READ cornerRadius NOTIFY changed)
  Q_PROPERTY(QString letter READ letter NOTIFY changed)
  Q_PROPERTY(qreal letterSize READ letterSize NOTIFY changed)
  Q_PROPERTY(int letterWeight READ letterWeight NOTIFY changed)
  Q_PROPERTY(qreal lineHeight READ lineHeight NOTIFY changed)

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
  void changed();

 private:
  void measure();

  qreal size_ = 26;
  qreal cornerRadius_ = 0;
  QString letter_;
  qreal letterSize_ = 0;
  int letterWeight_ = 0;
  qreal lineHeight_ = 1;
};

}  // namespace orvane
