#include "core/src/app/app_providers/core_providers.h"

namespace orvane {

const runtime::Provider<std::shared_ptr<const AppSpec>> appSpecProvider(
    "appSpecProvider", [](runtime::Ref&) -> std::shared_ptr<const AppSpec> {
      throw NotImplementedError("appSpecProvider must be overridden by OrvaneBootstrap.run");
    });

const runtime::Provider<std::shared_ptr<SettingsService>> settingsServiceProvider(
    "settingsServiceProvider", [](runtime::Ref&) -> std::shared_ptr<SettingsService> {
      throw NotImplementedError(
          "settingsServiceProvider must be overridden by OrvaneBootstrap.run");
    });

}  // namespace orvane
