#include "product/src/logic/service/linux/socket_tables.h"

#include <fcntl.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <unordered_map>

#include "product/src/logic/service/linux/file_handles.h"
#include "product/src/logic/service/linux/netlink_reader.h"
#include "product/src/logic/service/linux/proc_net_reader.h"
#include "product/src/logic/service/linux/process_names.h"
#include "product/src/logic/service/linux/socket_owners.h"
#include "product/src/logic/service/sockets/socket_rows.h"

namespace velkin::linux_sockets {
namespace {

using Clock = std::chrono::steady_clock;

UniqueFd openProcRoot(const std::string& procRoot) {
  UniqueFd fd{::open(procRoot.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
  if (!fd.valid()) {
    throw std::runtime_error("Cannot open the process file system " + procRoot + ": " +
                             std::strerror(errno));
  }
  return fd;
}

std::vector<SocketRecord> readSocketTables(int procFd, const ScanOptions& options) {
  std::optional<NetlinkReader> netlink;
  if (options.useNetlink) netlink.emplace();
  struct Table {
    Transport transport;
    AddressFamily family;
  };
  constexpr Table tables[] = {{Transport::tcp, AddressFamily::ipv4},
                              {Transport::tcp, AddressFamily::ipv6},
                              {Transport::udp, AddressFamily::ipv4},
                              {Transport::udp, AddressFamily::ipv6}};
  std::vector<SocketRecord> sockets;
  // Both TCP tables in one dump when the kernel takes that request, else one per table.
  const bool tcpRead = netlink && netlink->readTcpTables(sockets);
  for (const Table& table : tables) {
    if (tcpRead && table.transport == Transport::tcp) continue;
    if (netlink && netlink->readTable(table.transport, table.family, sockets)) continue;
    if (readProcNetTable(procFd, table.transport, table.family, sockets)) continue;
    // The IPv4 TCP table always exists; without it there is nothing to show. The others are
    // missing when IPv6 is off or UDP is not built in.
    if (table.transport == Transport::tcp && table.family == AddressFamily::ipv4) {
      throw std::runtime_error("Cannot read the socket tables: " + options.procRoot +
                               "/net/tcp: " + std::strerror(errno));
    }
  }
  return sockets;
}

}  // namespace

std::vector<PortRow> socketRows(const ScanOptions& options, ScanTimings* timings) {
  const auto started = Clock::now();
  const UniqueFd proc = openProcRoot(options.procRoot);
  const std::vector<SocketRecord> sockets = readSocketTables(proc.get(), options);
  const auto tablesRead = Clock::now();
  // After the tables, so that every socket they list that is still open finds its owner.
  const SocketOwners owners = SocketOwners::scan(proc.get());
  const auto ownersFound = Clock::now();

  // Only the processes that hold a socket are named, each once. A process's sockets tend to
  // follow one another in the tables, so the last owner's name is at hand.
  std::unordered_map<std::int64_t, std::shared_ptr<const std::string>> names;
  std::int64_t lastPid = 0;
  std::shared_ptr<const std::string> lastName;
  std::vector<PortRow> rows;
  rows.reserve(sockets.size());
  for (const SocketRecord& socket : sockets) {
    const std::int64_t pid = owners.ownerOf(socket.inode);
    if (pid != 0 && pid != lastPid) {
      auto [entry, added] = names.try_emplace(pid);
      if (added) entry->second = processNameOf(proc.get(), pid);
      lastPid = pid;
      lastName = entry->second;
    }
    rows.push_back(sockets::portRowOf(socket, pid, pid != 0 ? lastName : nullptr));
  }
  if (timings) {
    timings->push_back({"sockets", tablesRead - started});
    timings->push_back({"owners", ownersFound - tablesRead});
    timings->push_back({"processes", Clock::now() - ownersFound});
  }
  return rows;
}

}  // namespace velkin::linux_sockets
