#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "product/src/l10n/app_strings.h"
#include "product/src/logic/models/port_row.h"
#include "product/src/logic/models/ports_state.h"
#include "product/src/logic/port_check/port_verdicts.h"

namespace velkin {

// What the list says in place of its rows when the search asks about a port that no row has,
// and the HTTP.sys note of Windows' System process, without any toolkit: the views bind to
// these. Every value from outside (a process name, a user, an address, the system's words) is
// shown as runtime::visibleText does, and set into a sentence isolated.

// The port that the empty list asks about: the search, trimmed, is one port number (digits
// only, 1 to 65535), the list view is shown, and the switch and the search leave no row.
std::optional<std::uint16_t> searchedPort(const PortsState& state);

// Whose commands the remedies are: the system the rows come from.
enum class CommandSystem { windows, linux };
inline constexpr CommandSystem kThisSystemCommands =
    kRowsFromWindows ? CommandSystem::windows : CommandSystem::linux;

// One sentence of the verdict, and what it is about when it holds for some protocols and
// families only ("Applies to: TCP/IPv4, TCP/IPv6"; empty when it holds for all).
struct PortCheckLine {
  std::string text;
  std::string scope;

  friend bool operator==(const PortCheckLine&, const PortCheckLine&) = default;
};

// What helps, and the commands to copy for it, one a line.
struct PortCheckRemedy {
  std::string label;
  std::vector<std::string> commands;

  friend bool operator==(const PortCheckRemedy&, const PortCheckRemedy&) = default;
};

struct PortCheckContent {
  std::uint16_t port = 0;
  bool checking = false;
  // The first sentence (what holds the port, or that no program does), then the reasons.
  PortCheckLine headline;
  std::vector<PortCheckLine> reasons;
  std::string remediesHeading;
  std::vector<PortCheckRemedy> remedies;
  std::string copyCommand;  // the name of each command's copy button
};

// The content while the check of `port` runs.
PortCheckContent checkingContent(std::uint16_t port, const AppStrings& strings);

// What the check found, said once for every protocol and family it holds for. `showAll` is the
// switch: a process that holds the port for connections only is listed when it is on.
PortCheckContent portCheckContent(const PortCheckReport& report, bool showAll,
                                  const AppStrings& strings,
                                  CommandSystem system = kThisSystemCommands);

// The content of a check that failed: the system's words.
PortCheckContent failedCheckContent(std::uint16_t port, const std::string& error,
                                    const AppStrings& strings);

// The note of the details view of Windows' System process (PID 4) on the ports it holds in
// `scan` that HTTP.sys serves: for each, its addresses with their request queue and process,
// or whom they are reserved for. None for any other row, and when HTTP.sys serves none of them.
std::optional<std::string> httpSysNote(const PortRow& row, const std::vector<PortRow>& scan,
                                       const HttpServiceFacts& http, const AppStrings& strings);

}  // namespace velkin
