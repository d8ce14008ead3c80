#include "plugins/window_manager/window_manager_plugin.h"

#include <exception>
#include <map>
#include <memory>

#include "plugins/window_manager/system_window.h"
#include "plugins/window_manager/window_manager_channel.h"

namespace velkin::window_manager {
namespace {

// One plugin object for each engine it is attached to; it goes when that engine ends.
std::map<VelkinPluginRegistrar*, std::unique_ptr<SystemWindow>>& instances() {
  static std::map<VelkinPluginRegistrar*, std::unique_ptr<SystemWindow>> registered;
  return registered;
}

void handleMethod(const char* method, const char* argumentsJson, VelkinMethodReply* reply,
                  void* self) {
  try {
    const auto arguments = nlohmann::ordered_json::parse(argumentsJson ? argumentsJson : "null",
                                                         nullptr, /*allow_exceptions=*/false);
    if (arguments.is_discarded()) {
      velkin_reply_error(reply, kErrorInvalidArguments, "The arguments are not JSON.", nullptr);
      return;
    }
    const Outcome outcome =
        runMethod(method ? method : "", arguments, *static_cast<SystemWindow*>(self));
    if (outcome == Outcome::notImplemented) {
      velkin_reply_not_implemented(reply);
    } else {
      velkin_reply_success(reply, nullptr);
    }
  } catch (const InvalidArguments& error) {
    velkin_reply_error(reply, kErrorInvalidArguments, error.what(), nullptr);
  } catch (const NoWindow& error) {
    velkin_reply_error(reply, kErrorNoWindow, error.what(), nullptr);
  } catch (const std::exception& error) {
    // Nothing may leave a C callback; the caller gets the failure instead.
    velkin_reply_error(reply, "failed", error.what(), nullptr);
  }
}

void detach(void* registrar) {
  instances().erase(static_cast<VelkinPluginRegistrar*>(registrar));
}

}  // namespace
}  // namespace velkin::window_manager

extern "C" void velkin_window_manager_plugin_register(VelkinPluginRegistrar* registrar) {
  using namespace velkin::window_manager;
  if (!registrar) return;
  auto& instance = instances()[registrar];
  instance = systemWindow(registrar);
  velkin_registrar_set_method_handler(registrar, kChannel, handleMethod, instance.get());
  velkin_registrar_set_destroyed_callback(registrar, detach, registrar);
}
