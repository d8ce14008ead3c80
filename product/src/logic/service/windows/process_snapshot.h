#pragma once

#include <vector>

#include "product/src/logic/service/windows/socket_join.h"

namespace velkin::windows_sockets {

// Every process of the system with the name of its image ("svchost.exe"; the idle process, PID 0,
// as "System Idle Process"), from one process snapshot (CreateToolhelp32Snapshot), in the
// snapshot's order. Throws std::runtime_error when
// no snapshot can be taken.
std::vector<ProcessEntry> snapshotProcesses();

}  // namespace velkin::windows_sockets
