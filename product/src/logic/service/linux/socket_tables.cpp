#include "product/src/logic/service/linux/socket_tables.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <map>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "product/src/logic/service/linux/file_handles.h"
#include "product/src/logic/service/linux/netlink_reader.h"
#include "product/src/logic/service/linux/network_namespaces.h"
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
  if (options.useNetlink) netlink.emplace(options.tcpInfo);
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

// The record of `pid`: the one `earlier` kept when the process has the same start and command
// name now, else a new read. Counts the new reads in `read`.
ProcessRecord recordOf(int procFd, std::int64_t pid, const ProcessMemory* earlier,
                       const BootClock& clock, UserNames& users, bool withDetails,
                       std::size_t& read) {
  if (earlier && withDetails) {
    const auto known = earlier->processes.find(pid);
    if (known != earlier->processes.end() && known->second.name) {
      const auto stat = processStatOf(procFd, pid);
      if (stat && stat->startTicks == known->second.startTicks &&
          stat->commandName == known->second.commandName) {
        return known->second;
      }
    }
  }
  ++read;
  return readProcessRecord(procFd, pid, clock, users, withDetails).value_or(ProcessRecord{});
}

// The start of a holder, when its record knows it.
std::optional<std::uint64_t> startOf(const ProcessMemory& memory, std::int64_t pid) {
  const auto found = memory.processes.find(pid);
  if (found == memory.processes.end() || !found->second.details) return std::nullopt;
  return found->second.details->startMark;
}

// Whether `pid` descends from `ancestor`, following the parents that the records know and, past
// them, the stat files; a parent that started after its child is no parent (its PID was given
// again).
bool descendsFrom(std::int64_t pid, std::int64_t ancestor, const ProcessMemory& memory,
                  int procFd) {
  std::optional<std::uint64_t> start = startOf(memory, pid);
  for (int depth = 0; depth < 64 && pid > 1; ++depth) {
    std::int64_t parent = 0;
    std::optional<std::uint64_t> parentStart;
    const auto known = memory.processes.find(pid);
    if (known != memory.processes.end() && known->second.details &&
        known->second.details->parentPid) {
      parent = *known->second.details->parentPid;
    } else if (const auto stat = processStatOf(procFd, pid)) {
      parent = stat->parentPid;
    } else {
      return false;
    }
    if (const auto found = memory.processes.find(parent); found != memory.processes.end()) {
      parentStart = startOf(memory, parent);
    } else if (const auto stat = processStatOf(procFd, parent)) {
      parentStart = stat->startTicks;
    }
    if (start && parentStart && *parentStart > *start) return false;
    if (parent == ancestor) return true;
    pid = parent;
    start = parentStart;
  }
  return false;
}

// Puts a socket's holders in their order: the one the others descend from, which is the oldest
// (a process starts after the one it descends from), first; of several that started in the same
// clock tick, the one the others of that tick descend from, else the lowest PID; the rest oldest
// first, those whose start is not known last.
void orderHolders(std::vector<std::int64_t>& holders, const ProcessMemory& memory, int procFd) {
  const auto key = [&memory](std::int64_t pid) {
    const std::optional<std::uint64_t> start = startOf(memory, pid);
    return std::pair(start.value_or(UINT64_MAX), pid);
  };
  std::sort(holders.begin(), holders.end(),
            [&key](std::int64_t a, std::int64_t b) { return key(a) < key(b); });
  const auto tick = key(holders.front()).first;
  std::size_t tied = 1;
  while (tied < holders.size() && key(holders[tied]).first == tick) ++tied;
  if (tied < 2) return;
  for (std::size_t candidate = 0; candidate < tied; ++candidate) {
    bool ancestorOfAll = true;
    for (std::size_t other = 0; other < tied && ancestorOfAll; ++other) {
      if (other != candidate) {
        ancestorOfAll = descendsFrom(holders[other], holders[candidate], memory, procFd);
      }
    }
    if (ancestorOfAll) {
      std::rotate(holders.begin(), holders.begin() + std::ptrdiff_t(candidate),
                  holders.begin() + std::ptrdiff_t(candidate) + 1);
      return;
    }
  }
}

