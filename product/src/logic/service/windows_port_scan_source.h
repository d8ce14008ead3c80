#pragma once

#include <memory>

#include "product/src/logic/service/port_scan_source.h"
#include "product/src/logic/service/windows/socket_scan.h"

namespace velkin {

// The scan source on Windows: the system's TCP and UDP tables (IPv4 and IPv6, with the owning
// PIDs) from the IP Helper API, joined to the process names of one process snapshot and to what
// is known about each owning process, made into rows and sorted on a background thread. Starts
// no child process. Stages: "sockets", "processes", "details", "rows", "sort".
//
// Each scan starts from the details the last one to end read (see scanSocketRowsRemembering),
// so that a list that follows the machine every second does not read every process again. That
// memory is an immutable value, read and replaced on the loop only: scans that overlap each start
// from the one they found.
class WindowsPortScanSource : public PortScanSource {
 public:
  // `readers` are where every scan reads; tests give their own.
  explicit WindowsPortScanSource(
      windows_sockets::ScanReaders readers = windows_sockets::systemReaders());

  runtime::Future<std::vector<PortRow>> scan(ScanTimings* timings) const override;

 private:
  // Held by every scan too, so that a scan may outlive its source.
  struct Shared {
    const windows_sockets::ScanReaders readers;
    std::shared_ptr<const windows_sockets::DetailMemory> memory;  // loop only
  };
  static runtime::Future<std::vector<PortRow>> scanInBackground(std::shared_ptr<Shared> shared,
                                                                ScanTimings* timings);

  std::shared_ptr<Shared> shared_;
};

}  // namespace velkin
