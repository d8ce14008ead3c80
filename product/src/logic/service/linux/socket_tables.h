#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "product/src/logic/models/network_place.h"
#include "product/src/logic/models/port_row.h"
#include "product/src/logic/models/scan_timings.h"
#include "product/src/logic/service/linux/descriptor_tables.h"
#include "product/src/logic/service/linux/kernel_socket_record.h"
#include "product/src/logic/service/linux/process_reader.h"
#include "product/src/logic/service/linux/scan_options.h"

// The local machine's sockets, read straight from the kernel (sock_diag netlink, or the text
// tables of the process file system) and joined to the processes that hold them. Synchronous;
// starts no child process, and reads the processes on several threads of its own when there are
// many, all of which have ended when it returns.
namespace velkin::linux_sockets {

// One row per TCP and UDP socket (IPv4 and IPv6), in the order of the tables, each with the PID,
// name and details of the process that holds it. A socket that several processes hold (after
// fork, or handed from one to another) names the one the others descend from, else the oldest,
// and lists the others, oldest first, as its other holders. A socket that a process may hold but
// that the scan cannot see the holder of (another user's process) is `OwnerStatus::notVisible`,
// with the socket's user as its details; one that no process holds (a connection waiting out its
// time, a socket of the kernel's own, one on its way from one process to another) is `noProcess`:
// that needs every process's descriptors to have been seen, and every process of the system to be
// listed (the process file system of the first PID namespace). Where root saw every process it
// lists but they are not all (a PID namespace of another's), a socket none of them holds is
// `notVisible` with PathGap::outsideView: its holder may live outside this system's view. Both
// have PID 0 and no name. Records the stages "sockets" (the tables), "owners" (the processes'
// descriptor tables, which a first scan of many reads while it reads the tables), "processes"
// (their names and details) and "rows" in `timings` when it is not null.
// Throws std::runtime_error when the socket tables or the process list cannot be read at all.
std::vector<PortRow> socketRows(const ScanOptions& options = {}, ScanTimings* timings = nullptr);

// What a scan found of one process: what the process is, and what it held and how much each of
// its threads had run when its descriptors were read.
struct KnownProcess {
  // Its name and details; no name when the scan did not need them (it held no socket) or it had
  // ended.
  ProcessRecord record;
  // How long its threads had run (ScanOptions::runTime) just before its descriptors were read;
  // absent when that could not be read (or was not: see socketRowsRemembering).
  std::optional<std::uint64_t> runTime;
  TableAccess access = TableAccess::gone;
  // The sockets its descriptors led to, each once, ascending; null for none.
  std::shared_ptr<const std::vector<std::uint64_t>> sockets;
};

// What one scan knows for the next one. Who holds which socket is read afresh for every process
// that may hold other sockets now than then: every process that is new, and every process one of
// whose threads has run since (its run time differs), which is how a socket handed on shows its
// new holder at once. A process none of whose threads has run holds what it held: nothing but its
// own threads can open, close or receive a descriptor. An immutable value.
struct ProcessMemory {
  std::unordered_map<std::int64_t, KnownProcess> processes;
  // What is known of the unseen owners of sockets: their user, by the socket's user ID.
  std::unordered_map<std::uint32_t, std::shared_ptr<const ProcessDetails>> unseenOwners;
  UserNames users;
  // The scan's socket records, and the holders each one's row named, in the same order (the
  // holders of every row in turn, and where each row's end): the next scan that finds them all
  // the same, with the same processes, makes the same rows.
  std::vector<SocketRecord> sockets;
  std::vector<std::int64_t> holderPids;
  std::vector<std::uint32_t> holderEnds;
  // Where each socket of another network namespace lived, the last ones of `sockets`.
  std::vector<std::shared_ptr<const NetworkPlace>> places;
  // Every process's descriptors could be read: a socket that none of them holds is held by no
  // process.
  bool everyTableSeen = false;
};

struct RememberingScan {
  std::vector<PortRow> rows;
  std::shared_ptr<const ProcessMemory> memory;  // what the next scan may start from
  // How many processes this scan read in full (name and details): a process that an earlier scan
  // read, and that is the same process now, is not read again.
  std::size_t processesRead = 0;
  // How many processes' descriptor tables this scan read.
  std::size_t tablesRead = 0;
  // Every row is what the earlier scan's was: the same sockets in the same order, held by the
  // same processes, which are what they were. A caller that kept the earlier rows may keep them.
  bool unchanged = false;
};

// socketRows that starts from `memory` of an earlier scan (null for none). It reads how long every
// process has run too, so that the next scan need not read again the descriptors of those that
// have not run since (a first scan reads that only where it reads the tables at the same time).
// With `keepsEarlierRows`, the caller keeps the rows of the scan that `memory` came from, and a
// scan that finds them unchanged makes none.
RememberingScan socketRowsRemembering(const ScanOptions& options,
                                      std::shared_ptr<const ProcessMemory> memory,
                                      ScanTimings* timings = nullptr,
                                      bool keepsEarlierRows = false);

}  // namespace velkin::linux_sockets
