#pragma once

#include <QBackingStore>
#include <QWindow>
#include <memory>

#include "engine/engine_api.h"
#include "host/linux/engine_project.h"

namespace velkin {

// The host's top-level window: created hidden, it holds the engine's view as a child window
// that fills it, registers the plugins, and shows itself once the engine has drawn its next
// frame. Closing it ends the engine (while the native window still exists) and, when asked
// to, the event loop.
class EngineWindow final : public QWindow {
 public:
  explicit EngineWindow(EngineProject project);
  EngineWindow(const EngineWindow&) = delete;
  EngineWindow& operator=(const EngineWindow&) = delete;
  ~EngineWindow() override;

  // Creates the hidden native window of `size` logical pixels at `origin` (both made smaller or
  // moved as far as the work area of the display there needs), then the engine and its view.
  // True when all of them exist.
  bool open(const QString& title, QPoint origin, QSize size);

  // Shows the window in its normal state.
  void showInNormalState();

  void setQuitOnClose(bool quit) { quitOnClose_ = quit; }

  // The child window that fills the client area; null before open().
  QWindow* content() const { return content_; }

  // The window's accessible interface (see window_accessible.h). A plain window has none, and
  // assistive technology reaches only the top-level windows that have one.
  QAccessibleInterface* accessibleRoot() const override;

 protected:
  bool event(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;

 private:
  struct ViewControllerDeleter {
    void operator()(VelkinViewController* controller) const {
      velkin_view_controller_destroy(controller);
    }
  };

  bool afterCreate();
  void paintOwnSurface();
  void attachContent(QWindow* content);
  void fillWithContent();
  void beforeDestroy();

  EngineProject project_;
  std::unique_ptr<VelkinViewController, ViewControllerDeleter> viewController_;
  QWindow* content_ = nullptr;  // the engine's view; the view controller owns it
  // On Wayland only: the top-level's own buffer. A Wayland surface shows only once it has one,
  // and the engine's view, a subsurface of it, only with it; X shows a window without one.
  std::unique_ptr<QBackingStore> ownSurface_;
  bool quitOnClose_ = false;
};

}  // namespace velkin
