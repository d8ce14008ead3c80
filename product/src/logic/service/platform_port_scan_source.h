#pragma once

#include <memory>

#include "product/src/logic/service/port_scan_source.h"

namespace velkin {

// The one scan source of this system: WindowsPortScanSource on Windows, LinuxPortScanSource on
// Linux. The same constant instance on every call.
std::shared_ptr<const PortScanSource> platformPortScanSource();

}  // namespace velkin
