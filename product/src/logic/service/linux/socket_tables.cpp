#include "product/src/logic/service/linux/socket_tables.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <exception>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include "product/src/logic/service/linux/descriptor_tables.h"
#include "product/src/logic/service/linux/file_handles.h"
#include "product/src/logic/service/linux/netlink_reader.h"
#include "product/src/logic/service/linux/network_namespaces.h"
#include "product/src/logic/service/linux/proc_net_reader.h"
#include "product/src/logic/service/linux/process_directory.h"
#include "product/src/logic/service/linux/process_reader.h"
#include "product/src/logic/service/linux/scan_threads.h"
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

// The start of a holder, when its record knows it.
std::optional<std::uint64_t> startOf(const ProcessMemory& memory, std::int64_t pid) {
  const auto found = memory.processes.find(pid);
  if (found == memory.processes.end() || !found->second.record.details) return std::nullopt;
  return found->second.record.details->startMark;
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
    if (known != memory.processes.end() && known->second.record.details &&
        known->second.record.details->parentPid) {
      parent = *known->second.record.details->parentPid;
    } else if (const auto stat = processStatOf(procFd, pid)) {
      parent = stat->parentPid;
    } else {
      return false;
    }
    if (const auto found = memory.processes.find(parent);
        found != memory.processes.end() && found->second.record.details) {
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

// The names of this namespace's interfaces, when one of its sockets is bound to or scoped by one:
// read once for the whole scan.
sockets::InterfaceNames interfaceNamesFor(const std::vector<SocketRecord>& sockets,
                                          std::size_t ownSockets) {
  const auto end = sockets.begin() + std::ptrdiff_t(ownSockets);
  const bool any = std::any_of(sockets.begin(), end, [](const SocketRecord& socket) {
    return socket.boundInterface != 0 || socket.localScope != 0 || socket.remoteScope != 0;
  });
  return any ? interfaceNamesHere() : sockets::InterfaceNames();
}

// Whether the process file system lists every process of the system: it is the first PID
// namespace's, whose inode the kernel fixes.
bool listsTheWholeSystem(int procFd) {
  constexpr std::string_view kFirstPidNamespace = "pid:[4026531836]";
  char link[64];
  const ssize_t length = ::readlinkat(procFd, "self/ns/pid", link, sizeof link);
  return length > 0 && std::string_view(link, std::size_t(length)) == kFirstPidNamespace;
}

// Every PID of the process file system.
std::vector<std::int64_t> processIds(int procFd) {
  const DirectoryStream processes = openDirectoryAt(procFd, ".");
  if (!processes) {
    throw std::runtime_error(std::string("Cannot read the process list: ") + std::strerror(errno));
  }
  std::vector<std::int64_t> pids;
  while (const dirent* process = ::readdir(processes.get())) {
    if (const auto pid = processIdFromName(process->d_name)) pids.push_back(*pid);
  }
  return pids;
}

// A table with more descriptors than this has them read by several workers together, a share
// each, once every other table has been read: one process with thousands of sockets would
// otherwise keep one worker busy while the others wait.
constexpr std::size_t kLargeTable = 1024;
// A share of a large table.
constexpr std::size_t kShare = 1024;

// How many descriptors the processes hold together, as the process file system says.
std::size_t descriptorTotal(int procFd, const std::vector<std::int64_t>& pids) {
  std::size_t total = 0;
  char path[32];
  for (const std::int64_t pid : pids) {
    std::memcpy(std::to_chars(path, path + 24, pid).ptr, "/fd", 4);
    struct stat table {};
    if (::fstatat(procFd, path, &table, 0) == 0 && table.st_size > 0) {
      total += static_cast<std::size_t>(table.st_size);
    }
  }
  return total;
}

// One process in one scan.
struct Survey {
  std::int64_t pid = 0;
  KnownProcess known;
  const KnownProcess* earlier = nullptr;  // what the earlier scan knew of this PID
  bool tableRead = false;                 // its descriptors were read in this scan
  // A large table: how many descriptors the kernel says it has, for the shares read later
  // (none when it was listed already, into `largeTable`).
  std::size_t largeCount = 0;
  DescriptorTable largeTable;
  std::vector<std::uint64_t> found;  // the sockets its descriptors led to, as read
};

// Reads the descriptors of a process, unless its table is large: those are read later, in shares.
void readTable(int procFd, bool procFileSystem, Survey& process) {
  process.tableRead = true;
  process.found.clear();
  process.largeCount = 0;
  DescriptorTable table;
  process.known.access = openDescriptors(procFd, process.pid, table);
  if (process.known.access != TableAccess::read) return;
  // The kernel's own process file system says how large a table is, and reads one from any
  // descriptor on: the shares list only their own part.
  if (procFileSystem) {
    if (const auto count = descriptorCount(table); count && *count > kLargeTable) {
      process.largeCount = *count;
      return;
    }
  }
  process.known.access = listDescriptors(table);
  if (process.known.access != TableAccess::read) return;
  if (table.descriptors.size() > kLargeTable) {
    process.largeTable = std::move(table);
    return;
  }
  process.known.access = readSocketInodes(table.directory.get(), table.descriptors, process.found);
}

// What the scan knows of a process's descriptors: the earlier scan's, when none of its threads
// has run since; otherwise they are read.
void survey(int procFd, bool procFileSystem, const ScanOptions& options, bool withRunTime,
            Survey& process) {
  if (withRunTime && options.runTime) process.known.runTime = options.runTime(process.pid);
  const KnownProcess* earlier = process.earlier;
  if (earlier && earlier->runTime && process.known.runTime &&
      *earlier->runTime == *process.known.runTime) {
    process.known.access = earlier->access;
    process.known.sockets = earlier->sockets;
    process.known.record = earlier->record;
    return;
  }
  readTable(procFd, procFileSystem, process);
}

// The sockets a process's descriptors led to, each once, ascending.
std::shared_ptr<const std::vector<std::uint64_t>> distinctSockets(
    std::vector<std::uint64_t> found) {
  if (found.empty()) return nullptr;
  std::sort(found.begin(), found.end());
  found.erase(std::unique(found.begin(), found.end()), found.end());
  return std::make_shared<const std::vector<std::uint64_t>>(std::move(found));
}

// Reads the shares of the large tables, every worker a few: as many shares of a table as there
// are workers, where it is that large, by descriptor numbers from the process file system (the
// last share of a table to its end), else from the listed descriptors.
void readLargeTables(int procFd, std::vector<Survey>& processes) {
  struct Share {
    Survey* process;
    std::size_t first, end;
  };
  std::size_t descriptors = 0;
  for (const Survey& process : processes) {
    descriptors += process.largeCount + process.largeTable.descriptors.size();
  }
  const std::size_t workers = scanThreadsFor(descriptors, kShare);
  std::vector<Share> shares;
  for (Survey& process : processes) {
    const std::size_t size =
        process.largeCount ? process.largeCount : process.largeTable.descriptors.size();
    if (size == 0) continue;
    const std::size_t count = std::clamp<std::size_t>(size / kShare, 1, workers);
    for (std::size_t share = 0; share < count; ++share) {
      const bool last = share + 1 == count;
      const std::size_t end =
          last ? (process.largeCount ? std::size_t{INT32_MAX} : size) : size * (share + 1) / count;
      shares.push_back({&process, size * share / count, end});
    }
  }
  if (shares.empty()) return;
  std::vector<std::vector<std::uint64_t>> found(shares.size());
  std::vector<TableAccess> accesses(shares.size(), TableAccess::read);
  runOnWorkers(std::min(workers, shares.size()), [&](std::size_t worker) {
    for (std::size_t i = worker; i < shares.size(); i += std::min(workers, shares.size())) {
      const Share& share = shares[i];
      Survey& process = *share.process;
      if (process.largeCount) {
        accesses[i] = readSocketInodesFrom(procFd, process.pid, static_cast<int>(share.first),
                                           static_cast<int>(share.end), found[i]);
      } else {
        const std::span<const int> descriptors(process.largeTable.descriptors);
        accesses[i] =
            readSocketInodes(process.largeTable.directory.get(),
                             descriptors.subspan(share.first, share.end - share.first), found[i]);
      }
    }
  });
  for (std::size_t i = 0; i < shares.size(); ++i) {
    Survey& process = *shares[i].process;
    process.found.insert(process.found.end(), found[i].begin(), found[i].end());
    if (accesses[i] != TableAccess::read) process.known.access = accesses[i];
  }
  for (Survey& process : processes) {
    process.largeCount = 0;
    process.largeTable = DescriptorTable{};
  }
}

// Every socket that the processes were found to hold, by its inode, ascending.
std::vector<std::uint64_t> heldSockets(std::vector<Survey>& processes) {
  std::vector<std::uint64_t> held;
  for (Survey& process : processes) {
    if (process.tableRead && !process.known.sockets) {
      process.known.sockets = distinctSockets(std::move(process.found));
    }
    if (process.known.sockets) {
      held.insert(held.end(), process.known.sockets->begin(), process.known.sockets->end());
    }
  }
  std::sort(held.begin(), held.end());
  return held;
}

// After tables read while the descriptors were: a socket that they list and that none of the
// processes was found to hold may have been opened, or handed on, by a process after its
// descriptors were read, or by one that started meanwhile. Those are read again (and read
// anew); a process none of whose threads ran since holds what it was found to hold.
void lookAgainForUnheldSockets(int procFd, bool procFileSystem, const ScanOptions& options,
                               const std::vector<SocketRecord>& sockets,
                               std::vector<Survey>& processes) {
  const std::vector<std::uint64_t> held = heldSockets(processes);
  const bool unheld = std::any_of(sockets.begin(), sockets.end(), [&](const SocketRecord& socket) {
    return socket.inode != 0 && !std::binary_search(held.begin(), held.end(), socket.inode);
  });
  if (!unheld) return;
  std::vector<std::int64_t> known;
  known.reserve(processes.size());
  for (const Survey& process : processes) known.push_back(process.pid);
  std::sort(known.begin(), known.end());
  const std::size_t before = processes.size();
  for (const std::int64_t pid : processIds(procFd)) {
    if (!std::binary_search(known.begin(), known.end(), pid)) processes.emplace_back().pid = pid;
  }
  const std::size_t workers = scanThreadsFor(processes.size(), 256);
  runOnWorkers(workers, [&](std::size_t worker) {
    for (std::size_t i = worker; i < processes.size(); i += workers) {
      Survey& process = processes[i];
      const std::optional<std::uint64_t> now = options.runTime(process.pid);
      const bool same =
          i < before && now && process.known.runTime && *now == *process.known.runTime;
      if (same) continue;
      process.known = KnownProcess{};
      process.known.runTime = now;
      process.earlier = nullptr;  // what it is is read again too
      readTable(procFd, procFileSystem, process);
    }
  });
  readLargeTables(procFd, processes);
}

// The record of a process that holds a socket: the one the earlier scan read when the process is
// the same (none of its threads has run, or it has the same start and command name), else a new
// read. True when it was read anew.
bool recordHolder(int procFd, Survey& process, const BootClock& clock, UserNames& users,
                  bool withDetails) {
  if (process.known.record.name) return false;  // kept with its descriptors
  const KnownProcess* earlier = process.earlier;
  if (earlier && earlier->record.name && withDetails) {
    const auto stat = processStatOf(procFd, process.pid);
    if (stat && stat->startTicks == earlier->record.startTicks &&
        stat->commandName == earlier->record.commandName) {
      process.known.record = earlier->record;
      return false;
    }
  }
  process.known.record =
      readProcessRecord(procFd, process.pid, clock, users, withDetails).value_or(ProcessRecord{});
  return true;
}

// Who holds one socket: the holder its row names, and the others.
struct Holding {
  std::int64_t pid = 0;  // 0: no visible process holds it
  OtherHolders others;
};

}  // namespace

RememberingScan socketRowsRemembering(const ScanOptions& options,
                                      std::shared_ptr<const ProcessMemory> earlier,
                                      ScanTimings* timings, bool keepsEarlierRows) {
  const auto started = Clock::now();
  const UniqueFd proc = openProcRoot(options.procRoot);
  const bool procFileSystem = isProcessFileSystem(proc.get());
  std::vector<std::int64_t> listed = processIds(proc.get());
  // A first scan of a machine with many descriptors reads the tables while it reads the
  // processes' descriptors, where it can tell which processes ran meanwhile: a socket that the
  // tables list and that no process was found to hold may have been opened meanwhile, and is
  // looked for again in the processes that started or ran since their descriptors were read.
  // Otherwise the tables come first, so that every socket they list that is still open finds its
  // holders; a later scan reads few descriptors, and saves no time that way.
  const bool atOnce = !earlier && procFileSystem && options.runTime &&
                      options.runTime(::getpid()).has_value() &&
                      descriptorTotal(proc.get(), listed) >= options.tablesAtOnceFrom;
  std::vector<SocketRecord> sockets;
  std::size_t ownSockets = 0;
  NamespaceSockets elsewhere;
  std::exception_ptr tablesFailure;
  Clock::time_point tablesRead;
  const auto readTables = [&] {
    try {
      sockets = readSocketTables(proc.get(), options);
      // Then those of the other network namespaces, which this one's tables do not list.
      ownSockets = sockets.size();
      if (options.otherNamespaces) {
        elsewhere = readNamespaceSockets(proc.get(), findNetworkNamespaces(proc.get()), options);
        sockets.insert(sockets.end(), elsewhere.sockets.begin(), elsewhere.sockets.end());
      }
    } catch (...) {
      tablesFailure = std::current_exception();
    }
    tablesRead = Clock::now();
  };
  std::vector<Survey> processes;
  Clock::time_point walkStarted;
  {
    std::jthread tables;
    if (atOnce) {
      tables = std::jthread(readTables);
    } else {
      readTables();
      if (tablesFailure) std::rethrow_exception(tablesFailure);
      listed = processIds(proc.get());  // after the tables
    }
    walkStarted = Clock::now();
    for (const std::int64_t pid : listed) {
      Survey& process = processes.emplace_back();
      process.pid = pid;
      if (earlier) {
        const auto found = earlier->processes.find(pid);
        if (found != earlier->processes.end()) process.earlier = &found->second;
      }
    }
    // The run times serve the next scan, and the tables read meanwhile. A process whose
    // descriptors are read costs a dozen system calls and one for each descriptor; one whose
    // threads have not run, one.
    const bool withRunTime = atOnce || earlier;
    const std::size_t surveyWorkers = scanThreadsFor(processes.size() * (earlier ? 1 : 4), 256);
    runOnWorkers(surveyWorkers, [&](std::size_t worker) {
      for (std::size_t i = worker; i < processes.size(); i += surveyWorkers) {
        survey(proc.get(), procFileSystem, options, withRunTime, processes[i]);
      }
    });
    readLargeTables(proc.get(), processes);
  }  // the tables are read
  if (tablesFailure) std::rethrow_exception(tablesFailure);
  if (atOnce) lookAgainForUnheldSockets(proc.get(), procFileSystem, options, sockets, processes);

  auto memory = std::make_shared<ProcessMemory>();
  SocketOwners owners;
  std::size_t tablesReadCount = 0;
  bool everyTableSeen = true;
  std::unordered_map<std::int64_t, Survey*> byPid;
  byPid.reserve(processes.size());
  for (Survey& process : processes) {
    if (process.tableRead) {
      if (!process.known.sockets) process.known.sockets = distinctSockets(std::move(process.found));
      if (process.known.access == TableAccess::read) ++tablesReadCount;
    }
    if (process.known.access == TableAccess::refused) everyTableSeen = false;
    if (process.known.sockets) {
      for (const std::uint64_t inode : *process.known.sockets) owners.add(inode, process.pid);
    }
    byPid.emplace(process.pid, &process);
  }
  const auto ownersFound = Clock::now();
  // A socket that none of the processes holds, every one of them seen, is held by no process
  // when they are all the system's; else root saw every process it lists, and its holder may be
  // one that this system does not list at all (of another PID namespace), and someone else may
  // not have seen the holder.
  const bool listsEveryProcess = everyTableSeen && listsTheWholeSystem(proc.get());
  const PathGap unseenGap =
      ::geteuid() == 0 && everyTableSeen ? PathGap::outsideView : PathGap::notVisible;

  // Only the processes that hold a socket are read, each once.
  std::vector<Survey*> holders;
  std::vector<std::int64_t> pids;
  for (const SocketRecord& socket : sockets) {
    owners.holdersOf(socket.inode, pids);
    for (const std::int64_t pid : pids) {
      Survey* process = byPid.at(pid);
      if (process->tableRead || !process->known.record.name) holders.push_back(process);
    }
  }
  std::sort(holders.begin(), holders.end());
  holders.erase(std::unique(holders.begin(), holders.end()), holders.end());
  if (earlier) memory->users = earlier->users;
  const BootClock clock = BootClock::read(proc.get());
  const std::size_t recordWorkers = scanThreadsFor(holders.size(), 32);
  std::vector<UserNames> users(recordWorkers, memory->users);
  std::vector<std::size_t> readCounts(recordWorkers, 0);
  runOnWorkers(recordWorkers, [&](std::size_t worker) {
    for (std::size_t i = worker; i < holders.size(); i += recordWorkers) {
      if (recordHolder(proc.get(), *holders[i], clock, users[worker], options.ownerDetails)) {
        ++readCounts[worker];
      }
    }
  });
  std::size_t processesRead = 0;
  for (std::size_t worker = 0; worker < recordWorkers; ++worker) {
    memory->users.addFrom(users[worker]);
    processesRead += readCounts[worker];
  }
  for (Survey& process : processes) {
    if (process.known.access == TableAccess::gone) continue;  // ended
    memory->processes.emplace(process.pid, std::move(process.known));
  }
  if (earlier) memory->unseenOwners = earlier->unseenOwners;
  memory->everyTableSeen = everyTableSeen;

  // Who holds each socket, the holder its row names first; the sockets that the same processes
  // share are ordered once: the master and the workers of a server share the listener of each
  // address it serves.
  std::vector<Holding> holdings(sockets.size());
  std::map<std::vector<std::int64_t>, Holding> shared;
  std::vector<std::int64_t> named;  // the holders of every row in turn, flat
  std::vector<std::uint32_t> namedEnds;
  namedEnds.reserve(sockets.size());
  for (std::size_t i = 0; i < sockets.size(); ++i) {
    const SocketRecord& socket = sockets[i];
    owners.holdersOf(socket.inode, pids);
    if (pids.size() == 1) {
      holdings[i].pid = pids.front();
    } else if (pids.size() > 1) {
      std::sort(pids.begin(), pids.end());
      auto [entry, added] = shared.try_emplace(pids);
      if (added) {
        orderHolders(pids, *memory, proc.get());
        auto others = std::make_shared<std::vector<SocketHolder>>();
        for (std::size_t h = 1; h < pids.size(); ++h) {
          const ProcessRecord& record = memory->processes.at(pids[h]).record;
          others->push_back({pids[h], record.name, record.details});
        }
        entry->second = {pids.front(), std::move(others)};
      }
      holdings[i] = entry->second;
    } else if (socket.inode != 0 && socket.ownerUid && !listsEveryProcess) {
      auto [entry, added] = memory->unseenOwners.try_emplace(*socket.ownerUid);
      if (added || entry->second->pathGap != unseenGap) {
        entry->second = std::make_shared<const ProcessDetails>(
            ProcessDetails{.pathGap = unseenGap, .user = *memory->users.nameOf(*socket.ownerUid)});
      }
    }
    if (holdings[i].pid != 0) named.push_back(holdings[i].pid);
    if (holdings[i].others) {
      for (const SocketHolder& other : *holdings[i].others) named.push_back(other.pid);
    }
    namedEnds.push_back(static_cast<std::uint32_t>(named.size()));
  }
  const auto processesFound = Clock::now();

  // Where each socket of another network namespace lives.
  std::vector<std::shared_ptr<const NetworkPlace>> places;
  places.reserve(sockets.size() - ownSockets);
  for (std::size_t i = ownSockets; i < sockets.size(); ++i) {
    places.push_back(elsewhere.placeOf(i - ownSockets, holdings[i].pid));
  }
  const auto samePlace = [](const std::shared_ptr<const NetworkPlace>& a,
                            const std::shared_ptr<const NetworkPlace>& b) {
    return a == b || (a && b && *a == *b);
  };

  // The same sockets in the same order and places, held by the same processes, none of them
  // read anew, make the same rows.
  const bool unchanged = earlier && processesRead == 0 && earlier->sockets == sockets &&
                         earlier->holderPids == named && earlier->holderEnds == namedEnds &&
                         earlier->everyTableSeen == everyTableSeen &&
                         std::equal(earlier->places.begin(), earlier->places.end(), places.begin(),
                                    places.end(), samePlace);
  std::vector<PortRow> rows;
  if (!(unchanged && keepsEarlierRows)) {
    const sockets::InterfaceNames interfaces = interfaceNamesFor(sockets, ownSockets);
    rows.reserve(sockets.size());
    for (std::size_t i = 0; i < sockets.size(); ++i) {
      const SocketRecord& socket = sockets[i];
      const Holding& holding = holdings[i];
      // Another namespace's interfaces are its own, with indexes of their own.
      const sockets::InterfaceNames* names =
          i < ownSockets ? &interfaces : elsewhere.interfacesOf(i - ownSockets);
      if (holding.pid != 0) {
        const ProcessRecord& record = memory->processes.at(holding.pid).record;
        rows.push_back(sockets::portRowOf(socket, holding.pid, record.name, record.details,
                                          OwnerStatus::known, holding.others, names));
      } else if (socket.inode == 0 || listsEveryProcess) {
        // A connection that no file refers to any more, or a socket that none of the processes,
        // every one of them seen, holds.
        rows.push_back(sockets::portRowOf(socket, 0, nullptr, nullptr, OwnerStatus::noProcess,
                                          nullptr, names));
      } else {
        std::shared_ptr<const ProcessDetails> unseen;
        if (socket.ownerUid) {
          const auto found = memory->unseenOwners.find(*socket.ownerUid);
          if (found != memory->unseenOwners.end()) unseen = found->second;
        }
        rows.push_back(sockets::portRowOf(socket, 0, nullptr, std::move(unseen),
                                          OwnerStatus::notVisible, nullptr, names));
      }
      if (i >= ownSockets) rows.back() = std::move(rows.back()).withPlace(places[i - ownSockets]);
    }
  }
  memory->sockets = std::move(sockets);
  memory->places = std::move(places);
  memory->holderPids = std::move(named);
  memory->holderEnds = std::move(namedEnds);
  if (timings) {
    timings->push_back({"sockets", tablesRead - started});
    timings->push_back({"owners", ownersFound - walkStarted});
    timings->push_back({"processes", processesFound - ownersFound});
    timings->push_back({"rows", Clock::now() - processesFound});
  }
  return {std::move(rows), std::move(memory), processesRead, tablesReadCount, unchanged};
}

std::vector<PortRow> socketRows(const ScanOptions& options, ScanTimings* timings) {
  return socketRowsRemembering(options, nullptr, timings).rows;
}

}  // namespace velkin::linux_sockets
