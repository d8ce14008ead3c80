#pragma once

#include <cstdint>

#include "product/src/logic/port_check/port_facts.h"

// Trying a port on Windows: one bind, closed at once.
namespace velkin::windows_ports {

// What a Windows Sockets error of socket() or bind() says of the port: 10048 (WSAEADDRINUSE)
// in use, 10013 (WSAEACCES) refused.
BindOutcome bindOutcomeOf(AddressFamily family, int error);

// The result for `error` with the system's words for it.
BindResult bindResultOf(AddressFamily family, int error);

// Binds a socket of `protocol` and `family` to `port` on the family's any-address with
// SO_EXCLUSIVEADDRUSE (an IPv6 socket takes IPv6 only, so that each family is tried on its
// own), and closes it at once.
BindResult tryBind(PortProtocol protocol, AddressFamily family, std::uint16_t port);

}  // namespace velkin::windows_ports
