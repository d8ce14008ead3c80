// The C contract (engine_api.h, plugin_api.h) and the Qt access (engine_qt.h) over the engine's
// classes. Handles are the classes themselves behind opaque pointer types.

#include <QGuiApplication>
#include <QQuickWindow>
#include <cstdio>
#include <exception>
#include <memory>
#include <type_traits>

#include "engine/engine_api.h"
#include "engine/engine_qt.h"
#include "engine/plugin_api.h"
#include "engine/src/engine.h"
#include "engine/src/project_paths.h"
#include "engine/src/system_fonts.h"
#include "engine/src/view.h"
#include "engine/src/view_controller.h"

namespace {

engine::Engine* fromHandle(VelkinEngine* handle) {
  return reinterpret_cast<engine::Engine*>(handle);
}
VelkinEngine* toHandle(engine::Engine* engine) {
  return reinterpret_cast<VelkinEngine*>(engine);
}
engine::ViewController* fromHandle(VelkinViewController* handle) {
  return reinterpret_cast<engine::ViewController*>(handle);
}
engine::View* fromHandle(VelkinView* handle) {
  return reinterpret_cast<engine::View*>(handle);
}
VelkinView* toHandle(engine::View* view) {
  return reinterpret_cast<VelkinView*>(view);
}
engine::PluginRegistrar* fromHandle(VelkinPluginRegistrar* handle) {
  return reinterpret_cast<engine::PluginRegistrar*>(handle);
}

void reportFailure(const char* what, const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "velkin engine: %s: %s\n", what, e.what());
  } catch (...) {
    std::fprintf(stderr, "velkin engine: %s\n", what);
  }
}

QString pathText(const VelkinPathChar* path) {
  if (!path) return {};
#if defined(_WIN32)
  return QString::fromWCharArray(path);
#else
  return QString::fromUtf8(path);
#endif
}

// Qt Quick needs a GUI application object; a host that has none (the Windows host runs its own
// message loop) gets one that lives as long as the process.
bool ensureGuiApplication() {
  if (QCoreApplication::instance())
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance());
  static int argc = 1;
  static char name[] = "velkin";
  static char* argv[] = {name, nullptr};
  static QGuiApplication* application = new QGuiApplication(argc, argv);
  return application != nullptr;
}

}  // namespace

