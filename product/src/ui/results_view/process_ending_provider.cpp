#include "product/src/ui/results_view/process_ending_provider.h"

#include "product/src/di/administrator_providers.h"

#ifdef _WIN32
#include "core/src/app/bootstrap/engine_ui_toolkit.h"
#include "plugins/window_manager/window_manager_channel.h"
#include "product/src/logic/ending/windows/elevated_restart.h"
#endif

namespace velkin {
namespace {

// On Windows, "Restart as administrator" starts this program again elevated and closes this
// window once the elevated one has started, through the window-management plugin, as the
// window's close button would. Elsewhere there is no such button: a refusal names the command
// that would end the process.
std::function<void()> restartAsAdministrator() {
#ifdef _WIN32
  return [] {
    // Not waited for: a declined prompt changes nothing, and any other failure goes to the
    // runtime's unhandled error report when this last handle of the result goes away.
    runtime::Future<windows_ending::RestartOutcome> done =
        windows_ending::restartAsAdministrator(windows_ending::systemRestartCalls(), [] {
          runtime::Future<nlohmann::ordered_json> closed =
              orvane::EngineUiToolkit::instance().invokeMethod(window_manager::kChannel,
                                                               window_manager::kClose, nullptr);
        });
  };
#else
  return nullptr;
#endif
}

}  // namespace

const runtime::Provider<std::shared_ptr<const ProcessEndingViewModel>> processEndingProvider(
    "processEndingProvider", [](runtime::Ref& ref) {
      return std::make_shared<const ProcessEndingViewModel>(
          platformProcessEnder(), thisProgramsEndRules(thisProgramsAncestors()),
          restartAsAdministrator(), ref.read(administratorHelperProvider));
    });

}  // namespace velkin
