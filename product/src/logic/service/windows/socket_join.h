#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "product/src/logic/models/port_row.h"
#include "product/src/logic/service/sockets/socket_record.h"

// Joining the system's socket tables to the processes that own the sockets. Pure: no system
// call, so that any table and any snapshot can be joined in a test.
namespace velkin::windows_sockets {

// One socket of the system's tables with the PID of the process that owns it.
struct OwnedSocket {
  sockets::SocketRecord socket;
  std::uint32_t pid = 0;
};

// One process of a process snapshot.
struct ProcessEntry {
  std::uint32_t pid = 0;
  std::string name;             // UTF-8, as the snapshot names the process's image
  std::uint32_t parentPid = 0;  // the PID of the process that started it; 0 when none is known
};

// What is known about each process beyond its name, by PID.
using DetailsByPid = std::unordered_map<std::uint32_t, std::shared_ptr<const ProcessDetails>>;

// One row per socket, in the order of `sockets`, each named after the process of its PID in
// `processes`. A PID that has no process there (it ended between the tables and the snapshot)
// leaves its rows without a name. Every row of one process shares one name string. When the
// snapshot lists a PID twice, its first entry names it. Each row carries the details of its PID
// in `details` when there are any.
std::vector<PortRow> joinSocketsToProcesses(const std::vector<OwnedSocket>& sockets,
                                            const std::vector<ProcessEntry>& processes,
                                            const DetailsByPid& details = {});

}  // namespace velkin::windows_sockets
