#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velkin {

// Why the executable's path of a process is absent.
enum class PathGap : std::uint8_t {
  unknown,             // the system does not say (a kernel thread, a process that just ended)
  needsAdministrator,  // the system refuses to tell without administrator rights
  notVisible,          // the process belongs to another user and cannot be seen at all
  // The process is not among those this system lists at all: it runs in another PID namespace
  // (a container's, say), which a scan that reads every listed process can tell.
  outsideView,
};

// What is known about one process beyond its name, read once per process and shared by every
// row of it. An immutable value once made; a detail that could not be read is absent, never
// guessed.
struct ProcessDetails {
  // The executable's full path.
  std::optional<std::string> path{};
  PathGap pathGap = PathGap::unknown;  // why `path` is absent
  // The command line as one text: the arguments joined by blanks, as the system keeps it.
  std::optional<std::string> commandLine{};
  // The account the process runs as: "alice" on Linux, "DOMAIN\alice" on Windows.
  std::optional<std::string> user{};
  std::optional<std::chrono::system_clock::time_point> startTime{};
  std::optional<std::int64_t> parentPid{};
  // From the executable's version resource (Windows).
  std::optional<std::string> description{};
  std::optional<std::string> company{};
  // The services hosted in the process (Windows), or its systemd unit (Linux).
  std::vector<std::string> services{};
  // The system's own mark of the moment the process started (clock ticks after boot on Linux,
  // the creation time's 100 ns units on Windows). With the PID it names one process: a later
  // process that gets the same PID has another mark. Exact, where startTime is for reading.
  std::optional<std::uint64_t> startMark{};
  // The system's own mark of the program the process runs: its executable file's device and
  // inode on Linux ("2049:1234567"), its image path on Windows. A process that starts another
  // program in its place (exec) keeps its PID and its start, but not this mark.
  std::optional<std::string> programMark{};
  // Windows: the system marks the process critical (it stops with a blue screen when the
  // process ends).
  bool critical = false;
};

// The start time as ISO 8601 in UTC, to the second: "2026-12-16T22:45:31Z".
std::string isoUtcText(std::chrono::system_clock::time_point time);

}  // namespace velkin