extern "C" {

VelkinEngine* velkin_engine_create(const VelkinEngineProject* project) {
  if (!project) return nullptr;
  try {
    if (!ensureGuiApplication()) throw std::runtime_error("the process has no GUI application");
    engine::ResolvedProject resolved;
    resolved.assetsPath = engine::resolveAgainstProgramFolder(pathText(project->assets_path));
    resolved.icuDataPath = engine::resolveAgainstProgramFolder(pathText(project->icu_data_path));
    resolved.applicationLibraryPath =
        engine::resolveAgainstProgramFolder(pathText(project->application_library_path));
    if (project->entry_point) resolved.entryPoint = project->entry_point;
    for (int i = 0; i < project->entry_point_argument_count && project->entry_point_arguments;
         ++i) {
      const char* argument = project->entry_point_arguments[i];
      resolved.entryPointArguments.emplace_back(argument ? argument : "");
    }
    return toHandle(std::make_unique<engine::Engine>(std::move(resolved)).release());
  } catch (...) {
    reportFailure("cannot create the engine", std::current_exception());
    return nullptr;
  }
}

void velkin_engine_destroy(VelkinEngine* engine) {
  std::unique_ptr<engine::Engine> owned(fromHandle(engine));
}

VelkinViewController* velkin_view_controller_create(int width, int height, VelkinEngine* engine) {
  std::unique_ptr<engine::Engine> owned(fromHandle(engine));
  if (!owned) return nullptr;
  try {
    auto controller =
        std::make_unique<engine::ViewController>(QSize(width, height), std::move(owned));
    return reinterpret_cast<VelkinViewController*>(controller.release());
  } catch (...) {
    reportFailure("cannot create the view", std::current_exception());
    return nullptr;
  }
}

void velkin_view_controller_destroy(VelkinViewController* controller) {
  std::unique_ptr<engine::ViewController> owned(fromHandle(controller));
}

VelkinEngine* velkin_view_controller_engine(VelkinViewController* controller) {
  return controller ? toHandle(&fromHandle(controller)->engine()) : nullptr;
}

VelkinView* velkin_view_controller_view(VelkinViewController* controller) {
  return controller ? toHandle(&fromHandle(controller)->view()) : nullptr;
}

void velkin_view_controller_force_redraw(VelkinViewController* controller) {
  if (controller) fromHandle(controller)->view().forceRedraw();
}

VelkinNativeWindow velkin_view_native_window(VelkinView* view) {
  if (!view) return {};
  return fromHandle(view)->nativeWindow();
}

void velkin_engine_set_next_frame_callback(VelkinEngine* engine, VelkinNextFrameCallback callback,
                                           void* user_data) {
  if (!engine) return;
  std::function<void()> next;
  if (callback) next = [callback, user_data] { callback(user_data); };
  fromHandle(engine)->setNextFrameCallback(std::move(next));
}

void velkin_engine_set_exit_callback(VelkinEngine* engine, VelkinExitCallback callback,
                                     void* user_data) {
  if (!engine) return;
  std::function<void(int)> handler;
  if (callback) handler = [callback, user_data](int exitCode) { callback(exitCode, user_data); };
  fromHandle(engine)->setExitHandler(std::move(handler));
}

void velkin_engine_exit(VelkinEngine* engine, int exit_code) {
  if (engine) fromHandle(engine)->requestExit(exit_code);
}

void velkin_engine_reload_system_fonts(VelkinEngine* engine) {
  if (!engine) return;
  engine::reloadSystemFonts();
  if (engine::View* view = fromHandle(engine)->view()) view->window().update();
}

VelkinPluginRegistrar* velkin_engine_plugin_registrar(VelkinEngine* engine,
                                                      const char* plugin_name) {
  if (!engine || !plugin_name) return nullptr;
  return reinterpret_cast<VelkinPluginRegistrar*>(&fromHandle(engine)->registrar(plugin_name));
}

void velkin_engine_resync_output_streams(void) {
  // Qt writes its diagnostics straight to the standard error descriptor: nothing to resync.
}

void velkin_engine_invoke_method(VelkinEngine* engine, const char* channel, const char* method,
                                 const char* arguments_json, VelkinReplyCallback reply,
                                 void* user_data) {
  if (!engine) return;
  fromHandle(engine)->channels().invoke(
      channel ? channel : "", method ? method : "", arguments_json ? arguments_json : "null",
      [reply, user_data](const engine::MethodResult& result) {
        if (!reply) return;
        const VelkinMethodResult view{
            result.kind, result.json ? result.json->c_str() : nullptr,
            result.kind == VELKIN_REPLY_ERROR ? result.errorCode.c_str() : nullptr,
            result.kind == VELKIN_REPLY_ERROR ? result.errorMessage.c_str() : nullptr};
        reply(&view, user_data);
      });
}

VelkinEngine* velkin_engine_of_application(void) {
  return toHandle(engine::Engine::applicationEngine());
}

void velkin_registrar_set_method_handler(VelkinPluginRegistrar* registrar, const char* channel,
                                         VelkinMethodHandler handler, void* user_data) {
  if (!registrar || !channel) return;
  fromHandle(registrar)->engine().channels().setHandler(channel, handler, user_data);
}

void velkin_reply_success(VelkinMethodReply* reply, const char* result_json) {
  if (!reply) return;
  engine::MethodResult result;
  result.kind = VELKIN_REPLY_SUCCESS;
  result.json = result_json ? result_json : "null";
  reply->registry->complete(reply, result);
}

void velkin_reply_error(VelkinMethodReply* reply, const char* code, const char* message,
                        const char* details_json) {
  if (!reply) return;
  engine::MethodResult result;
  result.kind = VELKIN_REPLY_ERROR;
  if (details_json) result.json = details_json;
  result.errorCode = code ? code : "";
  result.errorMessage = message ? message : "";
  reply->registry->complete(reply, result);
}

void velkin_reply_not_implemented(VelkinMethodReply* reply) {
  if (!reply) return;
  reply->registry->complete(reply, engine::MethodResult{});
}

VelkinView* velkin_registrar_view(VelkinPluginRegistrar* registrar) {
  return registrar ? toHandle(fromHandle(registrar)->engine().view()) : nullptr;
}

void velkin_registrar_set_destroyed_callback(VelkinPluginRegistrar* registrar,
                                             VelkinRegistrarDestroyedCallback callback,
                                             void* user_data) {
  if (registrar) fromHandle(registrar)->setDestroyedCallback(callback, user_data);
}

#if defined(_WIN32)
int velkin_view_controller_handle_window_message(VelkinViewController* controller, HWND window,
                                                 UINT message, WPARAM wparam, LPARAM lparam,
                                                 LRESULT* result) {
  if (!controller || !result) return 0;
  return fromHandle(controller)
                 ->engine()
                 .offerWindowMessage(window, message, wparam, lparam, result)
             ? 1
             : 0;
}

UINT velkin_monitor_dpi(HMONITOR monitor) {
  // Windows 8.1 and later; bound at run time from the system directory only.
  using GetDpiForMonitorFunction = HRESULT(WINAPI*)(HMONITOR, int, UINT*, UINT*);
  static const HMODULE kShcore =
      LoadLibraryExW(L"shcore.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
  static const auto kGetDpiForMonitor =
      kShcore ? reinterpret_cast<GetDpiForMonitorFunction>(
                    reinterpret_cast<void*>(GetProcAddress(kShcore, "GetDpiForMonitor")))
              : nullptr;
  UINT dpiX = 96;
  UINT dpiY = 96;
  constexpr int kEffectiveDpi = 0;  // MDT_EFFECTIVE_DPI
  if (!monitor || !kGetDpiForMonitor ||
      kGetDpiForMonitor(monitor, kEffectiveDpi, &dpiX, &dpiY) != S_OK) {
    return 96;
  }
  return dpiX;
}

void velkin_registrar_add_window_message_delegate(VelkinPluginRegistrar* registrar,
                                                  VelkinWindowMessageDelegate delegate,
                                                  void* user_data) {
  if (registrar && delegate) fromHandle(registrar)->addMessageDelegate(delegate, user_data);
}

void velkin_registrar_remove_window_message_delegate(VelkinPluginRegistrar* registrar,
                                                     VelkinWindowMessageDelegate delegate) {
  if (registrar) fromHandle(registrar)->removeMessageDelegate(delegate);
}
#endif

}  // extern "C"

namespace engine {

QQmlEngine* qmlEngineOf(VelkinEngine* engine) {
  return engine ? &fromHandle(engine)->qmlEngine() : nullptr;
}

QQuickWindow* viewWindowOf(VelkinEngine* engine) {
  View* view = engine ? fromHandle(engine)->view() : nullptr;
  return view ? &view->window() : nullptr;
}

QWindow* windowOfNativeHandle(VelkinNativeWindow handle) {
#if defined(_WIN32)
  // The view's Qt window is the only child of the container.
  for (QWindow* window : QGuiApplication::allWindows()) {
    if (const QWindow* parent = window->parent();
        parent && reinterpret_cast<HWND>(parent->winId()) == handle) {
      return window;
    }
  }
  return nullptr;
#else
  return reinterpret_cast<QWindow*>(handle);
#endif
}

std::vector<std::string> entryPointArgumentsOf(VelkinEngine* engine) {
  return engine ? fromHandle(engine)->project().entryPointArguments : std::vector<std::string>{};
}

bool desktopPrefersDark(VelkinEngine* engine) {
  return engine && fromHandle(engine)->desktopAppearance().prefersDark();
}

QMetaObject::Connection onDesktopAppearanceChanged(VelkinEngine* engine, QObject* context,
                                                   std::function<void(bool dark)> onChange) {
  if (!engine || !context) return {};
  return QObject::connect(&fromHandle(engine)->desktopAppearance(),
                          &DesktopAppearance::prefersDarkChanged, context, std::move(onChange));
}

void addShutdownHandler(VelkinEngine* engine, std::function<void()> handler) {
  if (engine) fromHandle(engine)->addShutdownHandler(std::move(handler));
}

}  // namespace engine
