#pragma once

#include <vector>

#include "product/src/logic/models/port_row.h"
#include "product/src/logic/models/scan_timings.h"
#include "product/src/logic/service/linux/scan_options.h"

// The local machine's sockets, read straight from the kernel (sock_diag netlink, or the text
// tables of the process file system) and joined to the processes that hold them. Synchronous;
// starts no child process.
namespace velkin::linux_sockets {

// One row per TCP and UDP socket (IPv4 and IPv6), in the order of the tables, each with the PID
// and name of the process that holds it; a socket whose owner cannot be seen gets PID 0 and no
// name. Records the stages "sockets", "owners" and "processes" in `timings` when it is not null.
// Throws std::runtime_error when the socket tables or the process list cannot be read at all.
std::vector<PortRow> socketRows(const ScanOptions& options = {}, ScanTimings* timings = nullptr);

}  // namespace velkin::linux_sockets