// Who holds one socket: the holder its row names, and the others.
struct Holding {
  std::int64_t pid = 0;  // 0: no visible process holds it
  OtherHolders others;
};

}  // namespace

RememberingScan socketRowsRemembering(const ScanOptions& options,
                                      std::shared_ptr<const ProcessMemory> earlier,
                                      ScanTimings* timings) {
  const auto started = Clock::now();
  const UniqueFd proc = openProcRoot(options.procRoot);
  std::vector<SocketRecord> sockets = readSocketTables(proc.get(), options);
  // Then those of the other network namespaces, which this one's tables do not list.
  const std::size_t ownSockets = sockets.size();
  NamespaceSockets elsewhere;
  if (options.otherNamespaces) {
    elsewhere = readNamespaceSockets(proc.get(), findNetworkNamespaces(proc.get()), options);
    sockets.insert(sockets.end(), elsewhere.sockets.begin(), elsewhere.sockets.end());
  }
  const auto tablesRead = Clock::now();
  // After the tables, so that every socket they list that is still open finds its holders; every
  // scan, so that a socket handed on shows its holders as they are now.
  const SocketOwners owners = SocketOwners::scan(proc.get());
  const auto ownersFound = Clock::now();

  auto memory = std::make_shared<ProcessMemory>();
  if (earlier) {
    memory->users = earlier->users;
    memory->unseenOwners = earlier->unseenOwners;
  }
  std::size_t processesRead = 0;
  const BootClock clock = BootClock::read(proc.get());
  // A socket that no listed process holds: another user's process, which cannot be read, unless
  // root read every process there is; then its holder is one this system does not list at all.
  const PathGap unseenGap =
      ::geteuid() == 0 && owners.readEveryProcess() ? PathGap::outsideView : PathGap::notVisible;
  // Only the processes that hold a socket are read, each once.
  std::vector<Holding> holdings(sockets.size());
  // The sockets that the same processes share, each set once: the master and the workers of a
  // server share the listener of each address it serves.
  std::map<std::vector<std::int64_t>, Holding> shared;
  std::vector<std::int64_t> pids;
  for (std::size_t i = 0; i < sockets.size(); ++i) {
    const SocketRecord& socket = sockets[i];
    owners.holdersOf(socket.inode, pids);
    for (const std::int64_t pid : pids) {
      auto [entry, added] = memory->processes.try_emplace(pid);
      if (added) {
        entry->second = recordOf(proc.get(), pid, earlier.get(), clock, memory->users,
                                 options.ownerDetails, processesRead);
      }
    }
    if (pids.size() == 1) {
      holdings[i].pid = pids.front();
    } else if (pids.size() > 1) {
      std::sort(pids.begin(), pids.end());
      auto [entry, added] = shared.try_emplace(pids);
      if (added) {
        orderHolders(pids, *memory, proc.get());
        auto others = std::make_shared<std::vector<SocketHolder>>();
        for (std::size_t h = 1; h < pids.size(); ++h) {
          const ProcessRecord& record = memory->processes.at(pids[h]);
          others->push_back({pids[h], record.name, record.details});
        }
        entry->second = {pids.front(), std::move(others)};
      }
      holdings[i] = entry->second;
    } else if (socket.inode != 0 && socket.ownerUid) {
      auto [entry, added] = memory->unseenOwners.try_emplace(*socket.ownerUid);
      if (added || entry->second->pathGap != unseenGap) {
        entry->second = std::make_shared<const ProcessDetails>(
            ProcessDetails{.pathGap = unseenGap, .user = *memory->users.nameOf(*socket.ownerUid)});
      }
    }
  }
  const auto processesFound = Clock::now();

  std::vector<PortRow> rows;
  rows.reserve(sockets.size());
  for (std::size_t i = 0; i < sockets.size(); ++i) {
    const SocketRecord& socket = sockets[i];
    const Holding& holding = holdings[i];
    if (holding.pid != 0) {
      const ProcessRecord& record = memory->processes.at(holding.pid);
      rows.push_back(sockets::portRowOf(socket, holding.pid, record.name, record.details,
                                        OwnerStatus::known, holding.others));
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
    if (i >= ownSockets) {
      rows.back() =
          std::move(rows.back()).withPlace(elsewhere.placeOf(i - ownSockets, holding.pid));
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
