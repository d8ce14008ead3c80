#include "product/src/logic/service/linux_port_scan_source.h"

#include <chrono>
#include <memory>
#include <utility>

#include <fcntl.h>

#include "product/src/logic/parser/port_rows_builder.h"
#include "product/src/logic/relays/relay_owners.h"
#include "product/src/logic/service/linux/network_namespaces.h"
#include "product/src/logic/service/linux/socket_tables.h"
#include "product/src/logic/service/platform_port_scan_source.h"
#include "runtime/async/background.h"
#include "runtime/system/unique_fd.h"

namespace velkin {
namespace {

using SharedRows = std::shared_ptr<const std::vector<PortRow>>;

struct TimedRows {
  std::shared_ptr<const LinuxPortScanSource::Kept> kept;
  ScanTimings timings;
};

runtime::Future<SharedRows> scanInBackground(std::shared_ptr<const LinuxPortScanSource::Kept>& kept,
                                             ScanTimings* timings) {
  // The thread records into its own list; the caller's is filled back on the loop. The work is
  // made before the co_await rather than as a temporary inside it: g++ 12 destroys a temporary
  // of a co_await expression twice, which would release the captured memory twice.
  auto work = [start = kept] {
    TimedRows scanned;
    linux_sockets::RememberingScan scan = linux_sockets::socketRowsRemembering(
        {}, start ? start->memory : nullptr, &scanned.timings, start != nullptr);
    if (!(scan.unchanged && start)) {
      // docker-proxy's rows lead to the socket in the container's namespace it forwards to.
      const runtime::UniqueFd proc{::open("/proc", O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
      scan.rows = relays::withDockerProxyOwners(
          std::move(scan.rows), [&proc](const NetworkPlace& place) {
            return linux_sockets::namespaceAddresses(proc.get(), place.memberPid);
          });
    }
    const auto sortStarted = std::chrono::steady_clock::now();
    SharedRows rows =
        scan.unchanged && start
            ? start->rows
            : std::make_shared<const std::vector<PortRow>>(sortPortRows(std::move(scan.rows)));
    scanned.timings.push_back({"sort", std::chrono::steady_clock::now() - sortStarted});
    scanned.kept = std::make_shared<const LinuxPortScanSource::Kept>(
        LinuxPortScanSource::Kept{std::move(scan.memory), std::move(rows)});
    return scanned;
  };
  runtime::Future<TimedRows> scanned = runtime::runInBackground(std::move(work));
  TimedRows result = co_await scanned;
  kept = result.kept;  // back on the loop
  if (timings) timings->insert(timings->end(), result.timings.begin(), result.timings.end());
  co_return result.kept->rows;
}

runtime::Future<std::vector<PortRow>> copied(runtime::Future<SharedRows> shared) {
  const SharedRows rows = co_await shared;
  co_return *rows;
}

}  // namespace

runtime::Future<std::vector<PortRow>> LinuxPortScanSource::scan(ScanTimings* timings) const {
  return copied(scanInBackground(kept_, timings));
}

runtime::Future<SharedRows> LinuxPortScanSource::scanShared(ScanTimings* timings) const {
  return scanInBackground(kept_, timings);
}

std::shared_ptr<const PortScanSource> platformPortScanSource() {
  static const auto kSource = std::make_shared<const LinuxPortScanSource>();
  return kSource;
}

std::shared_ptr<const PortScanSource> platformCommandPortScanSource() {
  return nullptr;
}

std::shared_ptr<const CommandOutputSource> platformCommandOutputSource() {
  return nullptr;
}

std::shared_ptr<const PortScanSource> withRelayOwners(
    std::shared_ptr<const PortScanSource> source) {
  return source;
}

}  // namespace velkin
