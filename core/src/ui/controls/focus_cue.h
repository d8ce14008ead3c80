#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

namespace orvane {

// Whether the user is working with the keyboard: true from a key press until the next press of
// a mouse button, touch or pen. A control that has the keyboard shows its focus ring while this
// holds, whatever moved the keyboard to it (Tab, a dialog that opened on it, a menu that gave it
// back), and a click does not leave a ring behind.
class FocusCue final : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

  Q_PROPERTY(bool keyboard READ keyboard NOTIFY keyboardChanged FINAL)

 public:
  explicit FocusCue(QObject* parent = nullptr);
  ~FocusCue() override;

  bool keyboard() const { return keyboard_; }

 signals:
  void keyboardChanged();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void setKeyboard(bool keyboard);

  bool keyboard_ = false;
};

}  // namespace orvane
