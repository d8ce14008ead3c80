#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointF>

namespace orvane {

// Which of the keyboard and the pointer the user works with. A control that has the keyboard
// shows its focus ring while `keyboard` holds (from a key press until the next press of a mouse
// button, touch or pen), whatever moved the keyboard to it: Tab, a dialog that opened on it, a
// menu that gave it back; a click leaves no ring behind. `pointerActive` holds from a move or
// press of the pointer until the next key press: a menu follows the pointer's hover only then,
// so that entries scrolled under a resting pointer do not take the place the keys chose.
class FocusCue final : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

  Q_PROPERTY(bool keyboard READ keyboard NOTIFY keyboardChanged FINAL)
  Q_PROPERTY(bool pointerActive READ pointerActive NOTIFY pointerActiveChanged FINAL)

 public:
  explicit FocusCue(QObject* parent = nullptr);
  ~FocusCue() override;

  bool keyboard() const { return keyboard_; }
  bool pointerActive() const { return pointerActive_; }

 signals:
  void keyboardChanged();
  void pointerActiveChanged();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void setKeyboard(bool keyboard);
  void setPointerActive(bool active);

  bool keyboard_ = false;
  bool pointerActive_ = true;
  QPointF lastPointer_;
};

}  // namespace orvane
