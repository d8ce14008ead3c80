#pragma once

#include <memory>

#include "product/src/logic/service/port_scan_source.h"
#include "runtime/providers/provider_container.h"

namespace velkin {

// The scan source that every scan uses: the one constant source of this system (the Windows
// source on Windows, the Linux source on Linux). Tests override it.
extern const runtime::Provider<std::shared_ptr<const PortScanSource>> portScanSourceProvider;

}  // namespace velkin
