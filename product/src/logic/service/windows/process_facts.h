#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "product/src/logic/models/process_details.h"

// What a running process tells about itself when it is opened for reading, without
// administrator rights: each read opens the process with PROCESS_QUERY_LIMITED_INFORMATION,
// which every process of the same user grants. None of them throws for a process that cannot
// be read; what cannot be read is absent.
namespace velkin::windows_sockets {

// When a process started, which, together with its PID, tells one process from a later one that
// got the same PID.
struct ProcessStart {
  // Absent when the process cannot be opened.
  std::optional<std::chrono::system_clock::time_point> time;
  PathGap gap = PathGap::unknown;  // why it cannot be opened

  friend bool operator==(const ProcessStart&, const ProcessStart&) = default;
};

// What an opened process tells beyond its start.
struct ProcessFacts {
  std::optional<std::string> path;  // the executable's full path
  PathGap pathGap = PathGap::unknown;
  std::optional<std::string> commandLine;
  // The security identifier of the account it runs as, in its text form ("S-1-5-18").
  std::optional<std::string> userSid;
  // The system marks it critical: it stops with a blue screen when the process ends.
  bool critical = false;
};

// Opens `pid` and reads its creation time (GetProcessTimes). A process that refuses to be
// opened gives PathGap::needsAdministrator, one that is not there any more, or has ended,
// PathGap::unknown.
ProcessStart readProcessStart(std::uint32_t pid);

// Opens `pid` and reads the path of its executable (QueryFullProcessImageNameW), its command
// line, the user of its token and whether it is marked critical.
ProcessFacts readProcessFacts(std::uint32_t pid);

// The account of a security identifier as "DOMAIN\user" (LookupAccountSidW); just "user" for an
// account without a domain; absent when the system does not know it.
std::optional<std::string> accountNameOf(const std::string& sid);

// The time a FILETIME stands for: 100-nanosecond ticks since 1601-01-01 UTC.
std::chrono::system_clock::time_point timeOfFileTicks(std::uint64_t ticks);

}  // namespace velkin::windows_sockets
