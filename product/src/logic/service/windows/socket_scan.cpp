#include "product/src/logic/service/windows/socket_scan.h"

#include <chrono>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "product/src/logic/service/windows/connection_statistics.h"
#include "product/src/logic/service/windows/ip_helper_tables.h"
#include "product/src/logic/service/windows/process_snapshot.h"

namespace velkin::windows_sockets {
namespace {

// The snapshot's entries of the processes that own sockets, each once.
std::vector<ProcessEntry> ownersOf(const std::vector<OwnedSocket>& sockets,
                                   const std::vector<ProcessEntry>& processes) {
  std::unordered_map<std::uint32_t, const ProcessEntry*> snapshot;
  snapshot.reserve(processes.size());
  for (const ProcessEntry& process : processes) snapshot.try_emplace(process.pid, &process);
  std::vector<ProcessEntry> owners;
  std::unordered_set<std::uint32_t> seen;
  for (const OwnedSocket& owned : sockets) {
    if (!seen.insert(owned.pid).second) continue;
    if (const auto found = snapshot.find(owned.pid); found != snapshot.end()) {
      owners.push_back(*found->second);
    }
  }
  return owners;
}

}  // namespace

ScanReaders systemReaders() {
  return {.sockets =
              [] {
                std::vector<OwnedSocket> sockets = readSocketTables();
                readTraffic(sockets, systemStatisticsCalls());
                return sockets;
              },
          .processes = snapshotProcesses,
          .details = systemDetailReaders()};
}

RememberingScan scanSocketRowsRemembering(const ScanReaders& readers,
                                          std::shared_ptr<const DetailMemory> memory,
                                          ScanTimings* timings) {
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
  OwnerDetails details = readOwnerDetails(
      readers.details.start ? ownersOf(sockets, processes) : std::vector<ProcessEntry>{},
      readers.details, std::move(memory));
  const auto detailsRead = Clock::now();
  RememberingScan scan{.rows = joinSocketsToProcesses(sockets, processes, details.byPid),
                       .memory = std::move(details.memory)};
  if (timings) {
    timings->push_back({"sockets", socketsRead - started});
    timings->push_back({"processes", processesRead - socketsRead});
    timings->push_back({"details", detailsRead - processesRead});
    timings->push_back({"rows", Clock::now() - detailsRead});
  }
  return scan;
}

std::vector<PortRow> scanSocketRows(const ScanReaders& readers, ScanTimings* timings) {
  return scanSocketRowsRemembering(readers, nullptr, timings).rows;
}

}  // namespace velkin::windows_sockets
