// A stand-in application library: reports what it sees to the test program and serves a
// channel that echoes its arguments.

#include <string>

#include "engine/application_entry.h"
#include "engine/engine_api.h"
#include "engine/engine_qt.h"
#include "engine/plugin_api.h"

#if defined(_WIN32)
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace {

// The test program's recorder, looked up in the running program.
void engine_test_record(const char* event) {
  using Record = void (*)(const char*);
  static const Record kRecord = [] {
#if defined(_WIN32)
    void* found =
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(nullptr), "engine_test_record"));
#else
    void* found = dlsym(RTLD_DEFAULT, "engine_test_record");
#endif
    return reinterpret_cast<Record>(found);
  }();
  if (kRecord) kRecord(event);
}

void echo(const char* method, const char* argumentsJson, VelkinMethodReply* reply, void*) {
  if (std::string(method) == "echo") {
    velkin_reply_success(reply, argumentsJson);
  } else {
    velkin_reply_not_implemented(reply);
  }
}

}  // namespace

extern "C" VELKIN_APPLICATION_EXPORT void velkin_application_main(void) {
  VelkinEngine* engine = velkin_engine_of_application();
  engine_test_record(engine ? "entry" : "entry without engine");
  for (const auto& argument : engine::entryPointArgumentsOf(engine)) {
    engine_test_record(("argument " + argument).c_str());
    // "exit N": the application ends the program at once, as one that cannot start does.
    if (argument.rfind("exit ", 0) == 0) velkin_engine_exit(engine, std::stoi(argument.substr(5)));
  }
  velkin_registrar_set_method_handler(velkin_engine_plugin_registrar(engine, "test_app"),
                                      "test_app", &echo, nullptr);
  engine::addShutdownHandler(engine, [engine] {
    engine_test_record(engine::viewWindowOf(engine) ? "app ends with its view"
                                                    : "app ends without a view");
  });
}
