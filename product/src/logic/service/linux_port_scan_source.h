#pragma once

#include <memory>
#include <vector>

#include "product/src/logic/service/linux/socket_tables.h"
#include "product/src/logic/service/port_scan_source.h"

namespace velkin {

// The scan source on Linux: the kernel's socket records joined to the processes that hold them,
// made into rows and sorted on a background thread, each docker-proxy's row with the socket it
// passes its port on to (relays::withDockerProxyOwners). Starts no child process. Stages:
// "sockets", "owners", "processes", "rows", "sort".
//
// Each scan starts from what the last one to end knew (see socketRowsRemembering): the
// descriptors of every process that may hold other sockets now are read again, so that who holds
// which socket is always as it is now, and a process that is the same process is not read again.
// A scan that finds every row as the last one made it hands out that one's list (scanShared).
// What is kept is an immutable value, read and replaced on the loop only: scans that overlap each
// start from the one they found.
class LinuxPortScanSource : public PortScanSource {
 public:
  runtime::Future<std::vector<PortRow>> scan(ScanTimings* timings) const override;
  runtime::Future<std::shared_ptr<const std::vector<PortRow>>> scanShared(
      ScanTimings* timings) const override;

  // What the last scan to end left for the next one.
  struct Kept {
    std::shared_ptr<const linux_sockets::ProcessMemory> memory;
    std::shared_ptr<const std::vector<PortRow>> rows;  // in display order
  };

 private:
  mutable std::shared_ptr<const Kept> kept_;
};

}  // namespace velkin
