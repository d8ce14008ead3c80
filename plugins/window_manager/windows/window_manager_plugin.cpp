#include "plugins/window_manager/window_manager_plugin.h"

#include <exception>
#include <map>
#include <memory>
#include <string>

#include "plugins/window_manager/window_manager_channel.h"
#include "plugins/window_manager/windows/window_manager.h"

namespace velkin::window_manager {
namespace {

// One plugin object for each engine it is attached to; it goes when that engine ends.
std::map<VelkinPluginRegistrar*, std::unique_ptr<WindowManager>>& Instances() {
  static std::map<VelkinPluginRegistrar*, std::unique_ptr<WindowManager>> instances;
  return instances;
}

void HandleMethod(const char* method, const char* argumentsJson, VelkinMethodReply* reply,
                  void* self) {
  try {
    const auto arguments = nlohmann::ordered_json::parse(argumentsJson ? argumentsJson : "null",
                                                         nullptr, /*allow_exceptions=*/false);
    if (arguments.is_discarded()) {
      velkin_reply_error(reply, kErrorInvalidArguments, "The arguments are not JSON.", nullptr);
      return;
    }
    static_cast<WindowManager*>(self)->HandleMethod(method ? method : "", arguments, reply);
  } catch (const std::exception& error) {
    // Nothing may leave a C callback; the caller gets the failure instead.
    velkin_reply_error(reply, "failed", error.what(), nullptr);
  }
}

void Detach(void* registrar) {
  Instances().erase(static_cast<VelkinPluginRegistrar*>(registrar));
}

}  // namespace
}  // namespace velkin::window_manager

extern "C" void velkin_window_manager_plugin_register(VelkinPluginRegistrar* registrar) {
  using namespace velkin::window_manager;
  if (!registrar) return;
  auto& instance = Instances()[registrar];
  instance = std::make_unique<WindowManager>(registrar);
  velkin_registrar_set_method_handler(registrar, kChannel, HandleMethod, instance.get());
  velkin_registrar_set_destroyed_callback(registrar, Detach, registrar);
}
