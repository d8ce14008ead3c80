#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "product/src/logic/service/linux/descriptor_tables.h"

namespace velkin::linux_sockets {

// Where a scan reads from. The defaults are the live system; tests point them elsewhere.
struct ScanOptions {
  // Root of the process file system: "<procRoot>/net/tcp", "<procRoot>/<pid>/fd", ...
  std::string procRoot = "/proc";
  // Ask the kernel for the socket tables over sock_diag netlink first; the text tables under
  // procRoot serve when this is off or refused.
  bool useNetlink = true;
  // Read each owner's details (path, command line, user, start, parent, unit), not only its
  // name. Off only to measure what the details cost.
  bool ownerDetails = true;
  // How long a process has run (processRunTime), which tells a scan whether its descriptors can
  // have changed since an earlier scan; none: every process is read every time.
  std::function<std::optional<std::uint64_t>(std::int64_t pid)> runTime = processRunTime;
  // From this many open descriptors on the machine, a first scan reads the socket tables while
  // it reads the descriptors (see socketRowsRemembering): then the walk takes longer than the
  // tables.
  std::size_t tablesAtOnceFrom = 4096;
  // List the sockets of the other network namespaces too (containers, isolated processes).
  bool otherNamespaces = true;
  // Where the names of network namespaces are kept, and the root below which container runtimes
  // keep their state (tests point them elsewhere).
  std::string runNetns = "/run/netns";
  std::string stateRoot{};
  // Ask sock_diag for each TCP connection's information, for its byte counts. Off only to
  // measure what they cost.
  bool tcpInfo = true;
};

}  // namespace velkin::linux_sockets
