#include "host/linux/engine_window.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <QResizeEvent>
#include <QScreen>
#include <cmath>

#include "engine/engine_qt.h"
#include "plugins/screen_info/screen_info_plugin.h"
#include "plugins/window_manager/window_fit.h"
#include "plugins/window_manager/window_manager_plugin.h"

namespace velkin {
namespace {

// Screen information first: window management relies on it.
void registerNativePlugins(VelkinEngine* engine) {
  velkin_screen_info_plugin_register(
      velkin_engine_plugin_registrar(engine, VELKIN_SCREEN_INFO_PLUGIN_NAME));
  velkin_window_manager_plugin_register(
      velkin_engine_plugin_registrar(engine, VELKIN_WINDOW_MANAGER_PLUGIN_NAME));
}

// The first window of `size` at `origin`, within the work area of the display there (or the
// primary one): the application sizes it again, but it may not get to.
QRect fittedGeometry(QPoint origin, QSize size) {
  namespace wm = window_manager;
  const QScreen* screen = QGuiApplication::screenAt(origin);
  if (!screen) screen = QGuiApplication::primaryScreen();
  wm::FitRequest request;
  request.wanted = {size.width(), size.height()};
  if (screen) {
    const QRect area = screen->availableGeometry();
    request.workArea = {area.x(), area.y(), area.width(), area.height()};
  }
  request.corner = wm::SystemPoint{origin.x(), origin.y()};
  const wm::SystemRect fitted = wm::fitWindow(request).inner;
  return QRect(fitted.x, fitted.y, fitted.width, fitted.height);
}

}  // namespace

EngineWindow::EngineWindow(EngineProject project) : project_(std::move(project)) {}

EngineWindow::~EngineWindow() {
  beforeDestroy();
}

bool EngineWindow::open(const QString& title, QPoint origin, QSize size) {
  beforeDestroy();
  destroy();
  setTitle(title);
  setGeometry(fittedGeometry(origin, size));
  create();  // the native window, still hidden
  if (!handle()) return false;
  if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
    ownSurface_ = std::make_unique<QBackingStore>(this);
  }
  return afterCreate();
}

bool EngineWindow::afterCreate() {
  const qreal ratio = devicePixelRatio();
  const int width = static_cast<int>(std::lround(size().width() * ratio));
  const int height = static_cast<int>(std::lround(size().height() * ratio));
  const EngineProjectView project(project_);
  viewController_.reset(
      velkin_view_controller_create(width, height, velkin_engine_create(project.get())));
  VelkinEngine* engine = velkin_view_controller_engine(viewController_.get());
  VelkinView* view = velkin_view_controller_view(viewController_.get());
  QWindow* content = engine::windowOfNativeHandle(velkin_view_native_window(view));
  if (!engine || !content) return false;

  registerNativePlugins(engine);
  attachContent(content);
  velkin_engine_set_next_frame_callback(
      engine, [](void* self) { static_cast<EngineWindow*>(self)->showInNormalState(); }, this);
  // A frame must follow even when the first one was finished before the callback was set.
  velkin_view_controller_force_redraw(viewController_.get());
  return true;
}

QAccessibleInterface* EngineWindow::accessibleRoot() const {
  return QAccessible::queryAccessibleInterface(const_cast<EngineWindow*>(this));
}

void EngineWindow::showInNormalState() {
  showNormal();
}

void EngineWindow::attachContent(QWindow* content) {
  content_ = content;
  content_->setParent(this);
  fillWithContent();
  content_->show();  // visible inside its parent, which is still hidden
}

void EngineWindow::fillWithContent() {
  if (content_) content_->setGeometry(QRect(QPoint(0, 0), size()));
}

void EngineWindow::paintOwnSurface() {
  if (!ownSurface_ || !isExposed()) return;
  // The engine's view covers all of it; the colour shows only while the view has not drawn.
  const QRect area(QPoint(0, 0), size());
  ownSurface_->resize(size());
  ownSurface_->beginPaint(area);
  {
    QPainter painter(ownSurface_->paintDevice());
    painter.fillRect(area, QGuiApplication::palette().window());
  }
  ownSurface_->endPaint();
  ownSurface_->flush(area);
}

void EngineWindow::beforeDestroy() {
  if (!viewController_) return;
  content_ = nullptr;
  // The engine and the application end while the native window still exists.
  viewController_.reset();
}

bool EngineWindow::event(QEvent* event) {
  if (event->type() == QEvent::Close) {
    beforeDestroy();
    const bool handled = QWindow::event(event);
    if (quitOnClose_ && event->isAccepted()) QCoreApplication::quit();
    return handled;
  }
  if (event->type() == QEvent::Expose || event->type() == QEvent::UpdateRequest) {
    paintOwnSurface();
  }
  return QWindow::event(event);
}

void EngineWindow::resizeEvent(QResizeEvent* event) {
  QWindow::resizeEvent(event);
  fillWithContent();
}

void EngineWindow::focusInEvent(QFocusEvent* event) {
  QWindow::focusInEvent(event);
  // The keyboard belongs in the engine's view whenever the window is activated.
  if (content_) content_->requestActivate();
}

}  // namespace velkin
