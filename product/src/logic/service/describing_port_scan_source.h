#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "product/src/logic/service/port_scan_source.h"
#include "product/src/logic/service/windows/owner_details.h"

namespace velkin {

// The rows of another scan source (the listing commands) with what is known about each row's
// process (windows_sockets::describeRows): after the other source's scan, one process snapshot
// and the details of the processes it names, on a background thread. The stages are the other
// source's and "details". Like the system's own source, it keeps what it read for the next scan,
// on the loop only.
class DescribingPortScanSource : public PortScanSource {
 public:
  // `processes` and `details` are where each scan reads; by default the system's own.
  explicit DescribingPortScanSource(
      std::shared_ptr<const PortScanSource> rows,
      std::function<std::vector<windows_sockets::ProcessEntry>()> processes = nullptr,
      windows_sockets::DetailReaders details = windows_sockets::systemDetailReaders());

  // Fails as the other source's scan fails. A snapshot that cannot be taken leaves the rows
  // without details.
  runtime::Future<std::vector<PortRow>> scan(ScanTimings* timings) const override;

 private:
  // Held by every scan too, so that a scan may outlive its source.
  struct Shared {
    const std::shared_ptr<const PortScanSource> rows;
    const std::function<std::vector<windows_sockets::ProcessEntry>()> processes;
    const windows_sockets::DetailReaders details;
    std::shared_ptr<const windows_sockets::DetailMemory> memory;  // loop only
  };

  static runtime::Future<std::vector<PortRow>> describe(std::shared_ptr<Shared> shared,
                                                        ScanTimings* timings);

  std::shared_ptr<Shared> shared_;
};

}  // namespace velkin
