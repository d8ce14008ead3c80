#pragma once

#include <memory>

#include "engine/plugin_api.h"
#include "plugins/window_manager/window_methods.h"

namespace velkin::window_manager {

// The calls of this system on the top-level window of `registrar`'s view; each platform's
// window manager gives it.
std::unique_ptr<SystemWindow> systemWindow(VelkinPluginRegistrar* registrar);

}  // namespace velkin::window_manager
