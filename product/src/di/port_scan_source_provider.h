#pragma once

#include <filesystem>
#include <memory>

#include "product/src/logic/service/port_scan_source.h"
#include "runtime/providers/provider_container.h"

namespace velkin {

// The scan source that every scan uses: the one constant source of this system, which reads its
// socket tables; with VELKIN_SCAN_SOURCE=commands, the text of the system's listing commands
// where it has them (Windows), which the end-to-end tests replay from recordings. Either way with
// the owners behind relays that the system asks for (withRelayOwners). Tests override it.
extern const runtime::Provider<std::shared_ptr<const PortScanSource>> portScanSourceProvider;

// The services file that names the rows' ports: this system's own. Tests override it (an empty
// path names no port).
extern const runtime::Provider<std::filesystem::path> servicesFileProvider;

// The source for the value of VELKIN_SCAN_SOURCE (null when it is not set): the command source
// for exactly "commands" where the system has one, else the system's tables.
std::shared_ptr<const PortScanSource> chooseScanSource(const char* choice);

}  // namespace velkin
