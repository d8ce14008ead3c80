#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// What docker-proxy forwards, from its command line: the Docker engine starts one for each port
// of a container that it publishes, and passes it the host's and the container's side.
namespace velkin::relays {

struct ProxiedPort {
  std::string protocol;  // "TCP" or "UDP" (also for SCTP's "sctp", upper-cased)
  std::string hostIp;    // may be empty: the engine passes "0.0.0.0" or "::" for every address
  std::uint16_t hostPort = 0;
  std::string containerIp;  // the container's address on the engine's network
  std::uint16_t containerPort = 0;

  friend bool operator==(const ProxiedPort&, const ProxiedPort&) = default;
};

// Reads the command line of docker-proxy, its arguments joined by blanks as the system keeps them
// ("/usr/bin/docker-proxy -proto tcp -host-ip 0.0.0.0 -host-port 8080 -container-ip 172.17.0.2
// -container-port 80"). Each option may be written with one dash or two, its value after a blank
// or after "="; options it does not know are passed over. Nothing when the program is another
// one, or when a port or the container's address is missing or not a port; the protocol is TCP
// when not given, as docker-proxy's own default.
std::optional<ProxiedPort> parseDockerProxyCommand(std::string_view commandLine);

// Whether `processName` is docker-proxy's.
bool isDockerProxyName(std::string_view processName);

}  // namespace velkin::relays
