#include "product/src/di/port_scan_source_provider.h"

#include "product/src/logic/service/platform_port_scan_source.h"

namespace velkin {

const runtime::Provider<std::shared_ptr<const PortScanSource>> portScanSourceProvider(
    "portScanSourceProvider", [](runtime::Ref&) { return platformPortScanSource(); });

}  // namespace velkin
