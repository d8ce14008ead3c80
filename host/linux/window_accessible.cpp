#include "host/linux/window_accessible.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QGuiApplication>
#include <QWindow>

#include "host/linux/engine_window.h"

namespace velkin {
namespace {

// The host window as a frame with the engine's view as its one child.
class HostWindowAccessible final : public QAccessibleObject {
 public:
  explicit HostWindowAccessible(EngineWindow* window) : QAccessibleObject(window) {}

  QWindow* window() const override { return hostWindow(); }

  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(qApp);
  }

  int childCount() const override { return contentInterface() ? 1 : 0; }

  QAccessibleInterface* child(int index) const override {
    return index == 0 ? contentInterface() : nullptr;
  }

  int indexOfChild(const QAccessibleInterface* child) const override {
    return child && child == contentInterface() ? 0 : -1;
  }

  QAccessibleInterface* focusChild() const override {
    QAccessibleInterface* content = contentInterface();
    if (!content) return nullptr;
    QAccessibleInterface* focused = content->focusChild();
    return focused ? focused : content;
  }

  QAccessibleInterface* childAt(int x, int y) const override {
    QAccessibleInterface* content = contentInterface();
    return content && content->rect().contains(x, y) ? content : nullptr;
  }

  QString text(QAccessible::Text t) const override {
    const EngineWindow* window = hostWindow();
    if (t == QAccessible::Name && window) return window->title();
    return {};
  }

  QAccessible::Role role() const override { return QAccessible::Window; }

  QAccessible::State state() const override {
    QAccessible::State state;
    const EngineWindow* window = hostWindow();
    if (!window) {
      state.invalid = true;
      return state;
    }
    if (!window->isVisible()) state.invisible = true;
    if (window->isActive() || (window->content() && window->content()->isActive())) {
      state.active = true;
    }
    if (window->visibility() == QWindow::Minimized) state.invisible = true;
    return state;
  }

  QRect rect() const override {
    const EngineWindow* window = hostWindow();
    return window ? QRect(window->mapToGlobal(QPoint(0, 0)), window->size()) : QRect();
  }

 private:
  EngineWindow* hostWindow() const { return static_cast<EngineWindow*>(object()); }

  // The view's tree once the window is on screen. Not before: the window shows itself after
  // the view's first frame, and Qt Quick resolves its accessibility properties once, at the
  // first question about any item; asked before the view's QML types are registered, every
  // role and name of the view would stay empty for the program's lifetime.
  QAccessibleInterface* contentInterface() const {
    const EngineWindow* window = hostWindow();
    QWindow* content = window && window->isVisible() ? window->content() : nullptr;
    return content ? content->accessibleRoot() : nullptr;
  }
};

}  // namespace

QAccessibleInterface* hostWindowAccessible(const QString& className, QObject* object) {
  if (className != QLatin1String("QWindow")) return nullptr;
  auto* window = dynamic_cast<EngineWindow*>(object);
  // Owned by Qt's accessibility cache from here on, which deletes it with its window.
  return window ? new HostWindowAccessible(window) : nullptr;
}

void installHostWindowAccessibility() {
  QAccessible::installFactory(&hostWindowAccessible);
}

}  // namespace velkin
