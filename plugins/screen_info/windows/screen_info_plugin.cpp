#include "plugins/screen_info/screen_info_plugin.h"

#include <exception>

#include "plugins/screen_info/screen_info_channel.h"
#include "plugins/screen_info/windows/displays.h"

namespace velkin::screen_info {
namespace {

void Reply(VelkinMethodReply* reply, const nlohmann::ordered_json& value) {
  velkin_reply_success(reply, value.dump().c_str());
}

void HandleMethod(const char* method, const char*, VelkinMethodReply* reply, void*) {
  try {
    const std::string name = method ? method : "";
    if (name == kGetCursorScreenPoint) {
      const POINT point = CursorPosition();
      Reply(reply, {{kX, point.x}, {kY, point.y}});
    } else if (name == kGetPrimaryDisplay) {
      Reply(reply, ToJson(PrimaryDisplay()));
    } else if (name == kGetAllDisplays) {
      nlohmann::ordered_json displays = nlohmann::ordered_json::array();
      for (const Display& display : AllDisplays()) displays.push_back(ToJson(display));
      Reply(reply, {{kDisplays, std::move(displays)}});
    } else {
      velkin_reply_not_implemented(reply);
    }
  } catch (const std::exception& error) {
    // Nothing may leave a C callback; the caller gets the failure instead.
    velkin_reply_error(reply, "failed", error.what(), nullptr);
  }
}

}  // namespace
}  // namespace velkin::screen_info

extern "C" void velkin_screen_info_plugin_register(VelkinPluginRegistrar* registrar) {
  velkin_registrar_set_method_handler(registrar, velkin::screen_info::kChannel,
                                      velkin::screen_info::HandleMethod, nullptr);
}
