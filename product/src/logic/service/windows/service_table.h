#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace velkin::windows_sockets {

// The short names of the services each process hosts ("Dnscache", "LanmanServer"), sorted, by
// the PID of the process.
using ServicesByPid = std::unordered_map<std::uint32_t, std::vector<std::string>>;

// The running services of the service control manager with the processes that host them, in one
// enumeration (EnumServicesStatusExW). Services without a process (stopped, or starting) are left
// out. Throws std::runtime_error when the service control manager cannot be asked.
ServicesByPid readServicesByPid();

}  // namespace velkin::windows_sockets
