#include "host/windows/engine_window.h"

#include <string>
#include <utility>
#include <vector>

#include "plugins/screen_info/screen_info_plugin.h"
#include "plugins/window_manager/window_manager_plugin.h"

namespace velkin {
namespace {

ViewControllerPtr createViewController(int width, int height, const EngineProject& project) {
  std::vector<const char*> arguments;
  arguments.reserve(project.entryPointArguments.size());
  for (const std::string& argument : project.entryPointArguments) {
    arguments.push_back(argument.c_str());
  }
  VelkinEngineProject description{};
  description.assets_path = project.assetsPath.c_str();
  description.icu_data_path = project.icuDataPath.c_str();
  description.application_library_path = project.applicationLibraryPath.c_str();
  description.entry_point = nullptr;
  description.entry_point_argument_count = static_cast<int>(arguments.size());
  description.entry_point_arguments = arguments.empty() ? nullptr : arguments.data();

  VelkinEngine* engine = velkin_engine_create(&description);
  // The controller takes the engine over, also when it fails.
  return ViewControllerPtr(velkin_view_controller_create(width, height, engine));
}

}  // namespace

EngineWindow::EngineWindow(EngineProject project) : project_(std::move(project)) {}

EngineWindow::~EngineWindow() = default;

bool EngineWindow::afterCreate() {
  if (!Win32Window::afterCreate()) return false;

  const RECT area = clientArea();
  viewController_ = createViewController(area.right - area.left, area.bottom - area.top, project_);
  VelkinEngine* const engine = velkin_view_controller_engine(viewController_.get());
  VelkinView* const view = velkin_view_controller_view(viewController_.get());
  if (!viewController_ || !engine || !view) return false;

  registerNativePlugins(engine);
  // The application ends the program (a start that failed, say): the window goes, and with it
  // the message loop. Posted, because the engine is still on the stack when it calls.
  velkin_engine_set_exit_callback(
      engine,
      [](int exitCode, void* self) {
        if (const HWND window = static_cast<EngineWindow*>(self)->windowHandle()) {
          PostMessageW(window, kApplicationEndedMessage, static_cast<WPARAM>(exitCode), 0);
        }
      },
      this);
  attachContent(velkin_view_native_window(view));
  velkin_engine_set_next_frame_callback(
      engine, [](void* self) { static_cast<EngineWindow*>(self)->showNormal(); }, this);
  velkin_view_controller_force_redraw(viewController_.get());
  return true;
}

LRESULT EngineWindow::handleMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (viewController_) {
    LRESULT result = 0;
    if (velkin_view_controller_handle_window_message(viewController_.get(), window, message, wparam,
                                                     lparam, &result)) {
      // The window is gone whatever the engine did with WM_DESTROY: the view controller must
      // still end and the loop must still stop, or a windowless process would linger.
      if (message == WM_DESTROY) Win32Window::handleMessage(window, message, wparam, lparam);
      return result;
    }
  }
  if (message == kApplicationEndedMessage) {
    exitCode_ = static_cast<int>(wparam);
    DestroyWindow(window);
    return 0;
  }
  if (message == WM_FONTCHANGE && viewController_) {
    velkin_engine_reload_system_fonts(velkin_view_controller_engine(viewController_.get()));
  }
  return Win32Window::handleMessage(window, message, wparam, lparam);
}

void EngineWindow::beforeDestroy() {
  if (viewController_) {
    // Cleared before the controller ends, so that messages sent while the engine shuts down no
    // longer reach it.
    ViewControllerPtr ending = std::move(viewController_);
    ending.reset();
  }
  Win32Window::beforeDestroy();
}

void registerNativePlugins(VelkinEngine* engine) {
  velkin_screen_info_plugin_register(
      velkin_engine_plugin_registrar(engine, kScreenInfoPluginRegistrationName));
  velkin_window_manager_plugin_register(
      velkin_engine_plugin_registrar(engine, kWindowManagerPluginRegistrationName));
}

}  // namespace velkin
