#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "core/src/app/app_providers/app_spec.h"
#include "core/src/services/settings/settings_service.h"
#include "runtime/providers/provider_container.h"

namespace orvane {

// Raised by a provider that the product must supply and did not.
class NotImplementedError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// The product's application record. Start-up overrides it with the product's constant value.
extern const runtime::Provider<std::shared_ptr<const AppSpec>> appSpecProvider;

// The settings store. Start-up overrides it with the store it creates, which the container then
// owns for the rest of the run.
extern const runtime::Provider<std::shared_ptr<SettingsService>> settingsServiceProvider;

}  // namespace orvane
