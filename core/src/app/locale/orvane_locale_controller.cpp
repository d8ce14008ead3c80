#include "core/src/app/locale/orvane_locale_controller.h"

#include <memory>
#include <optional>
#include <string>

#include "core/src/app/app_providers/core_providers.h"
#include "core/src/app/locale/system_locale.h"
#include "core/src/platform/installer_language/installer_language.h"

namespace orvane {

namespace {
constexpr const char* kLocaleKey = "locale";
}  // namespace

OrvaneLocale OrvaneLocaleController::build() {
  const std::shared_ptr<SettingsService> settings = ref().watch(settingsServiceProvider);
  const std::optional<std::string> stored = settings->getString(kLocaleKey);

  // The installer's choice only matters until a language has been stored.
  std::optional<std::string> installer;
  if (!stored) installer = readInstallerLanguage(ref().watch(appSpecProvider)->id);

  const OrvaneLocale result =
      resolveLocale(environmentValue("ORVANE_LOCALE"), stored, installer, systemLocaleName());
  if (!stored) {
    // Fire and forget: a failed write reaches the report of unhandled asynchronous errors.
    settings->setString(kLocaleKey, std::string(localeCode(result)));
  }
  return result;
}

runtime::Future<void> OrvaneLocaleController::set(OrvaneLocale locale) {
  setState(locale);
  const std::shared_ptr<SettingsService> settings = ref().read(settingsServiceProvider);
  co_await settings->setString(kLocaleKey, std::string(localeCode(locale)));
}

const runtime::NotifierProvider<OrvaneLocaleController> orvaneLocaleProvider(
    "orvaneLocaleProvider");

}  // namespace orvane
