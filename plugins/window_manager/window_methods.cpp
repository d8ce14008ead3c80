#include "plugins/window_manager/window_methods.h"

#include "plugins/window_manager/window_manager_channel.h"

namespace velkin::window_manager {

Outcome runMethod(std::string_view method, const nlohmann::ordered_json& arguments,
                  SystemWindow& window) {
  const bool known = method == kInitialize || method == kWaitUntilReadyToShow || method == kShow ||
                     method == kFocus || method == kClose;
  if (!known) return Outcome::notImplemented;
  if (!window.hasWindow()) throw NoWindow();

  if (method == kWaitUntilReadyToShow) {
    window.prepare(readWindowOptions(arguments));
  } else if (method == kShow) {
    window.show();
  } else if (method == kFocus) {
    window.focus();
  } else if (method == kClose) {
    window.close();
  }
  return Outcome::done;
}

}  // namespace velkin::window_manager
