#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "product/src/logic/models/network_place.h"

namespace velkin {

class PortRow;

// The stand-ins that hold a port only to pass it on to the program that serves it.
enum class RelayKind : std::uint8_t {
  wsl,            // wslrelay.exe or wslhost.exe, for a server inside WSL
  dockerDesktop,  // Docker Desktop's backend, for a container in its virtual machine
  dockerProxy,    // docker-proxy, for a published port of a container on this system
};

// Why the owner behind a relay is not known.
enum class RelayGap : std::uint8_t {
  none,           // it is known
  notAnswering,   // the system behind (WSL, Docker's engine) could not be asked: `gapText` says why
  engineMissing,  // Docker's engine is not running, or not installed: its pipe is not there
  engineRefused,  // the engine's pipe refuses this user (not in the docker-users group)
  noListener,     // it answered, and nothing there listens on the port
};

// What holds a port behind a relay, as far as it can be found. An immutable value.
struct RelayedOwner {
  RelayKind kind = RelayKind::wsl;
  RelayGap gap = RelayGap::none;
  std::string gapText{};  // the system's own words, for notAnswering
  // The WSL distribution that the server runs in.
  std::optional<std::string> distribution{};
  // The container that serves the port.
  std::optional<ContainerRef> container{};
  // Where the port leads inside: the container's address and port ("172.17.0.2:80").
  std::optional<std::string> innerAddress{};
  // The container's own port (Docker Desktop names only that).
  std::optional<std::uint16_t> innerPort{};
  // The socket that listens there, with its process: on Linux a row of the same scan, inside
  // WSL a row of the distribution's own (its PID is the distribution's, not Windows').
  std::shared_ptr<const PortRow> listener{};
};

}  // namespace velkin
