// The window-management plugin library: registration with the engine.
#pragma once

#include "engine/plugin_api.h"

#if defined(_WIN32)
#if defined(VELKIN_WINDOW_MANAGER_PLUGIN_IMPLEMENTATION)
#define VELKIN_WINDOW_MANAGER_PLUGIN_EXPORT __declspec(dllexport)
#else
#define VELKIN_WINDOW_MANAGER_PLUGIN_EXPORT __declspec(dllimport)
#endif
#else
#define VELKIN_WINDOW_MANAGER_PLUGIN_EXPORT __attribute__((visibility("default")))
#endif

// The name under which the host asks the engine for this plugin's registrar.
#define VELKIN_WINDOW_MANAGER_PLUGIN_NAME "window_manager"

#ifdef __cplusplus
inline constexpr char kWindowManagerPluginRegistrationName[] = VELKIN_WINDOW_MANAGER_PLUGIN_NAME;
extern "C" {
#endif

// Attaches the plugin to the engine of `registrar`; it serves its channel from then on and acts
// on the top-level window that holds the engine's view.
VELKIN_WINDOW_MANAGER_PLUGIN_EXPORT void velkin_window_manager_plugin_register(
    VelkinPluginRegistrar* registrar);

#ifdef __cplusplus
}  // extern "C"
#endif
