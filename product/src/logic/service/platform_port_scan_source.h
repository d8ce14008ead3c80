#pragma once

#include <memory>

#include "product/src/logic/service/port_scan_source.h"

namespace velkin {

// The one scan source of this system, which reads the system's own socket tables: the same
// constant instance on every call. Each system's source file defines it.
std::shared_ptr<const PortScanSource> platformPortScanSource();

}  // namespace velkin
