#pragma once

#include <memory>

#include "product/src/logic/service/command_output_source.h"
#include "product/src/logic/service/port_scan_source.h"

namespace velkin {

// The one scan source of this system, which reads the system's own socket tables: the same
// constant instance on every call. Each system's source file defines it.
std::shared_ptr<const PortScanSource> platformPortScanSource();

// The scan from the text of this system's listing commands ("netstat -ano" and "tasklist"), the
// same constant instance on every call; null where the system has no such commands (Linux).
std::shared_ptr<const PortScanSource> platformCommandPortScanSource();

// The text of this system's listing commands as they print it, the same constant instance on
// every call; null where the system has no such commands (Linux).
std::shared_ptr<const CommandOutputSource> platformCommandOutputSource();

// `source` with the owner behind each relay set on its rows, where this system asks another one
// for it (WSL and Docker's engine, on Windows; see RelayingPortScanSource); `source` itself where
// it does not (Linux, whose own scan finds what docker-proxy forwards to). For each of the
// system's own sources above, the same constant instance on every call.
std::shared_ptr<const PortScanSource> withRelayOwners(std::shared_ptr<const PortScanSource> source);

}  // namespace velkin
