#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "product/src/logic/models/port_row.h"
#include "product/src/logic/models/process_details.h"
#include "product/src/logic/service/windows/process_facts.h"
#include "product/src/logic/service/windows/service_table.h"
#include "product/src/logic/service/windows/socket_join.h"
#include "product/src/logic/service/windows/version_strings.h"

// What is known about the processes that own sockets, read once per process and kept across
// scans: a list that follows the machine every second finds the same processes again and again,
// and reading each one's path, command line, user and version resource every time would cost
// more than the rest of the scan.
namespace velkin::windows_sockets {

// Where the details of processes are read: the system's own (systemDetailReaders), or a test's,
// which counts the reads. A reader left empty reads nothing; without `start`, no process is read
// at all.
struct DetailReaders {
  std::function<ProcessStart(std::uint32_t pid)> start;
  std::function<ProcessFacts(std::uint32_t pid)> facts;
  std::function<std::optional<std::string>(const std::string& sid)> account;
  std::function<VersionStrings(const std::string& path)> version;
  std::function<ServicesByPid()> services;
};

// readProcessStart, readProcessFacts, accountNameOf, readVersionStrings and readServicesByPid.
DetailReaders systemDetailReaders();

// What the scans so far have read, for the next one to start from. An immutable value.
struct DetailMemory {
  // A process of the last scan, known by its PID and by what tells it from a later process
  // with that PID: its start time, its name and its parent.
  struct Process {
    ProcessStart start;
    std::string name;
    std::uint32_t parentPid = 0;
    std::shared_ptr<const ProcessDetails> details;
  };
  std::unordered_map<std::uint32_t, Process> processes;
  // Accounts by security identifier: few, and each lookup may ask a domain controller.
  std::shared_ptr<const std::unordered_map<std::string, std::optional<std::string>>> accounts;
  // Version strings by executable path, for the paths of `processes`: many processes share an
  // executable (svchost.exe).
  std::shared_ptr<const std::unordered_map<std::string, VersionStrings>> versions;
};

struct OwnerDetails {
  DetailsByPid byPid;
  std::shared_ptr<const DetailMemory> memory;  // what the next scan may start from
};

// The details of each process of `owners`, starting from `memory` of the last scan (null for
// none). The start of every owner is read each time; a process that `memory` knows with the same
// PID, start, name and parent keeps its value and is not read again. The services are read once
// for all: a kept process whose services differ gets a new value with them; when they cannot be
// read, kept processes keep theirs. PID 0 (the idle process) and PID 4 (the kernel) get no
// details and are not opened. A process that cannot be opened gets what the snapshot and the
// services say, and why its path is absent. A reader that throws leaves its detail absent.
// When nothing changed, the memory returned is `memory` itself.
OwnerDetails readOwnerDetails(const std::vector<ProcessEntry>& owners, const DetailReaders& readers,
                              std::shared_ptr<const DetailMemory> memory);

struct DescribedRows {
  std::vector<PortRow> rows;
  std::shared_ptr<const DetailMemory> memory;
};

// `rows` (from any source) with the details of their processes, the processes being those of
// the snapshot `processes`. A row is described only when the snapshot lists its PID under the
// row's process name: a listing taken a moment earlier may name a PID that has since gone to
// another program, or none. Rows keep their order.
DescribedRows describeRows(std::vector<PortRow> rows, const std::vector<ProcessEntry>& processes,
                           const DetailReaders& readers,
                           std::shared_ptr<const DetailMemory> memory);

}  // namespace velkin::windows_sockets
