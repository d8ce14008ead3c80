#include "product/src/di/host_names_provider.h"

namespace velkin {

const runtime::Provider<std::shared_ptr<const ReverseLookup>> reverseLookupProvider(
    "reverseLookupProvider", [](runtime::Ref&) { return systemReverseLookup(); });

}  // namespace velkin
