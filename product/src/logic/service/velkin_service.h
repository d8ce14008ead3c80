#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "product/src/logic/models/port_row.h"
#include "product/src/logic/service/port_names.h"
#include "product/src/logic/service/port_scan_source.h"
#include "runtime/async/future.h"

namespace velkin {

// One whole scan from a scan source: the rows in display order, each with the name the services
// file gives its port. The services file is read once, off the loop, at the first scan; it is
// the only thing kept between calls.
class VelkinService {
 public:
  // `servicesFile` names the ports; an empty path names none.
  explicit VelkinService(std::shared_ptr<const PortScanSource> source,
                         std::filesystem::path servicesFile = systemServicesFile());

  // Completes with the rows in display order, or fails with the first error on the way, as it
  // was raised. The scan holds its own reference to the source: the service may go away
  // meanwhile.
  runtime::Future<std::vector<PortRow>> load() const;
  // The same, and records how long each stage took in `timings` (which must outlive the scan).
  runtime::Future<std::vector<PortRow>> load(ScanTimings& timings) const;

 private:
  runtime::Future<std::shared_ptr<const PortNames>> portNames() const;

  std::shared_ptr<const PortScanSource> source_;
  std::filesystem::path servicesFile_;
  mutable std::optional<runtime::Future<std::shared_ptr<const PortNames>>> portNames_;
};

}  // namespace velkin
