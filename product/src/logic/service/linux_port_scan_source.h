#pragma once

#include "product/src/logic/service/port_scan_source.h"

namespace velkin {

// The scan source on Linux: the kernel's socket tables and process list, written in the shape of
// the Windows listings, read on a background thread. Starts no child process.
class LinuxPortScanSource : public PortScanSource {
 public:
  runtime::Future<std::string> netstat() const override;
  runtime::Future<std::string> tasklist() const override;
};

}  // namespace velkin
