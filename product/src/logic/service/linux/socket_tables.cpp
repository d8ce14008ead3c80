#include "product/src/logic/service/linux/socket_tables.h"

#include <fcntl.h>

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <unordered_map>

#include "product/src/logic/service/linux/file_handles.h"
#include "product/src/logic/service/linux/netlink_reader.h"
#include "product/src/logic/service/linux/proc_net_reader.h"
#include "product/src/logic/service/linux/process_reader.h"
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
  constexpr Table kTables[] = {{Transport::tcp, AddressFamily::ipv4},
                               {Transport::tcp, AddressFamily::ipv6},
                               {Transport::udp, AddressFamily::ipv4},
                               {Transport::udp, AddressFamily::ipv6}};
  std::vector<SocketRecord> sockets;
  // Both TCP tables in one dump when the kernel takes that request, else one per table.
  const bool tcpRead = netlink && netlink->readTcpTables(sockets);
  for (const Table& table : kTables) {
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

// Whether `memory` still tells the owners of `sockets`: it is young enough, it knew every socket
// of the tables, and every process that owned one still runs.
bool stillTrue(const OwnerMemory& memory, const std::vector<SocketRecord>& sockets, int procFd,
               Clock::time_point now, std::chrono::milliseconds lifetime) {
  if (now - memory.passedAt >= lifetime) return false;
  for (const SocketRecord& socket : sockets) {
    if (socket.inode == 0) continue;
    if (!std::binary_search(memory.inodes.begin(), memory.inodes.end(), socket.inode)) {
      return false;
    }
  }
  for (const auto& [pid, process] : memory.processes) {
    if (::faccessat(procFd, std::to_string(pid).c_str(), F_OK, 0) != 0) return false;
  }
  return true;
}

// The record of `pid`: the one `earlier` kept when the process has the same start time, else a
// new read. Counts the new reads in `read`.
ProcessRecord recordOf(int procFd, std::int64_t pid, const OwnerMemory* earlier,
                       const BootClock& clock, UserNames& users, bool withDetails,
                       std::size_t& read) {
  if (earlier && withDetails) {
    const auto known = earlier->processes.find(pid);
    if (known != earlier->processes.end() && known->second.name) {
      const auto stat = processStatOf(procFd, pid);
      if (stat && stat->startTicks == known->second.startTicks) return known->second;
    }
  }
  ++read;
  return readProcessRecord(procFd, pid, clock, users, withDetails).value_or(ProcessRecord{});
}

std::shared_ptr<const OwnerMemory> newPass(int procFd, const std::vector<SocketRecord>& sockets,
                                           Clock::time_point now, const OwnerMemory* earlier,
                                           bool withDetails, std::size_t& read,
                                           Clock::time_point& ownersFound) {
  auto memory = std::make_shared<OwnerMemory>();
  memory->owners = SocketOwners::scan(procFd);
  ownersFound = Clock::now();
  memory->passedAt = now;
  if (earlier) memory->users = earlier->users;
  memory->inodes.reserve(sockets.size());
  for (const SocketRecord& socket : sockets) {
    if (socket.inode != 0) memory->inodes.push_back(socket.inode);
  }
  std::sort(memory->inodes.begin(), memory->inodes.end());
  // Only the processes that hold a socket are read, each once.
  const BootClock clock = BootClock::read(procFd);
  for (const SocketRecord& socket : sockets) {
    const std::int64_t pid = memory->owners.ownerOf(socket.inode);
    if (pid != 0) {
      auto [entry, added] = memory->processes.try_emplace(pid);
      if (added)
        entry->second = recordOf(procFd, pid, earlier, clock, memory->users, withDetails, read);
    } else if (socket.inode != 0 && socket.ownerUid) {
      auto [entry, added] = memory->unseenOwners.try_emplace(*socket.ownerUid);
      if (added) {
        entry->second = std::make_shared<const ProcessDetails>(ProcessDetails{
            .pathGap = PathGap::notVisible, .user = *memory->users.nameOf(*socket.ownerUid)});
      }
    }
  }
  return memory;
}

}  // namespace

RememberingScan socketRowsRemembering(const ScanOptions& options,
                                      std::shared_ptr<const OwnerMemory> memory,
                                      ScanTimings* timings,
                                      std::chrono::milliseconds memoryLifetime) {
  const auto started = Clock::now();
  const UniqueFd proc = openProcRoot(options.procRoot);
  const std::vector<SocketRecord> sockets = readSocketTables(proc.get(), options);
  const auto tablesRead = Clock::now();
  // After the tables, so that every socket they list that is still open finds its owner.
  std::size_t processesRead = 0;
  auto ownersFound = tablesRead;
  if (!memory || !stillTrue(*memory, sockets, proc.get(), tablesRead, memoryLifetime)) {
    memory = newPass(proc.get(), sockets, tablesRead, memory.get(), options.ownerDetails,
                     processesRead, ownersFound);
  } else {
    ownersFound = Clock::now();
  }
  const auto processesFound = Clock::now();

  std::vector<PortRow> rows;
  rows.reserve(sockets.size());
  for (const SocketRecord& socket : sockets) {
    const std::int64_t pid = memory->owners.ownerOf(socket.inode);
    if (pid != 0) {
      const auto found = memory->processes.find(pid);
      if (found == memory->processes.end()) {
        rows.push_back(sockets::portRowOf(socket, pid, nullptr));
      } else {
        rows.push_back(sockets::portRowOf(socket, pid, found->second.name, found->second.details));
      }
    } else if (socket.inode == 0) {
      rows.push_back(sockets::portRowOf(socket, 0, nullptr, nullptr, OwnerStatus::noProcess));
    } else {
      std::shared_ptr<const ProcessDetails> unseen;
      if (socket.ownerUid) {
        const auto found = memory->unseenOwners.find(*socket.ownerUid);
        if (found != memory->unseenOwners.end()) unseen = found->second;
      }
      rows.push_back(
          sockets::portRowOf(socket, 0, nullptr, std::move(unseen), OwnerStatus::notVisible));
    }
  }
  if (timings) {
    timings->push_back({"sockets", tablesRead - started});
    timings->push_back({"owners", ownersFound - tablesRead});
    timings->push_back({"processes", processesFound - ownersFound});
    timings->push_back({"rows", Clock::now() - processesFound});
  }
  return {std::move(rows), std::move(memory), processesRead};
}

std::vector<PortRow> socketRows(const ScanOptions& options, ScanTimings* timings) {
  return socketRowsRemembering(options, nullptr, timings).rows;
}

}  // namespace velkin::linux_sockets
