#include "plugins/screen_info/screen_info_plugin.h"

#include <exception>

#include "plugins/screen_info/screen_info_channel.h"
#include "plugins/screen_info/system_displays.h"

namespace velkin::screen_info {
namespace {

void handleMethod(const char* method, const char*, VelkinMethodReply* pending, void*) {
  try {
    if (const auto value = answerMethod(method ? method : "", systemDisplays())) {
      velkin_reply_success(pending, value->dump().c_str());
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
