#include "engine/src/view.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <cmath>

#if defined(_WIN32)
#include "engine/src/view_container_windows.h"
#endif

namespace engine {

View::View(QSize physicalSize) : window_(std::make_unique<QQuickWindow>()) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  const qreal ratio = screen ? screen->devicePixelRatio() : 1.0;
  window_->resize(static_cast<int>(std::lround(physicalSize.width() / ratio)),
                  static_cast<int>(std::lround(physicalSize.height() / ratio)));
  window_->setFlag(Qt::FramelessWindowHint);
#if defined(_WIN32)
  container_ = std::make_unique<ViewContainer>(*window_, physicalSize);
#endif
  connect(window_.get(), &QQuickWindow::frameSwapped, this, &View::frameCompleted,
          Qt::QueuedConnection);
}

View::~View() {
  nextFrame_ = nullptr;
#if defined(_WIN32)
  // The view's native window goes first, while its container still exists.
  container_->forgetView();
  window_.reset();
  container_.reset();
#else
  window_.reset();
#endif
}

VelkinNativeWindow View::nativeWindow() {
#if defined(_WIN32)
  return container_->handle();
#else
  return reinterpret_cast<VelkinNativeWindow>(window_.get());
#endif
}

void View::setNextFrameCallback(std::function<void()> callback) {
  nextFrame_ = std::move(callback);
}

void View::forceRedraw() {
  if (window_->isExposed()) {
    window_->update();
    return;
  }
  if (hiddenFrameQueued_) return;
  hiddenFrameQueued_ = true;
  QTimer::singleShot(0, this, [this] {
    hiddenFrameQueued_ = false;
    // An exposed window reports its own frame; only a hidden one completes here.
    if (!window_->isExposed()) frameCompleted();
  });
}

void View::frameCompleted() {
  if (!nextFrame_) return;
  auto callback = std::exchange(nextFrame_, nullptr);
  callback();
}

}  // namespace engine
