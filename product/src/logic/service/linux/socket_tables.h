#pragma once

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
// name and details of the process that holds it. A socket that several processes hold (after
// fork, or handed from one to another) names the one the others descend from, else the oldest,
// and lists the others, oldest first, as its other holders. A socket that a
// process holds but that cannot be seen (another user's) is `OwnerStatus::notVisible`, with the
// socket's user as its details (and PathGap::outsideView there when root read every process, so
// that its holder lives in another PID namespace); one that no process holds any more (a connection
// waiting out its time) is `noProcess`. Both have PID 0 and no name. Records the stages "sockets",
// "owners" (the walk over every process's descriptors), "processes" (their names and details) and
// "rows" in `timings` when it is not null. Throws std::runtime_error when the socket tables or the
// process list cannot be read at all.
std::vector<PortRow> socketRows(const ScanOptions& options = {}, ScanTimings* timings = nullptr);

// What the scans so far know of the processes that held sockets, for the next scan: what each
// process is (by its PID and the moment it started), never what it holds. Who holds which socket
// is found afresh by every scan, so that a socket handed to another process shows its new holder
// at once. An immutable value.
struct ProcessMemory {
  // Every process that held a socket in that scan; the record of one that had ended has no name.
  std::unordered_map<std::int64_t, ProcessRecord> processes;
  // What is known of the unseen owners of sockets: their user, by the socket's user ID.
  std::unordered_map<std::uint32_t, std::shared_ptr<const ProcessDetails>> unseenOwners;
  UserNames users;
};

struct RememberingScan {
  std::vector<PortRow> rows;
  std::shared_ptr<const ProcessMemory> memory;  // what the next scan may start from
  // How many processes this scan read in full. A process that an earlier scan read, and that
  // has the same start and command name now, is not read again.
  std::size_t processesRead = 0;
};

// socketRows that starts from `memory` of an earlier scan (null for none): every process's
// descriptors are walked again, and only the holders the memory does not know as they are now
// are read in full.
RememberingScan socketRowsRemembering(const ScanOptions& options,
                                      std::shared_ptr<const ProcessMemory> memory,
                                      ScanTimings* timings = nullptr);

}  // namespace velkin::linux_sockets
