#include "plugins/window_manager/linux/window_manager.h"

#include <QEvent>
#include <QQuickWindow>
#include <QScreen>
#include <QTimer>
#include <utility>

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

  if (options.minimumSize) minimumSize_ = options.minimumSize;
  const QRect frame = window.frameGeometry();
  const bool center = options.center.value_or(false);
  // A centred window opens on the display under the pointer, any other where it is.
  const QScreen* screen = center ? screen_info::screenUnderCursor() : window.screen();
  FitRequest request;
  request.wanted = options.size.value_or(LogicalSize{frame.width(), frame.height()});
  request.minimum = minimumSize_.value_or(LogicalSize{});
  if (screen) request.workArea = workAreaOf(*screen);
  request.frame = frameExtents(window.frameMargins());
  if (!center || !screen) request.corner = SystemPoint{frame.x(), frame.y()};
  applyFit(window, request);
  unframedFit_ = window.isExposed() ? std::nullopt : std::optional(request);
}

void WindowManager::applyFit(QWindow& window, const FitRequest& request) {
  const WindowFit fit = fitWindow(request);
  const QMargins margins = window.frameMargins();
  if (minimumSize_) {
    fittedMinimum_ = QSize(fit.minimum.width, fit.minimum.height);
    window.setMinimumSize(clientSizeFor(*fittedMinimum_, margins));
  }
  watch(window);
  window.setGeometry(qRect(fit.inner));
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

void WindowManager::watch(QWindow& window) {
  if (watched_ == &window) return;
  if (watched_) watched_->removeEventFilter(this);
  watched_ = &window;
  window.installEventFilter(this);
}

bool WindowManager::eventFilter(QObject* watched, QEvent* event) {
  if (watched != watched_) return QObject::eventFilter(watched, event);
  QWindow* window = watched_;
  if (event->type() == QEvent::Expose && unframedFit_ && window->isExposed()) {
    // On screen now, with the frame the window manager gave it: when that is not the frame the
    // window was fitted with, fit it again, so that the whole frame lies on the work area.
    FitRequest request = *std::exchange(unframedFit_, std::nullopt);
    const FrameExtents frame = frameExtents(window->frameMargins());
    if (frame != request.frame) {
      request.frame = frame;
      applyFit(*window, request);
    }
  }
  const bool geometryMayHaveChanged =
      event->type() == QEvent::Resize || event->type() == QEvent::Expose;
  if (geometryMayHaveChanged && fittedMinimum_) {
    // The frame margins may be known only once the window is on screen: keep the hint exact.
    const QSize minimum = clientSizeFor(*fittedMinimum_, window->frameMargins());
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
