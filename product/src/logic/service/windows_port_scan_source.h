#pragma once

#include "product/src/logic/service/port_scan_source.h"

namespace velkin {

// The scan source on Windows: the system's TCP and UDP tables (IPv4 and IPv6, with the owning
// PIDs) from the IP Helper API, joined to the process names of one process snapshot, made into
// rows and sorted on a background thread. Starts no child process.
class WindowsPortScanSource : public PortScanSource {
 public:
  runtime::Future<std::vector<PortRow>> scan(ScanTimings* timings) const override;
};

}  // namespace velkin
