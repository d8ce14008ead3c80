// A stand-in for the UI engine on Windows, for the host's and the plugins' tests (and for
// velkin.exe where the real engine cannot be built). See test_engine_control.h.
#include <windows.h>

#include <cstdio>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/engine_api.h"
#include "engine/plugin_api.h"
#include "host/windows/tests/test_engine/test_engine_control.h"
#include "runtime/system/utf16.h"

namespace {

using Json = nlohmann::ordered_json;

std::string utf8(const wchar_t* text) {
  return text ? runtime::toUtf8(std::wstring_view(text)) : std::string();
}

std::wstring environment(const wchar_t* name) {
  const DWORD size = GetEnvironmentVariableW(name, nullptr, 0);
  if (size == 0) return {};
  std::wstring value(size, L'\0');
  const DWORD written = GetEnvironmentVariableW(name, value.data(), size);
  value.resize(written);
  return value;
}

// The event log: in memory for tests in the same process, and in a file for tests that start
// the host.
std::string& events() {
  static std::string events;
  return events;
}

struct FileCloser {
  void operator()(FILE* file) const { fclose(file); }
};

void record(const std::string& event) {
  events() += event + "\n";
  const std::wstring path = environment(L"VELKIN_TEST_ENGINE_LOG");
  if (path.empty()) return;
  const std::unique_ptr<FILE, FileCloser> file(_wfopen(path.c_str(), L"ab"));
  if (file) fprintf(file.get(), "%s\n", event.c_str());
}

std::string rectText(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  std::ostringstream text;
  text << rect.left << "," << rect.top << "," << rect.right - rect.left << ","
       << rect.bottom - rect.top;
  return text.str();
}

std::string windowState(HWND window) {
  wchar_t title[256] = {};
  GetWindowTextW(window, title, 256);
  WINDOWPLACEMENT placement{};
  placement.length = sizeof(placement);
  GetWindowPlacement(window, &placement);
  std::ostringstream text;
  text << "visible=" << (IsWindowVisible(window) ? 1 : 0) << " show=" << placement.showCmd
       << " zoomed=" << (IsZoomed(window) ? 1 : 0) << " iconic=" << (IsIconic(window) ? 1 : 0)
       << " rect=" << rectText(window) << " title=" << utf8(title);
  return text.str();
}

struct Config {
  bool failEngine = false;
  bool failView = false;
  std::vector<UINT> handledMessages;
  Json calls = Json::array();
  bool closeWhenDone = false;
  std::optional<int> exitWhenDone;

  static Config fromEnvironment() {
    Config config;
    const std::wstring fail = environment(L"VELKIN_TEST_ENGINE_FAIL");
    config.failEngine = fail == L"engine";
    config.failView = fail == L"view";
    std::wistringstream handled(environment(L"VELKIN_TEST_ENGINE_HANDLE"));
    for (std::wstring number; std::getline(handled, number, L',');) {
      if (!number.empty()) config.handledMessages.push_back(std::stoul(number));
    }
    const std::wstring callsPath = environment(L"VELKIN_TEST_ENGINE_CALLS");
    if (!callsPath.empty()) {
      const std::unique_ptr<FILE, FileCloser> file(_wfopen(callsPath.c_str(), L"rb"));
      std::string text;
      char buffer[4096];
      for (size_t n; file && (n = fread(buffer, 1, sizeof(buffer), file.get())) > 0;) {
        text.append(buffer, n);
      }
      config.calls = Json::parse(text, nullptr, false);
      if (!config.calls.is_array()) config.calls = Json::array();
    }
    config.closeWhenDone = environment(L"VELKIN_TEST_ENGINE_CLOSE") == L"1";
    const std::wstring exitCode = environment(L"VELKIN_TEST_ENGINE_EXIT");
    if (!exitCode.empty()) config.exitWhenDone = std::stoi(exitCode);
    return config;
  }
};

struct WindowDestroyer {
  void operator()(HWND window) const { DestroyWindow(window); }
};
using WindowPtr = std::unique_ptr<std::remove_pointer_t<HWND>, WindowDestroyer>;

constexpr UINT kRunTask = WM_APP + 1;
constexpr wchar_t kTaskWindowClass[] = L"VelkinTestEngineTasks";
constexpr wchar_t kViewWindowClass[] = L"VelkinTestEngineView";

HMODULE thisModule() {
  HMODULE module = nullptr;
  GetModuleHandleExW(
      GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
      reinterpret_cast<LPCWSTR>(&thisModule), &module);
  return module;
}

LRESULT CALLBACK taskWindowProcedure(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK viewWindowProcedure(HWND, UINT, WPARAM, LPARAM);

void registerWindowClasses() {
  static const bool kRegistered = [] {
    WNDCLASSW tasks{};
    tasks.lpfnWndProc = taskWindowProcedure;
    tasks.hInstance = thisModule();
    tasks.lpszClassName = kTaskWindowClass;
    RegisterClassW(&tasks);
    WNDCLASSW view{};
    view.style = CS_HREDRAW | CS_VREDRAW;
    view.lpfnWndProc = viewWindowProcedure;
    view.hInstance = thisModule();
    view.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    view.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_APPWORKSPACE + 1);
    view.lpszClassName = kViewWindowClass;
    RegisterClassW(&view);
    return true;
  }();
  (void)kRegistered;
}

VelkinEngine* g_applicationEngine = nullptr;

}  // namespace

