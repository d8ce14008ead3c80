#pragma once

#include <memory>

#include "product/src/logic/service/command_output_source.h"
#include "product/src/logic/service/port_scan_source.h"

namespace velkin {

// A scan from the text of the listing commands: both texts from the output source, one after
// the other, parsed, joined by PID and sorted for display. Stages: "commands", "parse",
// "join and sort".
class CommandPortScanSource : public PortScanSource {
 public:
  explicit CommandPortScanSource(std::shared_ptr<const CommandOutputSource> output);

  // tasklist() is asked only once netstat() has completed, and not at all when it failed. A
  // tasklist() that fails with CommandFailedError leaves every row without a process name
  // instead of failing the scan. The scan holds its own reference to the output source.
  runtime::Future<std::vector<PortRow>> scan(ScanTimings* timings) const override;

 private:
  std::shared_ptr<const CommandOutputSource> output_;
};

}  // namespace velkin
