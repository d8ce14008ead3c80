// The contract between a host program and the UI engine library.
//
// The engine runs the application library: it loads it from the project's application library
// path, calls its entry point and draws its views into a native child window (the "view") that
// the host places inside its own top-level window. A view controller owns the engine and the
// view; destroying the controller ends both.
//
// Rules that hold for every function below:
//  - Every call is made on the thread that runs the host's message loop (the UI thread), and
//    every callback of the engine is called on that thread.
//  - Text is UTF-8 unless said otherwise. Paths are wide strings on Windows, UTF-8 elsewhere.
//  - Strings passed in are only read during the call; the engine copies what it keeps.
//  - Handles are opaque. Null handles are accepted wherever a handle is passed and make the call
//    do nothing (or return null, false or 0).
//
// The engine library's file is velkin_engine (velkin_engine.dll on Windows,
// libvelkin_engine.so elsewhere); plugin libraries and hosts import from it at load time.
#pragma once

#include <stddef.h>
#include <stdint.h>

#if defined(_WIN32)
#include <windows.h>
#endif

#if defined(_WIN32)
#if defined(VELKIN_ENGINE_IMPLEMENTATION)
#define VELKIN_ENGINE_EXPORT __declspec(dllexport)
#else
#define VELKIN_ENGINE_EXPORT __declspec(dllimport)
#endif
#else
#define VELKIN_ENGINE_EXPORT __attribute__((visibility("default")))
#endif