struct VelkinMethodReply {
  VelkinEngine* engine;
  VelkinReplyCallback callback;
  void* userData;
};

struct VelkinPluginRegistrar {
  std::string name;
  VelkinEngine* engine = nullptr;
  VelkinRegistrarDestroyedCallback destroyed = nullptr;
  void* destroyedData = nullptr;
  std::vector<std::pair<VelkinWindowMessageDelegate, void*>> delegates;
};

struct VelkinView {
  WindowPtr window;
};

struct VelkinEngine {
  struct Channel {
    VelkinMethodHandler handler;
    void* userData;
  };

  Config config;
  WindowPtr taskWindow;
  std::deque<std::function<void()>> tasks;
  std::vector<std::unique_ptr<VelkinPluginRegistrar>> registrars;  // in registration order
  std::map<std::string, Channel> channels;
  std::map<VelkinMethodReply*, std::unique_ptr<VelkinMethodReply>> pendingReplies;
  VelkinNextFrameCallback nextFrame = nullptr;
  void* nextFrameData = nullptr;
  VelkinExitCallback exitCallback = nullptr;
  void* exitData = nullptr;
  VelkinView* view = nullptr;

  void post(std::function<void()> task) {
    tasks.push_back(std::move(task));
    PostMessageW(taskWindow.get(), kRunTask, 0, 0);
  }

  void runOneTask() {
    if (tasks.empty()) return;
    auto task = std::move(tasks.front());
    tasks.pop_front();
    task();
  }

  HWND rootWindow() const {
    return view && view->window ? GetAncestor(view->window.get(), GA_ROOT) : nullptr;
  }

  void produceFrame() {
    const HWND root = rootWindow();
    record("frame visible=" + std::to_string(root && IsWindowVisible(root) ? 1 : 0) +
           " rect=" + (root ? rectText(root) : std::string("none")));
    if (!nextFrame) return;
    const auto callback = std::exchange(nextFrame, nullptr);
    callback(std::exchange(nextFrameData, nullptr));
    if (root) record("shown " + windowState(root));
  }

  void runCall(size_t index) {
    if (index >= config.calls.size()) {
      if (config.closeWhenDone && rootWindow()) PostMessageW(rootWindow(), WM_CLOSE, 0, 0);
      if (config.exitWhenDone) velkin_engine_exit(this, *config.exitWhenDone);
      return;
    }
    const Json& call = config.calls[index];
    struct Pending {
      VelkinEngine* engine;
      size_t index;
      std::string name;
    };
    auto pending = std::make_unique<Pending>(
        Pending{this, index, call.value("channel", "") + "." + call.value("method", "")});
    const std::string arguments = call.contains("arguments") ? call["arguments"].dump() : "null";
    post([this, call, arguments, pending = std::shared_ptr<Pending>(std::move(pending))] {
      velkin_engine_invoke_method(
          this, call.value("channel", "").c_str(), call.value("method", "").c_str(),
          arguments.c_str(),
          [](const VelkinMethodResult* result, void* data) {
            auto* state = static_cast<Pending*>(data);
            std::string text = "reply " + state->name + " ";
            if (result->kind == VELKIN_REPLY_SUCCESS)
              text += std::string("success ") + result->json;
            if (result->kind == VELKIN_REPLY_ERROR)
              text += std::string("error ") + result->error_code;
            if (result->kind == VELKIN_REPLY_NOT_IMPLEMENTED) text += "not-implemented";
            record(text);
            if (const HWND root = state->engine->rootWindow()) {
              record("window " + windowState(root));
            }
            state->engine->runCall(state->index + 1);
          },
          pending.get());
      // The reply comes later on the loop; keep the state until the engine ends.
      keptCallState.push_back(pending);
    });
  }

