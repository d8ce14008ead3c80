#pragma once

#include "core/src/app/bootstrap/ui_toolkit.h"
#include "runtime/async/future.h"

namespace velkin {

// The product's home view: the window shell around the port list screen. One constant view.
const orvane::ViewType& velkinHome();

// The application's start: start-up with this product's record and its home view, and no
// further overrides. Completes once the application root is mounted.
runtime::Future<void> main();

}  // namespace velkin