#ifdef __cplusplus
extern "C" {
#endif

// Opaque handles.
typedef struct VelkinEngine VelkinEngine;
typedef struct VelkinViewController VelkinViewController;
typedef struct VelkinView VelkinView;
typedef struct VelkinPluginRegistrar VelkinPluginRegistrar;

// The view's native window, which the host makes a child of its own top-level window:
//  - Windows: an HWND. A visible child window (WS_CHILD) that waits in a hidden window of the
//    engine's until the host adopts it with SetParent and sizes it with MoveWindow. The engine
//    keeps its drawing filling that window and passes the keyboard focus it gets on to the
//    drawing. It lives as long as the view.
//  - Other platforms (Qt hosts): the view's QWindow*, as an integer. The host makes it a child of
//    its own top-level QWindow with QWindow::setParent and keeps its geometry filling it
//    (engine_qt.h turns the value back into the QWindow*).
#if defined(_WIN32)
typedef wchar_t VelkinPathChar;
typedef HWND VelkinNativeWindow;
#else
typedef char VelkinPathChar;
typedef uintptr_t VelkinNativeWindow;
#endif

// What the engine needs in order to start the application. Relative paths are resolved
// against the folder of the running program.
typedef struct VelkinEngineProject {
  const VelkinPathChar* assets_path;               // the application's asset folder
  const VelkinPathChar* icu_data_path;             // ICU data file; an engine may ignore it
  const VelkinPathChar* application_library_path;  // the application library to load
  const char* entry_point;                         // null: the library's default entry point
  int entry_point_argument_count;                  // 0 when there are none
  const char* const* entry_point_arguments;        // UTF-8; null when the count is 0
} VelkinEngineProject;

// Creates an engine for the project. Null when the engine cannot be created (its own
// diagnostics go to standard error).
VELKIN_ENGINE_EXPORT VelkinEngine* velkin_engine_create(const VelkinEngineProject* project);

// Destroys an engine that was never handed to a view controller.
VELKIN_ENGINE_EXPORT void velkin_engine_destroy(VelkinEngine* engine);

// Creates a view controller of the given size in physical pixels around the engine, which it
// takes over in every case (also when creation fails, the engine is then destroyed). Starts the
// application. Null when the view cannot be created.
VELKIN_ENGINE_EXPORT VelkinViewController* velkin_view_controller_create(int width, int height,
                                                                         VelkinEngine* engine);

// Ends the view and the engine, and with them the application and its plugins.
VELKIN_ENGINE_EXPORT void velkin_view_controller_destroy(VelkinViewController* controller);

// The engine and the view of a controller; both live as long as the controller.
VELKIN_ENGINE_EXPORT VelkinEngine* velkin_view_controller_engine(VelkinViewController* controller);
VELKIN_ENGINE_EXPORT VelkinView* velkin_view_controller_view(VelkinViewController* controller);

// Produces a frame even when nothing changed (so that a next-frame callback set after the first
// frame still fires).
VELKIN_ENGINE_EXPORT void velkin_view_controller_force_redraw(VelkinViewController* controller);

// The view's native window (see VelkinNativeWindow).
VELKIN_ENGINE_EXPORT VelkinNativeWindow velkin_view_native_window(VelkinView* view);

// Calls `callback` once, after the engine's next frame, and then forgets it. A later call
// replaces a callback that has not fired yet.
typedef void (*VelkinNextFrameCallback)(void* user_data);
VELKIN_ENGINE_EXPORT void velkin_engine_set_next_frame_callback(VelkinEngine* engine,
                                                                VelkinNextFrameCallback callback,
                                                                void* user_data);

// Ending the program. The application asks for it with an exit code (velkin_engine_exit), for
// example 1 when it cannot start; the engine hands the code to the host's exit callback on a
// later turn of the loop, never during the application's call. The host then closes its window,
// ends its loop and exits with that code. Without a callback the engine ends Qt's event loop
// with the code (a Qt host whose loop runs there). A later call replaces the callback; null
// clears it.
typedef void (*VelkinExitCallback)(int exit_code, void* user_data);
VELKIN_ENGINE_EXPORT void velkin_engine_set_exit_callback(VelkinEngine* engine,
                                                          VelkinExitCallback callback,
                                                          void* user_data);
VELKIN_ENGINE_EXPORT void velkin_engine_exit(VelkinEngine* engine, int exit_code);

// Makes the engine pick up fonts that were installed or removed while it runs.
VELKIN_ENGINE_EXPORT void velkin_engine_reload_system_fonts(VelkinEngine* engine);

// The registrar through which the plugin registered under `plugin_name` attaches itself to the
// engine (see plugin_api.h). The registrar lives as long as the engine.
VELKIN_ENGINE_EXPORT VelkinPluginRegistrar* velkin_engine_plugin_registrar(VelkinEngine* engine,
                                                                           const char* plugin_name);

// Points the engine's own diagnostics at the process's current standard output and error
// (after the host opened a console).
VELKIN_ENGINE_EXPORT void velkin_engine_resync_output_streams(void);

// The application's side of the plugin channels: calls `method` on the handler of `channel`
// with `arguments_json` (UTF-8 JSON text; null means JSON null). The reply arrives later,
// never during this call, through `reply` (see plugin_api.h for the reply kinds).
typedef enum VelkinReplyKind {
  VELKIN_REPLY_SUCCESS = 0,          // `json` holds the result (JSON text, "null" for none)
  VELKIN_REPLY_ERROR = 1,            // `error_code`, `error_message`, and `json` for details
  VELKIN_REPLY_NOT_IMPLEMENTED = 2,  // no handler on the channel, or it does not know the method
} VelkinReplyKind;

typedef struct VelkinMethodResult {
  VelkinReplyKind kind;
  const char* json;           // success: the result; error: the details or null
  const char* error_code;     // error only
  const char* error_message;  // error only, may be empty
} VelkinMethodResult;

// `result` and its strings are valid only during the callback.
typedef void (*VelkinReplyCallback)(const VelkinMethodResult* result, void* user_data);
VELKIN_ENGINE_EXPORT void velkin_engine_invoke_method(VelkinEngine* engine, const char* channel,
                                                      const char* method,
                                                      const char* arguments_json,
                                                      VelkinReplyCallback reply, void* user_data);

// The engine that started the calling application (the application library's entry point takes
// no arguments); null outside an application.
VELKIN_ENGINE_EXPORT VelkinEngine* velkin_engine_of_application(void);

#if defined(_WIN32)
// Offers a message of the host's top-level window to the engine (and through it to the plugins'
// window message delegates) before the host handles it. Returns nonzero when it was handled;
// `*result` then holds the value the window procedure returns, and the host does nothing else
// for that message.
VELKIN_ENGINE_EXPORT int velkin_view_controller_handle_window_message(
    VelkinViewController* controller, HWND window, UINT message, WPARAM wparam, LPARAM lparam,
    LRESULT* result);

// The DPI of a monitor (96 at 100 % scale).
VELKIN_ENGINE_EXPORT UINT velkin_monitor_dpi(HMONITOR monitor);
#endif

#ifdef __cplusplus
}  // extern "C"
#endif
