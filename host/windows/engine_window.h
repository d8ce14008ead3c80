#pragma once

#include <memory>

#include "engine/engine_api.h"
#include "host/windows/engine_project.h"
#include "host/windows/win32_window.h"

namespace velkin {

struct ViewControllerDeleter {
  void operator()(VelkinViewController* controller) const {
    velkin_view_controller_destroy(controller);
  }
};
using ViewControllerPtr = std::unique_ptr<VelkinViewController, ViewControllerDeleter>;

// The top-level window that hosts the engine's view: it creates the view controller (and with
// it the engine and the application), registers the native plugins, offers every message to the
// engine first and shows itself once the engine has drawn its next frame.
class EngineWindow : public Win32Window {
 public:
  explicit EngineWindow(EngineProject project);
  ~EngineWindow() override;

  VelkinViewController* viewController() const { return viewController_.get(); }

  // The exit code the application asked for when it ended the program (0 when it did not).
  int exitCode() const { return exitCode_; }

 protected:
  LRESULT handleMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) override;
  bool afterCreate() override;
  void beforeDestroy() override;

 private:
  EngineProject project_;
  // Declared after the project: destroyed first.
  ViewControllerPtr viewController_;
  int exitCode_ = 0;
};

// Posted to the window when the application asks to end the program; wparam holds the code.
inline constexpr UINT kApplicationEndedMessage = WM_APP + 1;

// Attaches the screen-information plugin and then the window-management plugin to the engine.
void registerNativePlugins(VelkinEngine* engine);

}  // namespace velkin
