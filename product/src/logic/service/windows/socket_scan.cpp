#include "product/src/logic/service/windows/socket_scan.h"

#include <chrono>
#include <stdexcept>

#include "product/src/logic/service/windows/ip_helper_tables.h"
#include "product/src/logic/service/windows/process_snapshot.h"

namespace velkin::windows_sockets {

ScanReaders systemReaders() {
  return {.sockets = [] { return readSocketTables(); }, .processes = snapshotProcesses};
}

std::vector<PortRow> scanSocketRows(const ScanReaders& readers, ScanTimings* timings) {
  using Clock = std::chrono::steady_clock;
  const auto started = Clock::now();
  const std::vector<OwnedSocket> sockets = readers.sockets();
  const auto socketsRead = Clock::now();
  // Without the snapshot the sockets are still the answer, shown by their PIDs; only the names
  // are missing. So a failed snapshot does not fail the scan.
  std::vector<ProcessEntry> processes;
  try {
    processes = readers.processes();
  } catch (const std::runtime_error&) {
    processes.clear();
  }
  const auto processesRead = Clock::now();
  std::vector<PortRow> rows = joinSocketsToProcesses(sockets, processes);
  if (timings) {
    timings->push_back({"sockets", socketsRead - started});
    timings->push_back({"processes", processesRead - socketsRead});
    timings->push_back({"rows", Clock::now() - processesRead});
  }
  return rows;
}

}  // namespace velkin::windows_sockets
