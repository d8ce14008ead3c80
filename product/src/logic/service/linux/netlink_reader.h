#pragma once

#include <linux/netlink.h>

#include <cstdint>
#include <vector>

#include "product/src/logic/service/linux/file_handles.h"
#include "product/src/logic/service/linux/kernel_socket_record.h"

namespace velkin::linux_sockets {

// A sock_diag netlink connection that dumps the kernel's TCP and UDP tables in binary form,
// much cheaper than the text tables when there are many sockets.
class NetlinkReader {
 public:
  // An invalid reader when the kernel refuses sock_diag sockets. With `tcpInfo`, the TCP dumps
  // carry each connection's TCP information, from which its byte counts are read.
  explicit NetlinkReader(bool tcpInfo = true);

  bool valid() const { return socket_.valid(); }

  // Appends every socket of one table to `out`. False, with `out` as it was, when the kernel
  // refuses or breaks off the dump (a missing udp_diag module, for example).
  bool readTable(Transport transport, AddressFamily family, std::vector<SocketRecord>& out);

  // Appends every TCP socket of both families to `out`: the IPv4 ones, then the IPv6 ones, each
  // in the order that readTable gives them. One dump serves both families (the kernel's older
  // TCP request, which does not filter by family), where readTable walks the kernel's table of
  // connections once per family. False, with `out` as it was, when the kernel refuses it.
  bool readTcpTables(std::vector<SocketRecord>& out);

 private:
  // Sends `request`, the header of a dump request of `type` that its body follows in memory, and
  // appends the records of the dump.
  bool dump(const nlmsghdr& request, std::uint16_t type, Transport transport,
            std::vector<SocketRecord>& out);

  UniqueFd socket_;
  bool tcpInfo_ = true;
  std::uint32_t sequence_ = 0;
  std::vector<char> buffer_;
};

}  // namespace velkin::linux_sockets
