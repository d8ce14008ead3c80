#pragma once

#include <memory>

#include "product/src/ui/results_view/connection_closing_view_model.h"
#include "runtime/providers/provider_container.h"

namespace velkin {

// Closing connections as this system does it, confirmed by a scan of the list's own source and
// with the administrator's helper where there is one; tests put a stand-in in its place.
extern const runtime::Provider<std::shared_ptr<const ConnectionClosingViewModel>>
    connectionClosingProvider;

}  // namespace velkin
