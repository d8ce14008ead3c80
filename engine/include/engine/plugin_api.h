// The contract between the UI engine and its native plugins.
//
// A plugin library exports one registration function that takes the registrar the host got
// from velkin_engine_plugin_registrar(). Through the registrar the plugin serves named channels:
// the application calls a method on a channel (velkin_engine_invoke_method) with JSON arguments
// and gets a reply later. The engine owns the registrar; it tells the plugin when it ends so
// that the plugin can release what it holds.
//
// Every function is called on the UI thread, and every callback comes on it.
#pragma once

#include "engine/engine_api.h"

#ifdef __cplusplus
extern "C" {
#endif

// One pending reply. Answer it exactly once, now or later, with one of the three
// velkin_reply_* functions; the handle is gone afterwards. A reply still pending when the
// engine ends is dropped by the engine.
typedef struct VelkinMethodReply VelkinMethodReply;

// A method call on a channel: `method` and `arguments_json` (UTF-8 JSON text, "null" when the
// caller gave none) are valid only during the call.
typedef void (*VelkinMethodHandler)(const char* method, const char* arguments_json,
                                    VelkinMethodReply* reply, void* user_data);

// Sets the handler of `channel`, replacing an earlier one; a null handler removes it. Calls on
// a channel without a handler are answered "not implemented".
VELKIN_ENGINE_EXPORT void velkin_registrar_set_method_handler(VelkinPluginRegistrar* registrar,
                                                              const char* channel,
                                                              VelkinMethodHandler handler,
                                                              void* user_data);

// The replies. `result_json` null means JSON null; `details_json` may be null.
VELKIN_ENGINE_EXPORT void velkin_reply_success(VelkinMethodReply* reply, const char* result_json);
VELKIN_ENGINE_EXPORT void velkin_reply_error(VelkinMethodReply* reply, const char* code,
                                             const char* message, const char* details_json);
VELKIN_ENGINE_EXPORT void velkin_reply_not_implemented(VelkinMethodReply* reply);

// The engine's view; its native window lies inside the host's top-level window.
VELKIN_ENGINE_EXPORT VelkinView* velkin_registrar_view(VelkinPluginRegistrar* registrar);

// Called once when the engine ends; the registrar is still usable during the call and gone
// after it, with the plugin's channels. Setting it again replaces the earlier callback.
typedef void (*VelkinRegistrarDestroyedCallback)(void* user_data);
VELKIN_ENGINE_EXPORT void velkin_registrar_set_destroyed_callback(
    VelkinPluginRegistrar* registrar, VelkinRegistrarDestroyedCallback callback, void* user_data);

#if defined(_WIN32)
// A delegate that sees every message of the host's top-level window before the host does (the
// host offers each message to the engine first). Returns nonzero when it handled the message,
// with the window procedure's result in `*result`; the first delegate that handles a message
// ends its offering.
typedef int (*VelkinWindowMessageDelegate)(HWND window, UINT message, WPARAM wparam, LPARAM lparam,
                                           LRESULT* result, void* user_data);

VELKIN_ENGINE_EXPORT void velkin_registrar_add_window_message_delegate(
    VelkinPluginRegistrar* registrar, VelkinWindowMessageDelegate delegate, void* user_data);
VELKIN_ENGINE_EXPORT void velkin_registrar_remove_window_message_delegate(
    VelkinPluginRegistrar* registrar, VelkinWindowMessageDelegate delegate);
#endif

#ifdef __cplusplus
}  // extern "C"
#endif
