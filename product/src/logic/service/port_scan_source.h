#pragma once

#include <memory>
#include <vector>

#include "product/src/logic/models/port_row.h"
#include "product/src/logic/models/scan_timings.h"
#include "runtime/async/future.h"

namespace velkin {

// Where a port scan comes from: every TCP and UDP socket of the PC with the process that owns
// it. Each system has one that reads its own socket tables; the command source reads the text
// of the system's listing commands. Implementations are immutable and shared.
class PortScanSource {
 public:
  virtual ~PortScanSource() = default;

  // Completes with the rows of one scan in display order, or fails with an error that reaches
  // the caller unchanged. Records each stage in `timings` when it is not null; `timings` must
  // outlive the scan.
  virtual runtime::Future<std::vector<PortRow>> scan(ScanTimings* timings) const = 0;

  // The same scan's rows as one shared list. A source that finds nothing changed since its last
  // scan may complete with the very list it completed with then, so that its caller, which
  // compares the two, knows without looking at a row. By default a new list of scan()'s rows.
  // The source must outlive the scan.
  virtual runtime::Future<std::shared_ptr<const std::vector<PortRow>>> scanShared(
      ScanTimings* timings) const;
};

}  // namespace velkin
