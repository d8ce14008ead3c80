#include "product/src/ui/results_view/live_scanning.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <chrono>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace velkin {

namespace {

constexpr std::chrono::milliseconds kLiveInterval{1000};

}  // namespace

LiveScanning::LiveScanning(QObject* parent) : QObject(parent) {
  timer_.setInterval(kLiveInterval);
  connect(&timer_, &QTimer::timeout, this, &LiveScanning::tick);
  // Coming back on screen: minimized windows are restored and then activated.
  connect(qApp, &QGuiApplication::applicationStateChanged, this, &LiveScanning::update);
}

void LiveScanning::follow(bool live, ResultsView view) {
  live_ = live;
  view_ = view;
  update();
}

void LiveScanning::update() {
  watchWindow();
  const bool scanning = liveScanning(live_, windowShown(), view_);
  if (scanning == timer_.isActive()) return;
  if (!scanning) {
    timer_.stop();
    return;
  }
  // Switched on, or back on screen: one scan at once, then one a second.
  timer_.start();
  tick();
}

void LiveScanning::tick() {
  if (!windowShown()) {
    timer_.stop();  // back on screen, update() starts it again
    return;
  }
  emit scanDue();
}

QQuickWindow* LiveScanning::window() const {
  const auto* item = parent() ? qobject_cast<QQuickItem*>(parent()->parent()) : nullptr;
  return item ? item->window() : nullptr;
}

void LiveScanning::watchWindow() {
  QWindow* top = window();
  while (top && top->parent()) top = top->parent();
  if (top == watchedWindow_) return;
  if (watchedWindow_) disconnect(watchedWindow_, nullptr, this, nullptr);
  watchedWindow_ = top;
  if (top) connect(top, &QWindow::visibilityChanged, this, &LiveScanning::update);
}

bool LiveScanning::windowShown() const {
  QQuickWindow* window = this->window();
  // Without a window (a bridge alone in a test) nothing hides the list.
  if (!window) return true;
  const QWindow* top = window;
  while (top->parent()) top = top->parent();
  const QWindow::Visibility visibility = top->visibility();
  if (visibility == QWindow::Minimized || visibility == QWindow::Hidden) return false;
#ifdef Q_OS_WIN
  // The view is a child of the host's native window, whose state Qt does not follow.
  const HWND root = ::GetAncestor(reinterpret_cast<HWND>(window->winId()), GA_ROOT);
  if (root && (::IsIconic(root) || !::IsWindowVisible(root))) return false;
#endif
  return true;
}

}  // namespace velkin
