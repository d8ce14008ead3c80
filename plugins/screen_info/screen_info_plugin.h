// The screen-information plugin library: registration with the engine.
#pragma once

#include "engine/plugin_api.h"

#if defined(_WIN32)
#if defined(VELKIN_SCREEN_INFO_PLUGIN_IMPLEMENTATION)
#define VELKIN_SCREEN_INFO_PLUGIN_EXPORT __declspec(dllexport)
#else
#define VELKIN_SCREEN_INFO_PLUGIN_EXPORT __declspec(dllimport)
#endif
#else
#define VELKIN_SCREEN_INFO_PLUGIN_EXPORT __attribute__((visibility("default")))
#endif

// The name under which the host asks the engine for this plugin's registrar.
#define VELKIN_SCREEN_INFO_PLUGIN_NAME "screen_info"

#ifdef __cplusplus
inline constexpr char kScreenInfoPluginRegistrationName[] = VELKIN_SCREEN_INFO_PLUGIN_NAME;
extern "C" {
#endif

// Attaches the plugin to the engine of `registrar`; it serves its channel from then on.
VELKIN_SCREEN_INFO_PLUGIN_EXPORT void velkin_screen_info_plugin_register(
    VelkinPluginRegistrar* registrar);

#ifdef __cplusplus
}  // extern "C"
#endif
