#include "product/src/logic/service/port_scan_source.h"

#include <utility>

namespace velkin {

runtime::Future<std::shared_ptr<const std::vector<PortRow>>> PortScanSource::scanShared(
    ScanTimings* timings) const {
  std::vector<PortRow> rows = co_await scan(timings);
  co_return std::make_shared<const std::vector<PortRow>>(std::move(rows));
}

}  // namespace velkin
