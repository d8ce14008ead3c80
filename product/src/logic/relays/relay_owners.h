#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "product/src/logic/models/port_row.h"
#include "product/src/logic/relays/docker_engine_reply.h"
#include "product/src/logic/relays/wsl_output.h"

// The rows whose process only passes a port on, and what holds the port behind each: the server
// inside WSL, the container of Docker Desktop or of docker-proxy. Plain functions of what the
// systems said; the asking is each system's own.
namespace velkin::relays {

// The kind of relay that `row`'s process is, by its name: wslrelay.exe and wslhost.exe (WSL),
// com.docker.backend.exe (Docker Desktop), docker-proxy; nothing for every other process.
std::optional<RelayKind> relayKindOf(const PortRow& row);

// Whether any of `rows` is a relay of `kind`: only then is the system behind it asked.
bool hasRelayRows(const std::vector<PortRow>& rows, RelayKind kind);

// What the running distributions of WSL say of their listeners.
struct WslDistributionFacts {
  std::string name;
  std::vector<LinuxListener> listeners;
  std::vector<LinuxProcessStat> processes{};  // the stat of each listener's processes
};
struct WslFacts {
  std::vector<WslDistributionFacts> distributions;
  // Why WSL could not be asked at all, in the system's words; absent when it answered.
  std::optional<std::string> failure{};
};

// `rows` with each WSL relay's owner set: the TCP listener of its port inside a distribution,
// the one whose processes that distribution can see first (WSL's distributions share one
// network, but each sees only its own processes), with its processes as the listener's row.
std::vector<PortRow> withWslOwners(std::vector<PortRow> rows, const WslFacts& facts);

// What Docker's engine said of its containers.
struct EngineFacts {
  RelayGap gap = RelayGap::none;  // why it could not be asked
  std::string gapText;
  std::vector<EngineContainer> containers{};
};

// `rows` with each Docker Desktop relay's owner set: the container that publishes its port for
// its protocol, preferring the one published on the row's own address.
std::vector<PortRow> withEngineOwners(std::vector<PortRow> rows, const EngineFacts& facts);

// The addresses of a network namespace ("172.17.0.2", "fd00::2"), as the namespace of `place`
// has them now.
using AddressesOf = std::function<std::vector<std::string>(const NetworkPlace& place)>;

// `rows` with each docker-proxy's owner set: the socket that listens on the container's port in
// the network namespace that has the container's address, from docker-proxy's command line.
std::vector<PortRow> withDockerProxyOwners(std::vector<PortRow> rows,
                                           const AddressesOf& addressesOf);

}  // namespace velkin::relays
