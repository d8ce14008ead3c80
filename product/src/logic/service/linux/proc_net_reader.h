#pragma once

#include <string_view>
#include <vector>

#include "product/src/logic/service/linux/kernel_socket_record.h"

namespace velkin::linux_sockets {

// Appends the sockets of one kernel text table (the format of /proc/net/tcp, tcp6, udp, udp6)
// to `out`. The heading line and lines of another shape are skipped.
void parseProcNetTable(std::string_view text, Transport transport, AddressFamily family,
                       std::vector<SocketRecord>& out);

// Reads the table "net/<tcp|udp>[6]" below the open process file system `procFd` into `out`.
// False when the table cannot be read (an IPv6 table is missing when IPv6 is off).
bool readProcNetTable(int procFd, Transport transport, AddressFamily family,
                      std::vector<SocketRecord>& out);

}  // namespace velkin::linux_sockets
