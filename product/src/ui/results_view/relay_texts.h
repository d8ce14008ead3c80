#pragma once

#include <optional>
#include <string>

#include "product/src/l10n/app_strings.h"
#include "product/src/logic/models/port_row.h"

namespace velkin {

// What the views say of where a socket lives and of the owner behind a relay, without any
// toolkit. Outside values (names of containers, distributions and processes, addresses) are set
// into the sentences as runtime::isolatedText does.

// The glance line's words for a socket in another network namespace: its container, else the
// namespace by its name or inode, else by a process in it.
std::string placeGlance(const NetworkPlace& place, const AppStrings& strings);

// The glance line of a relay: the process or container behind it, else that nothing is known.
// None for a row that is no relay.
std::optional<std::string> relayGlance(const PortRow& row, const AppStrings& strings);

// What the details view and the confirmation say of a relay: that it only passes the port on,
// and what holds the port behind it, or why that is not known. None for a row that is no relay.
std::optional<std::string> relayNote(const PortRow& row, const AppStrings& strings);

// The command that stops the container behind `row` ("docker stop web"), for the runtimes whose
// command line does that by a container's name or id; none for the others and for other rows.
std::optional<std::string> stopContainerCommand(const PortRow& row);

// The command that ends process `pid` of a WSL distribution as its root, for the user to copy
// when the distribution's default user may not: "wsl.exe -d Ubuntu -u root kill 812".
std::string wslRootKillCommand(const std::string& distribution, std::int64_t pid);

// A container as a value: "web (docker)".
std::string containerText(const ContainerRef& container);

}  // namespace velkin
