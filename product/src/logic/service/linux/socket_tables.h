#pragma once

#include <string>

// The local machine's sockets and processes, read straight from the kernel and written in the
// shape of the Windows commands "netstat -ano" and "tasklist /fo csv /nh", so that the same
// parsers serve both systems. Both functions are synchronous and start no child process.
namespace velkin::linux_sockets {

// One line per TCP and UDP socket (IPv4 and IPv6) under the usual title and heading lines:
// TCP lines carry protocol, local address, foreign address, state word and PID; UDP lines the
// same without a state. A socket whose owner cannot be seen gets PID 0.
// Throws std::runtime_error when the socket tables or the process list cannot be read at all.
std::string netstatText();

// One CSV line per process: "<image name>","<pid>","Console","1","<resident memory> K".
// Processes that end while they are read are left out.
// Throws std::runtime_error when the process list cannot be read at all.
std::string tasklistText();

}  // namespace velkin::linux_sockets
