#pragma once

#include <chrono>
#include <memory>
#include <vector>

#include "product/src/logic/models/port_row.h"
#include "product/src/logic/service/port_scan_source.h"
#include "runtime/async/future.h"

namespace velkin {

// How long each stage of one scan took.
struct ScanTimings {
  std::chrono::nanoseconds source{};       // both texts from the source
  std::chrono::nanoseconds parse{};        // parseNetstat and parseTasklist
  std::chrono::nanoseconds joinAndSort{};  // buildPortRows
};

// One whole scan: both listings from the source, one after the other, parsed, joined and sorted
// for display. Keeps nothing between calls.
class VelkinService {
 public:
  explicit VelkinService(std::shared_ptr<const PortScanSource> source);

  // Completes with the rows in display order, or fails with the first error on the way, as it
  // was raised. tasklist() is asked only once netstat() has completed, and not at all when it
  // failed. A tasklist() that fails with CommandFailedError leaves every row without a process
  // name instead of failing the scan. The scan holds its own reference to the source: the service
  // may go away meanwhile.
  runtime::Future<std::vector<PortRow>> load() const;
  // The same, and records how long each stage took in `timings` (which must outlive the scan).
  runtime::Future<std::vector<PortRow>> load(ScanTimings& timings) const;

 private:
  std::shared_ptr<const PortScanSource> source_;
};

}  // namespace velkin
