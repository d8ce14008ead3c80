#pragma once

#include "core/src/app/locale/orvane_locale.h"
#include "runtime/async/future.h"
#include "runtime/providers/provider_container.h"

namespace orvane {

// Holds the interface language. At start it is chosen once from ORVANE_LOCALE, the stored
// "locale", the installer's choice and the system's locale, in that order; the first choice and
// every later change are written to the settings store.
class OrvaneLocaleController : public runtime::Notifier<OrvaneLocale> {
 public:
  OrvaneLocale build() override;

  // Makes `locale` current at once, then completes when the settings store has written it (the
  // write happens even when `locale` is already current).
  runtime::Future<void> set(OrvaneLocale locale);
};

extern const runtime::NotifierProvider<OrvaneLocaleController> orvaneLocaleProvider;

}  // namespace orvane
