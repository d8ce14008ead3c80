#pragma once

#include <memory>

#include "product/src/ui/results_view/process_ending_view_model.h"
#include "runtime/providers/provider_container.h"

namespace velkin {

// Ending processes as this system does it; tests put a stand-in in its place.
extern const runtime::Provider<std::shared_ptr<const ProcessEndingViewModel>> processEndingProvider;

}  // namespace velkin
