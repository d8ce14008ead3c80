#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "product/src/logic/models/port_row.h"
#include "product/src/logic/models/scan_timings.h"
#include "product/src/logic/service/linux/process_reader.h"
#include "product/src/logic/service/linux/scan_options.h"
#include "product/src/logic/service/linux/socket_owners.h"

// The local machine's sockets, read straight from the kernel (sock_diag netlink, or the text
// tables of the process file system) and joined to the processes that hold them. Synchronous;
// starts no child process.
namespace velkin::linux_sockets {

// One row per TCP and UDP socket (IPv4 and IPv6), in the order of the tables, each with the PID,
// name and details of the process that holds it. A socket that a process holds but that cannot
// be seen (another user's) is `OwnerStatus::notVisible`, with the socket's user as its details;
// one that no process holds any more (a connection waiting out its time) is `noProcess`. Both
// have PID 0 and no name. Records the stages "sockets", "owners", "processes" (their names and
// details) and "rows" in `timings` when it is not null.
// Throws std::runtime_error when the socket tables or the process list cannot be read at all.
std::vector<PortRow> socketRows(const ScanOptions& options = {}, ScanTimings* timings = nullptr);

// What one pass over every process's descriptors found, kept for the next scans: finding the
// owners is most of a scan's cost, and a list that follows the machine every second mostly finds
// the same sockets held by the same processes. An immutable value.
struct OwnerMemory {
  SocketOwners owners;
  std::vector<std::uint64_t> inodes;  // sorted: every socket of the tables of that pass
  // Every process that held a socket then; the record of one that had ended has no name.
  std::unordered_map<std::int64_t, ProcessRecord> processes;
  // What is known of the unseen owners of sockets: their user, by the socket's user ID.
  std::unordered_map<std::uint32_t, std::shared_ptr<const ProcessDetails>> unseenOwners;
  UserNames users;
  std::chrono::steady_clock::time_point passedAt;
};

struct RememberingScan {
  std::vector<PortRow> rows;
  std::shared_ptr<const OwnerMemory> memory;  // what the next scan may start from
  // How many processes this scan read in full. A process that an earlier pass read, and that
  // has the same start time now, is not read again.
  std::size_t processesRead = 0;
};

// socketRows that starts from `memory` of an earlier scan (null for none). The owners and details
// of that pass serve again when every socket of the tables was there then, every owner still
// runs, and the pass is younger than `memoryLifetime`; otherwise a new pass is made. So a socket
// handed to another process while its first owner runs on shows its new owner one lifetime late
// at most; every new socket, and every ended owner, makes a new pass at once.
RememberingScan socketRowsRemembering(
    const ScanOptions& options, std::shared_ptr<const OwnerMemory> memory,
    ScanTimings* timings = nullptr,
    std::chrono::milliseconds memoryLifetime = std::chrono::seconds(10));

}  // namespace velkin::linux_sockets
