// A stand-in application library: reports what it sees to the test program and serves a
// channel that echoes its arguments.

#include <string>

#include "engine/engine_api.h"
#include "engine/plugin_api.h"
#include "engine/src/application_entry.h"
#include "engine/src/engine_qt.h"

extern "C" void engine_test_record(const char* event);

namespace {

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
  }
  velkin_registrar_set_method_handler(velkin_engine_plugin_registrar(engine, "test_app"),
                                      "test_app", &echo, nullptr);
  engine::addShutdownHandler(engine, [engine] {
    engine_test_record(engine::viewWindowOf(engine) ? "app ends with its view"
                                                    : "app ends without a view");
  });
}
