#include "core/src/ui/controls/focus_cue.h"

#include <QCoreApplication>
#include <QEvent>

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
      break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::TouchBegin:
    case QEvent::TabletPress:
      setKeyboard(false);
      break;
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

}  // namespace orvane
