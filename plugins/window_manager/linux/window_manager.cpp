#include "plugins/window_manager/linux/window_manager.h"

#include <QEvent>
#include <QQuickWindow>
#include <QScreen>
#include <QTimer>

#include "plugins/screen_info/linux/displays.h"
#include "plugins/window_manager/linux/window_placement.h"

namespace velkin::window_manager {
namespace {

// Brings a maximised, minimised or full-screen window back to its normal state without showing
// a hidden one.
void restoreToNormal(QWindow& window) {
  const Qt::WindowStates special = Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen;
  if (window.windowStates() & special) window.setWindowStates(Qt::WindowNoState);
}

QSize qSize(const LogicalSize& size) {
  return QSize(size.width, size.height);
}

}  // namespace

WindowManager::WindowManager(std::function<QWindow*()> view) : view_(std::move(view)) {}

QWindow* WindowManager::topLevel() const {
  QWindow* window = view_ ? view_() : nullptr;
  while (window && window->parent()) window = window->parent();
  return window;
}

bool WindowManager::hasWindow() const {
  return topLevel() != nullptr;
}

void WindowManager::prepare(const std::optional<WindowOptions>& given) {
  QWindow& window = *topLevel();
  const WindowOptions options = given.value_or(WindowOptions{});
  restoreToNormal(window);
  if (options.title) window.setTitle(QString::fromStdString(*options.title));
  if (options.skipTaskbar) window.setFlag(Qt::Tool, *options.skipTaskbar);
  if (options.hideTitleBar) window.setFlag(Qt::FramelessWindowHint, *options.hideTitleBar);
  if (options.backgroundColor && options.backgroundColor->alpha != 0) {
    // What shows where the view draws nothing; a transparent colour leaves the view's own.
    const Rgba& color = *options.backgroundColor;
    if (auto* view = qobject_cast<QQuickWindow*>(view_())) {
      view->setColor(QColor(color.red, color.green, color.blue, color.alpha));
    }
  }

  const QMargins margins = window.frameMargins();
  if (options.minimumSize) {
    minimumSize_ = qSize(*options.minimumSize);
    window.setMinimumSize(clientSizeFor(*minimumSize_, margins));
    enforceMinimumSize(window);
  }
  const std::optional<QSize> size =
      options.size ? std::optional<QSize>(qSize(*options.size)) : std::nullopt;
  const QScreen* screen = screen_info::screenUnderCursor();
  const QRect workArea = screen ? screen->availableGeometry() : QRect();
  window.setGeometry(placeWindow(window.frameGeometry(), margins, size, minimumSize_,
                                 options.center.value_or(false) && screen, workArea));
}

void WindowManager::show() {
  QWindow* window = topLevel();
  if (window->windowStates() & Qt::WindowMinimized) {
    window->showNormal();
  } else {
    window->show();
  }
  window->requestActivate();
}

void WindowManager::focus() {
  QWindow* window = topLevel();
  window->raise();
  window->requestActivate();
  // The keyboard focus belongs in the view, as after any activation of the window.
  if (QWindow* view = view_(); view && view != window) view->requestActivate();
}

void WindowManager::close() {
  topLevel()->close();
}

void WindowManager::enforceMinimumSize(QWindow& window) {
  if (watched_ == &window) return;
  if (watched_) watched_->removeEventFilter(this);
  watched_ = &window;
  window.installEventFilter(this);
}

bool WindowManager::eventFilter(QObject* watched, QEvent* event) {
  const bool geometryMayHaveChanged =
      event->type() == QEvent::Resize || event->type() == QEvent::Expose;
  if (geometryMayHaveChanged && watched == watched_ && minimumSize_) {
    QWindow* window = watched_;
    // The frame margins are known only once the window is on screen: keep the hint exact.
    const QSize minimum = clientSizeFor(*minimumSize_, window->frameMargins());
    if (window->minimumSize() != minimum) window->setMinimumSize(minimum);
    const QSize size = window->size();
    if (size.width() < minimum.width() || size.height() < minimum.height()) {
      // Resized below the minimum by a window system that ignores the size hints: grow back,
      // once the resize that is being delivered has finished.
      QTimer::singleShot(0, window, [window, bounded = size.expandedTo(minimum)] {
        if (window->size() != bounded) window->resize(bounded);
      });
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace velkin::window_manager
