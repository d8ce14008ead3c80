#include "plugins/screen_info/screen_info_plugin.h"

#include <exception>
#include <string>

#include "plugins/screen_info/linux/displays.h"
#include "plugins/screen_info/screen_info_channel.h"

namespace velkin::screen_info {
namespace {

void reply(VelkinMethodReply* reply, const nlohmann::ordered_json& value) {
  velkin_reply_success(reply, value.dump().c_str());
}

void handleMethod(const char* method, const char*, VelkinMethodReply* pending, void*) {
  try {
    const std::string name = method ? method : "";
    if (name == kGetCursorScreenPoint) {
      const QPoint point = cursorPosition();
      reply(pending, {{kX, point.x()}, {kY, point.y()}});
    } else if (name == kGetPrimaryDisplay) {
      reply(pending, toJson(primaryDisplay()));
    } else if (name == kGetAllDisplays) {
      auto displays = nlohmann::ordered_json::array();
      for (const Display& display : allDisplays()) displays.push_back(toJson(display));
      reply(pending, {{kDisplays, std::move(displays)}});
    } else {
      velkin_reply_not_implemented(pending);
    }
  } catch (const std::exception& error) {
    // Nothing may leave a C callback; the caller gets the failure instead.
    velkin_reply_error(pending, "failed", error.what(), nullptr);
  }
}

}  // namespace
}  // namespace velkin::screen_info

extern "C" void velkin_screen_info_plugin_register(VelkinPluginRegistrar* registrar) {
  velkin_registrar_set_method_handler(registrar, velkin::screen_info::kChannel,
                                      velkin::screen_info::handleMethod, nullptr);
}
