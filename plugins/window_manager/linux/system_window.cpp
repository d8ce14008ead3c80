#include "plugins/window_manager/system_window.h"

#include "engine/engine_qt.h"
#include "plugins/window_manager/linux/window_manager.h"

namespace velkin::window_manager {

std::unique_ptr<SystemWindow> systemWindow(VelkinPluginRegistrar* registrar) {
  return std::make_unique<WindowManager>([registrar] {
    return engine::windowOfNativeHandle(
        velkin_view_native_window(velkin_registrar_view(registrar)));
  });
}

}  // namespace velkin::window_manager
