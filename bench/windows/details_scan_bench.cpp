// The cost of the owners' details in a Windows scan: a scan of ten thousand sockets owned by a
// thousand processes with their details against the same scan without them, both for a first
// scan (every process read) and for a live update that finds nothing new (every process known),
// and how many processes that update read. Prints medians; a report, never a check.
//
//   velkin_windows_details_bench [--sockets N] [--processes P] [--runs R]
//
// The sockets are this program's own, on the loopback address. Reading them from the system's
// tables is timed on its own, a few times: under Wine it takes seconds for ten thousand sockets,
// which would hide everything else, so the scans take the tables read once (a copy each scan)
// and the whole-scan ratio adds the tables' time to both sides. Under Wine every socket's owner
// is PID 0 and a prefix runs about ten processes, so the owners are made up: the sockets are
// dealt out to P owner PIDs, which the snapshot lists after the real processes, and each one is
// read as one of the real processes that can be opened, through the system's own readers. Each
// owner is given an executable of its own (its real path with the owner's PID after it, which
// the version reader takes off), so a first scan reads P version blocks, more than on a real
// machine, where many processes share an executable.
//
// It runs in the tests' Wine session, with the bench built by name (the mingw preset builds no
// benchmarks otherwise):
//   ninja -C build/mingw velkin_windows_details_bench
//   scripts/wine-tests.sh build/mingw --exec wine
//       build/mingw/bench/windows/velkin_windows_details_bench.exe   (one line)

#include <winsock2.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "product/src/logic/parser/port_rows_builder.h"
#include "product/src/logic/service/windows/ip_helper_tables.h"
#include "product/src/logic/service/windows/process_snapshot.h"
#include "product/src/logic/service/windows/socket_scan.h"

namespace {

using namespace velkin;
using namespace velkin::windows_sockets;
using Clock = std::chrono::steady_clock;

constexpr std::uint32_t kFirstOwner = 1'000'000;  // far above the PIDs of a Wine prefix
constexpr char kPathMark = '|';

double median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

double milliseconds(std::chrono::nanoseconds duration) {
  return std::chrono::duration<double, std::milli>(duration).count();
}

// Sockets of this program, alternately TCP listeners and UDP sockets on 127.0.0.1, closed when
// it goes.
class LoopbackSockets {
 public:
  explicit LoopbackSockets(int count) {
    WSADATA data;
    if (::WSAStartup(MAKEWORD(2, 2), &data) != 0) std::exit(2);
    for (int i = 0; i < count; ++i) {
      const int type = i % 2 == 0 ? SOCK_STREAM : SOCK_DGRAM;
      const SOCKET socket =
          ::socket(AF_INET, type, type == SOCK_STREAM ? IPPROTO_TCP : IPPROTO_UDP);
      if (socket == INVALID_SOCKET) break;
      sockets_.push_back(socket);
      sockaddr_in address{};
      address.sin_family = AF_INET;
      address.sin_addr.s_addr = ::htonl(INADDR_LOOPBACK);
      if (::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
          (type == SOCK_STREAM && ::listen(socket, 4) != 0)) {
        break;
      }
    }
  }
  LoopbackSockets(const LoopbackSockets&) = delete;
  LoopbackSockets& operator=(const LoopbackSockets&) = delete;
  ~LoopbackSockets() {
    for (SOCKET socket : sockets_) ::closesocket(socket);
    ::WSACleanup();
  }
  std::size_t size() const { return sockets_.size(); }

