#include "core/src/app/bootstrap/orvane_bootstrap.h"

#include <memory>

#include "core/src/app/app_providers/core_providers.h"
#include "core/src/app/bootstrap/settings_directory.h"
#include "core/src/services/settings/json_settings_service.h"
#include "plugins/window_manager/window_manager_channel.h"

namespace orvane {
namespace channel = velkin::window_manager;

nlohmann::ordered_json OrvaneBootstrap::windowOptions(const AppSpec& spec) {
  const auto size = [](const LogicalSize& value) {
    return nlohmann::ordered_json{{channel::kWidth, value.width}, {channel::kHeight, value.height}};
  };
  return {{channel::kSize, size(spec.windowSize)},
          {channel::kCenter, true},
          {channel::kMinimumSize, size(spec.minWindowSize)},
          {channel::kBackgroundColor,
           {{channel::kAlpha, 0}, {channel::kRed, 0}, {channel::kGreen, 0}, {channel::kBlue, 0}}},
          {channel::kSkipTaskbar, false},
          {channel::kTitle, spec.title},
          {channel::kTitleBarStyle, channel::kTitleBarNormal}};
}

runtime::Future<void> OrvaneBootstrap::run(UiToolkit& toolkit, AppSpec spec, HomeBuilder home,
                                           std::vector<runtime::Override> overrides) {
  toolkit.ensureInitialized();

  // Window preparation is optional: without the plugin, the host's window is used as it is.
  try {
    co_await _prepareWindow(toolkit, spec);
  } catch (...) {
  }

  const std::string directory = settingsDirectory(spec);
  auto settings = std::make_shared<JsonSettingsService>(directory);

  std::vector<runtime::Override> scope;
  scope.reserve(overrides.size() + 2);
  scope.push_back(appSpecProvider.overrideWithValue(std::make_shared<const AppSpec>(spec)));
  scope.push_back(settingsServiceProvider.overrideWithValue(std::move(settings)));
  for (auto& entry : overrides) scope.push_back(std::move(entry));

  toolkit.mountRoot(std::move(scope), std::move(home));
}

runtime::Future<void> OrvaneBootstrap::_prepareWindow(UiToolkit& toolkit, const AppSpec& spec) {
  co_await toolkit.invokeMethod(channel::kChannel, channel::kInitialize, nullptr);
  co_await toolkit.invokeMethod(channel::kChannel, channel::kWaitUntilReadyToShow,
                                windowOptions(spec));
  // Started once the window is ready, and not waited for: its failures are reported as
  // unhandled, not swallowed by the preparation's guard.
  _showAndFocus(toolkit);
}

runtime::Future<void> OrvaneBootstrap::_showAndFocus(UiToolkit& toolkit) {
  co_await toolkit.invokeMethod(channel::kChannel, channel::kShow, nullptr);
  co_await toolkit.invokeMethod(channel::kChannel, channel::kFocus, nullptr);
}

}  // namespace orvane
