#include "core/src/ui/controls/focus_cue.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMouseEvent>

namespace orvane {

FocusCue::FocusCue(QObject* parent) : QObject(parent) {
  // Every input event of the program passes the application's filters first.
  if (QCoreApplication* application = QCoreApplication::instance()) {
    application->installEventFilter(this);
  }
}

FocusCue::~FocusCue() {
  if (QCoreApplication* application = QCoreApplication::instance()) {
    application->removeEventFilter(this);
  }
}

bool FocusCue::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
      setKeyboard(true);
      setPointerActive(false);
      break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::TouchBegin:
    case QEvent::TabletPress:
      setKeyboard(false);
      setPointerActive(true);
      break;
    case QEvent::MouseMove: {
      // Only a move of the pointer itself: a window may repeat a move where nothing moved.
      const QPointF at = static_cast<QMouseEvent*>(event)->globalPosition();
      if (at != lastPointer_) {
        lastPointer_ = at;
        setPointerActive(true);
      }
      break;
    }
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

void FocusCue::setKeyboard(bool keyboard) {
  if (keyboard_ == keyboard) return;
  keyboard_ = keyboard;
  emit keyboardChanged();
}

void FocusCue::setPointerActive(bool active) {
  if (pointerActive_ == active) return;
  pointerActive_ = active;
  emit pointerActiveChanged();
}

}  // namespace orvane
