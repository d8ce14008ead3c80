#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

namespace orvane {

// The desktop's light or dark preference, as the application root sees it. Whoever starts the
// application keeps it current (from the desktop's settings); the root follows every change
// while the theme mode is system.
class DesktopBrightness : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("supplied by start-up")

  Q_PROPERTY(bool prefersDark READ prefersDark NOTIFY prefersDarkChanged)

 public:
  explicit DesktopBrightness(bool prefersDark = false, QObject* parent = nullptr)
      : QObject(parent), prefersDark_(prefersDark) {}

  bool prefersDark() const { return prefersDark_; }
  void setPrefersDark(bool dark) {
    if (dark == prefersDark_) return;
    prefersDark_ = dark;
    emit prefersDarkChanged();
  }

 signals:
  void prefersDarkChanged();

 private:
  bool prefersDark_;
};

}  // namespace orvane
