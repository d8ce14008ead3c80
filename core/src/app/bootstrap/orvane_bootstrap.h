#pragma once

#include <vector>

#include "core/src/app/app_providers/app_spec.h"
#include "core/src/app/bootstrap/ui_toolkit.h"
#include "runtime/async/future.h"
#include "runtime/providers/provider_container.h"

namespace orvane {

// The shared start-up of the maker's products.
class OrvaneBootstrap {
 public:
  // Binds the toolkit, prepares the window through the window-management plugin (skipped
  // silently when that fails), has it shown and focused without waiting, opens the settings
  // store and mounts the application root with `home`, overriding the application record and
  // the settings store before `overrides`. Completes once the root is mounted; fails when the
  // toolkit cannot bind. A settings folder that cannot be made or used does not stop it: the
  // store then keeps the defaults and every change in memory, and says why (the shell tells the
  // user once).
  static runtime::Future<void> run(AppSpec spec, HomeBuilder home,
                                   std::vector<runtime::Override> overrides = {});

  // The same on a given toolkit. run() above uses the toolkit of the engine that runs the
  // application, and is part of the library orvane_bootstrap_engine (Qt builds).
  static runtime::Future<void> run(UiToolkit& toolkit, AppSpec spec, HomeBuilder home,
                                   std::vector<runtime::Override> overrides = {});

  // The options that prepare the window of `spec`.
  static nlohmann::ordered_json windowOptions(const AppSpec& spec);

 private:
  static runtime::Future<void> _prepareWindow(UiToolkit& toolkit, const AppSpec& spec);
  static runtime::Future<void> _showAndFocus(UiToolkit& toolkit);
};

}  // namespace orvane