  std::vector<std::shared_ptr<void>> keptCallState;
};

struct VelkinViewController {
  std::unique_ptr<VelkinEngine> engine;
  std::unique_ptr<VelkinView> view;
};

namespace {

LRESULT CALLBACK taskWindowProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == kRunTask) {
    if (auto* engine = reinterpret_cast<VelkinEngine*>(GetWindowLongPtrW(window, GWLP_USERDATA))) {
      engine->runOneTask();
    }
    return 0;
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

LRESULT CALLBACK viewWindowProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_SETFOCUS) record("view-focused");
  return DefWindowProcW(window, message, wparam, lparam);
}

void deliver(VelkinMethodReply* reply, VelkinReplyKind kind, std::string json, std::string code,
             std::string message) {
  if (!reply) return;
  VelkinEngine* engine = reply->engine;
  const auto found = engine->pendingReplies.find(reply);
  if (found == engine->pendingReplies.end()) return;  // answered twice: ignored
  std::shared_ptr<VelkinMethodReply> owned = std::move(found->second);
  engine->pendingReplies.erase(found);
  engine->post(
      [owned, kind, json = std::move(json), code = std::move(code), message = std::move(message)] {
        VelkinMethodResult result{};
        result.kind = kind;
        result.json = kind == VELKIN_REPLY_NOT_IMPLEMENTED ? nullptr : json.c_str();
        result.error_code = kind == VELKIN_REPLY_ERROR ? code.c_str() : nullptr;
        result.error_message = kind == VELKIN_REPLY_ERROR ? message.c_str() : nullptr;
        if (owned->callback) owned->callback(&result, owned->userData);
      });
}

}  // namespace

