#pragma once

#include <functional>
#include <vector>

#include "product/src/logic/models/port_row.h"
#include "product/src/logic/models/scan_timings.h"
#include "product/src/logic/service/windows/socket_join.h"

// One scan of the system's sockets on Windows: the socket tables, then one process snapshot,
// joined into rows. Synchronous; starts no child process.
namespace velkin::windows_sockets {

// Where a scan reads the system's state. The system's own readers by default; tests give tables
// and snapshots of their own (the owner PIDs of real tables are all 0 under Wine).
struct ScanReaders {
  std::function<std::vector<OwnedSocket>()> sockets;
  std::function<std::vector<ProcessEntry>()> processes;
};

// The IP Helper tables (readSocketTables) and the process snapshot (snapshotProcesses).
ScanReaders systemReaders();

// One row per socket, in the order of the tables, named after the process of its PID. The tables
// are read before the snapshot, so that every process that still owns a socket is in it.
// Records the stages "sockets", "processes" and "rows" in `timings` when it is not null. What the
// tables' reader throws reaches the caller unchanged; a snapshot that fails with
// std::runtime_error leaves every row without a name.
std::vector<PortRow> scanSocketRows(const ScanReaders& readers, ScanTimings* timings = nullptr);

}  // namespace velkin::windows_sockets
