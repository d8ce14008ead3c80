#pragma once

#include "product/src/logic/service/port_scan_source.h"

namespace velkin {

// The scan source on Linux: the kernel's socket records joined to the processes that hold them,
// made into rows and sorted on a background thread. Starts no child process. Stages: "sockets",
// "owners", "processes", "sort".
class LinuxPortScanSource : public PortScanSource {
 public:
  runtime::Future<std::vector<PortRow>> scan(ScanTimings* timings) const override;
};

}  // namespace velkin
