#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "product/src/logic/models/port_row.h"
#include "product/src/logic/models/scan_timings.h"
#include "product/src/logic/service/windows/owner_details.h"
#include "product/src/logic/service/windows/socket_join.h"

// One scan of the system's sockets on Windows: the socket tables, then one process snapshot and
// the details of the processes that own sockets, joined into rows. Synchronous; starts no child
// process.
namespace velkin::windows_sockets {

// Where a scan reads the system's state. The system's own readers by default; tests give tables,
// snapshots, details and services of their own (the owner PIDs of real tables are all 0 under
// Wine). Empty `details` readers make rows without details.
struct ScanReaders {
  std::function<std::vector<OwnedSocket>()> sockets;
  std::function<std::vector<ProcessEntry>()> processes;
  DetailReaders details;
};

// The IP Helper tables (readSocketTables) with each connection's byte counts (readTraffic), the
// process snapshot (snapshotProcesses) and the system's detail readers (systemDetailReaders).
ScanReaders systemReaders();

struct RememberingScan {
  std::vector<PortRow> rows;
  std::shared_ptr<const DetailMemory> memory;  // what the next scan may start from
};

// One row per socket, in the order of the tables, named after the process of its PID and
// carrying its details (readOwnerDetails, starting from `memory`, null for none). The tables are
// read before the snapshot, so that every process that still owns a socket is in it. Records
// the stages "sockets", "processes", "details" and "rows" in `timings` when it is not null. What
// the tables' reader throws reaches the caller unchanged; a snapshot that fails with
// std::runtime_error leaves every row without a name and without details.
RememberingScan scanSocketRowsRemembering(const ScanReaders& readers,
                                          std::shared_ptr<const DetailMemory> memory,
                                          ScanTimings* timings = nullptr);

// The rows of scanSocketRowsRemembering for a scan that starts from nothing.
std::vector<PortRow> scanSocketRows(const ScanReaders& readers, ScanTimings* timings = nullptr);

}  // namespace velkin::windows_sockets
