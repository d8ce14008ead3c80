#pragma once

#include <memory>
#include <vector>

#include "product/src/logic/models/port_row.h"
#include "product/src/logic/service/port_scan_source.h"
#include "runtime/async/future.h"

namespace velkin {

// One whole scan from a scan source: the rows in display order. Keeps nothing between calls.
class VelkinService {
 public:
  explicit VelkinService(std::shared_ptr<const PortScanSource> source);

  // Completes with the rows in display order, or fails with the first error on the way, as it
  // was raised. The scan holds its own reference to the source: the service may go away
  // meanwhile.
  runtime::Future<std::vector<PortRow>> load() const;
  // The same, and records how long each stage took in `timings` (which must outlive the scan).
  runtime::Future<std::vector<PortRow>> load(ScanTimings& timings) const;
  // The rows as one shared list (PortScanSource::scanShared): the same list as the one before
  // when the source found nothing changed. Records the stages in `timings` when it is not null.
  runtime::Future<std::shared_ptr<const std::vector<PortRow>>> loadShared(
      ScanTimings* timings = nullptr) const;

 private:
  std::shared_ptr<const PortScanSource> source_;
};

}  // namespace velkin