extern "C" {

VelkinEngine* velkin_engine_create(const VelkinEngineProject* project) {
  if (!project) return nullptr;
  auto engine = std::make_unique<VelkinEngine>();
  engine->config = Config::fromEnvironment();
  Json arguments = Json::array();
  for (int index = 0; index < project->entry_point_argument_count; ++index) {
    arguments.push_back(project->entry_point_arguments[index]);
  }
  record("engine-create assets=" + utf8(project->assets_path) + " icu=" +
         utf8(project->icu_data_path) + " app=" + utf8(project->application_library_path) +
         " entry=" + (project->entry_point ? project->entry_point : "(default)") +
         " arguments=" + arguments.dump(-1, ' ', false, Json::error_handler_t::replace) +
         " argument-list=" + (project->entry_point_arguments ? "yes" : "no"));
  if (engine->config.failEngine) return nullptr;
  registerWindowClasses();
  engine->taskWindow.reset(CreateWindowExW(0, kTaskWindowClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE,
                                           nullptr, thisModule(), nullptr));
  SetWindowLongPtrW(engine->taskWindow.get(), GWLP_USERDATA,
                    reinterpret_cast<LONG_PTR>(engine.get()));
  return engine.release();  // ownership passes to the caller through the C interface
}

void velkin_engine_destroy(VelkinEngine* engine) {
  const std::unique_ptr<VelkinEngine> owned(engine);
  if (!owned) return;
  for (const auto& registrar : owned->registrars) {
    if (registrar->destroyed) registrar->destroyed(registrar->destroyedData);
  }
  owned->registrars.clear();
  if (g_applicationEngine == engine) g_applicationEngine = nullptr;
}

VelkinViewController* velkin_view_controller_create(int width, int height, VelkinEngine* engine) {
  std::unique_ptr<VelkinEngine, decltype(&velkin_engine_destroy)> owned(engine,
                                                                        velkin_engine_destroy);
  if (!owned) return nullptr;
  record("view-create " + std::to_string(width) + "x" + std::to_string(height));
  if (owned->config.failView) return nullptr;
  auto controller = std::make_unique<VelkinViewController>();
  controller->view = std::make_unique<VelkinView>();
  controller->view->window.reset(CreateWindowExW(0, kViewWindowClass, L"", WS_CHILD | WS_VISIBLE, 0,
                                                 0, width, height, HWND_MESSAGE, nullptr,
                                                 thisModule(), nullptr));
  if (!controller->view->window) return nullptr;
  owned->view = controller->view.get();
  controller->engine.reset(owned.release());
  VelkinEngine* running = controller->engine.get();
  g_applicationEngine = running;
  // The first frame and the application's start, as a real engine would produce them.
  running->post([running] { running->produceFrame(); });
  running->post([running] { running->runCall(0); });
  return controller.release();
}

void velkin_view_controller_destroy(VelkinViewController* controller) {
  std::unique_ptr<VelkinViewController> owned(controller);
  if (!owned) return;
  const HWND root = owned->engine->rootWindow();
  record(std::string("view-controller-destroy root-alive=") +
         (root && root != owned->view->window.get() && IsWindow(root) ? "1" : "0"));
  // Plugins detach while the view still exists; then the view goes, then the engine.
  velkin_engine_destroy(owned->engine.release());
  owned->view.reset();
}

VelkinEngine* velkin_view_controller_engine(VelkinViewController* controller) {
  return controller ? controller->engine.get() : nullptr;
}

VelkinView* velkin_view_controller_view(VelkinViewController* controller) {
  return controller ? controller->view.get() : nullptr;
}

void velkin_view_controller_force_redraw(VelkinViewController* controller) {
  if (!controller) return;
  record("force-redraw");
  VelkinEngine* engine = controller->engine.get();
  engine->post([engine] { engine->produceFrame(); });
}

VelkinNativeWindow velkin_view_native_window(VelkinView* view) {
  return view ? view->window.get() : nullptr;
}

void velkin_engine_set_next_frame_callback(VelkinEngine* engine, VelkinNextFrameCallback callback,
                                           void* user_data) {
  if (!engine) return;
  record("next-frame-callback");
  engine->nextFrame = callback;
  engine->nextFrameData = user_data;
}

void velkin_engine_set_exit_callback(VelkinEngine* engine, VelkinExitCallback callback,
                                     void* user_data) {
  if (!engine) return;
  record("exit-callback");
  engine->exitCallback = callback;
  engine->exitData = user_data;
}

void velkin_engine_exit(VelkinEngine* engine, int exit_code) {
  if (!engine) return;
  record("exit " + std::to_string(exit_code));
  // Handed on later, never during the application's call, as the engine does.
  engine->post([engine, exit_code] {
    if (engine->exitCallback) engine->exitCallback(exit_code, engine->exitData);
  });
}

void velkin_engine_reload_system_fonts(VelkinEngine* engine) {
  if (engine) record("font-reload");
}

VelkinPluginRegistrar* velkin_engine_plugin_registrar(VelkinEngine* engine,
                                                      const char* plugin_name) {
  if (!engine || !plugin_name) return nullptr;
  record(std::string("registrar ") + plugin_name);
  for (const auto& registrar : engine->registrars) {
    if (registrar->name == plugin_name) return registrar.get();
  }
  auto registrar = std::make_unique<VelkinPluginRegistrar>();
  registrar->name = plugin_name;
  registrar->engine = engine;
  engine->registrars.push_back(std::move(registrar));
  return engine->registrars.back().get();
}

void velkin_engine_resync_output_streams(void) {
  record("resync-output-streams");
}

void velkin_engine_invoke_method(VelkinEngine* engine, const char* channel, const char* method,
                                 const char* arguments_json, VelkinReplyCallback reply,
                                 void* user_data) {
  if (!engine || !channel || !method) return;
  auto pending = std::make_unique<VelkinMethodReply>(VelkinMethodReply{engine, reply, user_data});
  VelkinMethodReply* handle = pending.get();
  engine->pendingReplies.emplace(handle, std::move(pending));
  engine->post([engine, handle, channel = std::string(channel), method = std::string(method),
                arguments = std::string(arguments_json ? arguments_json : "null")] {
    const auto found = engine->channels.find(channel);
    if (found == engine->channels.end()) {
      velkin_reply_not_implemented(handle);
      return;
    }
    found->second.handler(method.c_str(), arguments.c_str(), handle, found->second.userData);
  });
}

VelkinEngine* velkin_engine_of_application(void) {
  return g_applicationEngine;
}

int velkin_view_controller_handle_window_message(VelkinViewController* controller, HWND window,
                                                 UINT message, WPARAM wparam, LPARAM lparam,
                                                 LRESULT* result) {
  if (!controller || !result) return 0;
  VelkinEngine* engine = controller->engine.get();
  for (const UINT handled : engine->config.handledMessages) {
    if (handled == message) {
      record("hook-handled " + std::to_string(message));
      *result = 0;
      return 1;
    }
  }
  for (const auto& registrar : engine->registrars) {
    for (const auto& [delegate, userData] : registrar->delegates) {
      if (delegate(window, message, wparam, lparam, result, userData)) return 1;
    }
  }
  return 0;
}

UINT velkin_monitor_dpi(HMONITOR monitor) {
  // Bound at run time from the system directory (Windows 8.1 and later).
  using GetDpiForMonitorFunction = HRESULT(WINAPI*)(HMONITOR, int, UINT*, UINT*);
  UINT dpi = 0;
  if (const HMODULE shcore = LoadLibraryExW(L"shcore.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32)) {
    const auto getDpi = reinterpret_cast<GetDpiForMonitorFunction>(
        reinterpret_cast<void*>(GetProcAddress(shcore, "GetDpiForMonitor")));
    UINT x = 0;
    UINT y = 0;
    if (getDpi && getDpi(monitor, 0, &x, &y) == S_OK) dpi = x;
    FreeLibrary(shcore);
  }
  if (dpi == 0) {
    const HDC screen = GetDC(nullptr);
    dpi = static_cast<UINT>(GetDeviceCaps(screen, LOGPIXELSX));
    ReleaseDC(nullptr, screen);
  }
  record("monitor-dpi " + std::to_string(dpi));
  return dpi;
}

void velkin_registrar_set_method_handler(VelkinPluginRegistrar* registrar, const char* channel,
                                         VelkinMethodHandler handler, void* user_data) {
  if (!registrar || !channel) return;
  record(std::string("channel ") + channel);
  if (handler) {
    registrar->engine->channels[channel] = {handler, user_data};
  } else {
    registrar->engine->channels.erase(channel);
  }
}

void velkin_reply_success(VelkinMethodReply* reply, const char* result_json) {
  deliver(reply, VELKIN_REPLY_SUCCESS, result_json ? result_json : "null", {}, {});
}

void velkin_reply_error(VelkinMethodReply* reply, const char* code, const char* message,
                        const char* details_json) {
  deliver(reply, VELKIN_REPLY_ERROR, details_json ? details_json : "null", code ? code : "",
          message ? message : "");
}

void velkin_reply_not_implemented(VelkinMethodReply* reply) {
  deliver(reply, VELKIN_REPLY_NOT_IMPLEMENTED, {}, {}, {});
}

VelkinView* velkin_registrar_view(VelkinPluginRegistrar* registrar) {
  return registrar ? registrar->engine->view : nullptr;
}

void velkin_registrar_set_destroyed_callback(VelkinPluginRegistrar* registrar,
                                             VelkinRegistrarDestroyedCallback callback,
                                             void* user_data) {
  if (!registrar) return;
  registrar->destroyed = callback;
  registrar->destroyedData = user_data;
}

void velkin_registrar_add_window_message_delegate(VelkinPluginRegistrar* registrar,
                                                  VelkinWindowMessageDelegate delegate,
                                                  void* user_data) {
  if (registrar && delegate) registrar->delegates.emplace_back(delegate, user_data);
}

void velkin_registrar_remove_window_message_delegate(VelkinPluginRegistrar* registrar,
                                                     VelkinWindowMessageDelegate delegate) {
  if (!registrar) return;
  std::erase_if(registrar->delegates,
                [delegate](const auto& entry) { return entry.first == delegate; });
}

const char* velkin_test_engine_events(void) {
  return events().c_str();
}

void velkin_test_engine_clear_events(void) {
  events().clear();
}

}  // extern "C"
