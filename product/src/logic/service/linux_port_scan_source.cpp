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

struct TimedRows {
  linux_sockets::RememberingScan scan;
  ScanTimings timings;
};

runtime::Future<std::vector<PortRow>> scanInBackground(
    std::shared_ptr<const linux_sockets::ProcessMemory>& memory, ScanTimings* timings) {
  // The thread records into its own list; the caller's is filled back on the loop. The work is
  // made before the co_await rather than as a temporary inside it: g++ 12 destroys a temporary
  // of a co_await expression twice, which would release the captured memory twice.
  auto work = [start = memory] {
    TimedRows scanned;
    scanned.scan = linux_sockets::socketRowsRemembering({}, start, &scanned.timings);
    // docker-proxy's rows lead to the socket in the container's namespace it forwards to.
    const runtime::UniqueFd proc{::open("/proc", O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    scanned.scan.rows = relays::withDockerProxyOwners(
        std::move(scanned.scan.rows), [&proc](const NetworkPlace& place) {
          return linux_sockets::namespaceAddresses(proc.get(), place.memberPid);
        });
    const auto sortStarted = std::chrono::steady_clock::now();
    scanned.scan.rows = sortPortRows(std::move(scanned.scan.rows));
    scanned.timings.push_back({"sort", std::chrono::steady_clock::now() - sortStarted});
    return scanned;
  };
  runtime::Future<TimedRows> scanned = runtime::runInBackground(std::move(work));
  TimedRows result = co_await scanned;
  memory = std::move(result.scan.memory);  // back on the loop
  if (timings) timings->insert(timings->end(), result.timings.begin(), result.timings.end());
  co_return std::move(result.scan.rows);
}

}  // namespace

runtime::Future<std::vector<PortRow>> LinuxPortScanSource::scan(ScanTimings* timings) const {
  return scanInBackground(memory_, timings);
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
