#pragma once

#include <memory>

#include "product/src/logic/service/linux/socket_tables.h"
#include "product/src/logic/service/port_scan_source.h"

namespace velkin {

// The scan source on Linux: the kernel's socket records joined to the processes that hold them,
// made into rows and sorted on a background thread, each docker-proxy's row with the socket it
// passes its port on to (relays::withDockerProxyOwners). Starts no child process. Stages:
// "sockets", "owners", "processes", "rows", "sort".
//
// Each scan walks every process's descriptors, so that who holds which socket is always as it is
// now, and starts from what the last one to end knew of the processes themselves (see
// socketRowsRemembering), so that a list that follows the machine every second does not read
// every holder's details each time. That memory is an immutable value, read and replaced on the
// loop only: scans that overlap each start from the one they found.
class LinuxPortScanSource : public PortScanSource {
 public:
  runtime::Future<std::vector<PortRow>> scan(ScanTimings* timings) const override;

 private:
  mutable std::shared_ptr<const linux_sockets::ProcessMemory> memory_;
};

}  // namespace velkin