 private:
  std::vector<SOCKET> sockets_;
};

// The made-up owners and the real processes they are read as.
struct Owners {
  std::vector<ProcessEntry> entries;
  std::unordered_map<std::uint32_t, std::uint32_t> realPid;
};

Owners makeOwners(int count) {
  std::vector<ProcessEntry> readable;
  for (const ProcessEntry& process : snapshotProcesses()) {
    if (process.pid != 0 && process.pid != 4 && readProcessStart(process.pid).time) {
      readable.push_back(process);
    }
  }
  if (readable.empty()) {
    std::fputs("no process can be opened\n", stderr);
    std::exit(2);
  }
  Owners owners;
  for (int i = 0; i < count; ++i) {
    const ProcessEntry& real = readable[i % readable.size()];
    const std::uint32_t pid = kFirstOwner + static_cast<std::uint32_t>(i) * 4;
    owners.entries.push_back({.pid = pid, .name = real.name, .parentPid = real.parentPid});
    owners.realPid.emplace(pid, real.pid);
  }
  return owners;
}

struct Readers {
  ScanReaders withDetails;
  ScanReaders withoutDetails;
  std::shared_ptr<std::atomic<long>> processesRead = std::make_shared<std::atomic<long>>(0);
};

// `ownExecutables`: each owner has an executable of its own, whose version block is read for it.
Readers makeReaders(const Owners& owners, std::vector<OwnedSocket> tables, bool ownExecutables) {
  Readers readers;
  const auto shared = std::make_shared<const Owners>(owners);
  for (std::size_t i = 0; i < tables.size(); ++i) {
    tables[i].pid = shared->entries[i % shared->entries.size()].pid;
  }
  readers.withoutDetails.sockets = [tables = std::move(tables)] { return tables; };
  readers.withoutDetails.processes = [shared] {
    std::vector<ProcessEntry> processes = snapshotProcesses();
    processes.insert(processes.end(), shared->entries.begin(), shared->entries.end());
    return processes;
  };
  readers.withDetails = readers.withoutDetails;
  const auto realPid = [shared](std::uint32_t pid) {
    const auto found = shared->realPid.find(pid);
    return found == shared->realPid.end() ? pid : found->second;
  };
  readers.withDetails.details = {
      .start = [realPid](std::uint32_t pid) { return readProcessStart(realPid(pid)); },
      .facts =
          [realPid, read = readers.processesRead, ownExecutables](std::uint32_t pid) {
            ++*read;
            ProcessFacts facts = readProcessFacts(realPid(pid));
            if (facts.path && ownExecutables) *facts.path += kPathMark + std::to_string(pid);
            return facts;
          },
      .account = accountNameOf,
      .version =
          [](const std::string& path) {
            return readVersionStrings(path.substr(0, path.find(kPathMark)));
          },
      .services = readServicesByPid};
  return readers;
}

std::size_t distinctExecutables(const Owners& owners) {
  std::vector<std::string> paths;
  for (const auto& [pid, real] : owners.realPid) {
    if (auto path = readProcessFacts(real).path) paths.push_back(std::move(*path));
  }
  std::sort(paths.begin(), paths.end());
  return static_cast<std::size_t>(std::unique(paths.begin(), paths.end()) - paths.begin());
}

struct Series {
  std::vector<double> whole;
  std::map<std::string, std::vector<double>> stages;
  std::vector<double> reads;
  std::size_t rows = 0;
};

// One scan as the source makes it: rows with or without details, then sorted.
void scanOnce(const ScanReaders& readers, std::shared_ptr<const DetailMemory>& memory,
              const std::atomic<long>& processesRead, Series& series) {
  const long readBefore = processesRead.load();
  ScanTimings timings;
  const auto started = Clock::now();
  RememberingScan scan = scanSocketRowsRemembering(readers, memory, &timings);
  std::vector<PortRow> rows = sortPortRows(std::move(scan.rows));
  series.whole.push_back(milliseconds(Clock::now() - started));
  for (const ScanStage& stage : timings)
    series.stages[stage.name].push_back(milliseconds(stage.duration));
  series.reads.push_back(static_cast<double>(processesRead.load() - readBefore));
  series.rows = rows.size();
  memory = std::move(scan.memory);
}

// The scan's median, its ratio to `baseline`, and the whole-scan ratio with the tables' read
// (`tablesMs`) on both sides.
void print(const char* label, const Series& series, double baseline, double tablesMs) {
  const double scan = median(series.whole);
  std::printf("  %-27s %8.2f ms %6.2fx %6.3fx  (%zu rows, %.0f processes read;", label, scan,
              scan / baseline, (scan + tablesMs) / (baseline + tablesMs), series.rows,
              median(series.reads));
  for (const char* stage : {"sockets", "processes", "details", "rows"}) {
    if (const auto found = series.stages.find(stage); found != series.stages.end()) {
      std::printf(" %s %.2f", stage, median(found->second));
    }
  }
  std::printf(" ms)\n");
}

int argumentAfter(int argc, char** argv, const char* name, int fallback) {
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::strcmp(argv[i], name) == 0) return std::atoi(argv[i + 1]);
  }
  return fallback;
}

}  // namespace

int main(int argc, char** argv) {
  const int socketCount = argumentAfter(argc, argv, "--sockets", 10000);
  const int processCount = argumentAfter(argc, argv, "--processes", 1000);
  const int runs = argumentAfter(argc, argv, "--runs", 21);

  const LoopbackSockets sockets(socketCount);
  std::vector<double> tableReads, serviceReads;
  std::vector<OwnedSocket> tables;
  for (int read = 0; read < 3; ++read) {
    const auto started = Clock::now();
    tables = readSocketTables();
    tableReads.push_back(milliseconds(Clock::now() - started));
  }
  for (int read = 0; read < runs; ++read) {
    const auto started = Clock::now();
    const ServicesByPid services = readServicesByPid();
    serviceReads.push_back(milliseconds(Clock::now() - started));
  }
  const Owners owners = makeOwners(processCount);
  const Readers readers = makeReaders(owners, tables, /*ownExecutables=*/true);
  const Readers sharing = makeReaders(owners, tables, /*ownExecutables=*/false);
  Series without, first, firstSharing, update;
  for (int run = 0; run < runs; ++run) {
    std::shared_ptr<const DetailMemory> none;
    scanOnce(readers.withoutDetails, none, *readers.processesRead, without);
    std::shared_ptr<const DetailMemory> memory;
    scanOnce(sharing.withDetails, memory, *sharing.processesRead, firstSharing);
    memory = nullptr;
    scanOnce(readers.withDetails, memory, *readers.processesRead, first);
    scanOnce(readers.withDetails, memory, *readers.processesRead, update);
  }

  const double tablesMs = median(tableReads);
  const std::size_t executables = distinctExecutables(owners);
  std::printf("%zu sockets of this program owned by %d processes; medians of %d scans\n",
              sockets.size(), processCount, runs);
  std::printf("  the system's tables read:  %8.2f ms (median of %zu)\n", tablesMs,
              tableReads.size());
  std::printf("  the services listed:       %8.2f ms\n", median(serviceReads));
  std::printf(
      "  scans with the tables at hand; ratio to the scan without details, without and\n"
      "  with the tables' read:\n");
  const double baseline = median(without.whole);
  print("without details", without, baseline, tablesMs);
  print("first, an executable each", first, baseline, tablesMs);
  const std::string shared = "first, " + std::to_string(executables) + " executables";
  print(shared.c_str(), firstSharing, baseline, tablesMs);
  print("next, nothing new", update, baseline, tablesMs);
  return 0;
}
