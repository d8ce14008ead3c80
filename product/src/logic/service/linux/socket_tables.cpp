#include "product/src/logic/service/linux/socket_tables.h"

#include <fcntl.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <vector>

#include "product/src/logic/service/linux/file_handles.h"
#include "product/src/logic/service/linux/netlink_reader.h"
#include "product/src/logic/service/linux/netstat_format.h"
#include "product/src/logic/service/linux/proc_net_reader.h"
#include "product/src/logic/service/linux/process_list.h"
#include "product/src/logic/service/linux/scan_options.h"
#include "product/src/logic/service/linux/socket_owners.h"

namespace velkin::linux_sockets {
namespace {

UniqueFd openProcRoot(const std::string& procRoot) {
  UniqueFd fd{::open(procRoot.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
  if (!fd.valid()) {
    throw std::runtime_error("Cannot open the process file system " + procRoot + ": " +
                             std::strerror(errno));
  }
  return fd;
}

}  // namespace

std::string netstatTextFrom(const ScanOptions& options) {
  const UniqueFd proc = openProcRoot(options.procRoot);
  std::optional<NetlinkReader> netlink;
  if (options.useNetlink) netlink.emplace();

  struct Table {
    Transport transport;
    AddressFamily family;
  };
  // The order in which Windows lists them.
  constexpr Table tables[] = {{Transport::tcp, AddressFamily::ipv4},
                              {Transport::tcp, AddressFamily::ipv6},
                              {Transport::udp, AddressFamily::ipv4},
                              {Transport::udp, AddressFamily::ipv6}};
  std::vector<SocketRecord> sockets;
  for (const Table& table : tables) {
    if (netlink && netlink->readTable(table.transport, table.family, sockets)) continue;
    if (readProcNetTable(proc.get(), table.transport, table.family, sockets)) continue;
    // The IPv4 TCP table always exists; without it there is nothing to show. The others are
    // missing when IPv6 is off or UDP is not built in.
    if (table.transport == Transport::tcp && table.family == AddressFamily::ipv4) {
      throw std::runtime_error("Cannot read the socket tables: " + options.procRoot +
                               "/net/tcp: " + std::strerror(errno));
    }
  }
  // After the tables, so that every socket they list that is still open finds its owner.
  const SocketOwners owners = SocketOwners::scan(proc.get());
  return netstatLines(sockets, owners);
}

std::string tasklistTextFrom(const ScanOptions& options) {
  const UniqueFd proc = openProcRoot(options.procRoot);
  return processListLines(proc.get());
}

std::string netstatText() {
  return netstatTextFrom(ScanOptions{});
}

std::string tasklistText() {
  return tasklistTextFrom(ScanOptions{});
}

}  // namespace velkin::linux_sockets
