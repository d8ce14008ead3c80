#pragma once

#include <memory>

#include "product/src/logic/host_names/reverse_lookup.h"
#include "runtime/providers/provider_container.h"

namespace velkin {

// Where the names of remote addresses come from: the system's resolver. Tests override it.
extern const runtime::Provider<std::shared_ptr<const ReverseLookup>> reverseLookupProvider;

}  // namespace velkin
