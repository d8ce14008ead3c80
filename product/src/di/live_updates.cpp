#include "product/src/di/live_updates.h"

#include <memory>

#include "core/src/app/app_providers/core_providers.h"

namespace velkin {
namespace {
constexpr const char* kLiveUpdatesKey = "liveUpdates";
}  // namespace

const runtime::NotifierProvider<LiveUpdatesController> liveUpdatesProvider("liveUpdatesProvider");

bool LiveUpdatesController::build() {
  const std::shared_ptr<orvane::SettingsService> settings =
      ref().watch(orvane::settingsServiceProvider);
  return settings->getBool(kLiveUpdatesKey).value_or(false);
}

runtime::Future<void> LiveUpdatesController::set(bool on) {
  // The state changes before the write starts, so the list follows at once.
  setState(on);
  const std::shared_ptr<orvane::SettingsService> settings =
      ref().read(orvane::settingsServiceProvider);
  co_await settings->setBool(kLiveUpdatesKey, on);
}

}  // namespace velkin
