#pragma once

// A small system behind the detail readers, for the tests of what is read, when, and how often.

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "product/src/logic/service/windows/owner_details.h"

namespace velkin::windows_sockets::testing {

// A start time `seconds` after a fixed moment.
inline ProcessStart startedAt(int seconds) {
  return {
      .time = std::chrono::system_clock::time_point(std::chrono::seconds(1'790'000'000 + seconds)),
      .gap = PathGap::unknown};
}

// Processes, accounts, executables and services that the readers answer from; every read is
// recorded as "start 4312", "facts 4312", "account S-1-5-18", "version C:\x.exe" or "services".
// A PID without a start refuses to be opened; a name in `failing` ("facts", "services", ...)
// makes that reader throw.
struct FakeDetailSystem {
  std::map<std::uint32_t, ProcessStart> starts;
  std::map<std::uint32_t, ProcessFacts> facts;
  std::map<std::string, std::string> accounts;
  std::map<std::string, VersionStrings> versions;
  ServicesByPid services;
  std::vector<std::string> failing;
  std::vector<std::string> reads;

  // One running process: its start, path, command line and user.
  void run(std::uint32_t pid, int startSeconds, const std::string& path,
           const std::string& commandLine, const std::string& sid) {
    starts[pid] = startedAt(startSeconds);
    facts[pid] = {
        .path = path, .pathGap = PathGap::unknown, .commandLine = commandLine, .userSid = sid};
  }

  DetailReaders readers() {
    return {.start =
                [this](std::uint32_t pid) {
                  record("start", std::to_string(pid));
                  const auto found = starts.find(pid);
                  return found == starts.end() ? ProcessStart{.time = std::nullopt,
                                                              .gap = PathGap::needsAdministrator}
                                               : found->second;
                },
            .facts =
                [this](std::uint32_t pid) {
                  record("facts", std::to_string(pid));
                  return facts.at(pid);
                },
            .account = [this](const std::string& sid) -> std::optional<std::string> {
              record("account", sid);
              const auto found = accounts.find(sid);
              if (found == accounts.end()) return std::nullopt;
              return found->second;
            },
            .version =
                [this](const std::string& path) {
                  record("version", path);
                  const auto found = versions.find(path);
                  return found == versions.end() ? VersionStrings{} : found->second;
                },
            .services =
                [this] {
                  record("services", "");
                  return services;
                }};
  }

  // How many reads of `reader` ("facts", ...) were made, of `argument` when it is given.
  long count(const std::string& reader, const std::string& argument = "") const {
    return std::count_if(reads.begin(), reads.end(), [&](const std::string& read) {
      return argument.empty() ? read.rfind(reader + " ", 0) == 0 || read == reader
                              : read == reader + " " + argument;
    });
  }

 private:
  void record(const std::string& reader, const std::string& argument) {
    reads.push_back(argument.empty() ? reader : reader + " " + argument);
    if (std::find(failing.begin(), failing.end(), reader) != failing.end()) {
      throw std::runtime_error("cannot read the " + reader);
    }
  }
};

}  // namespace velkin::windows_sockets::testing
