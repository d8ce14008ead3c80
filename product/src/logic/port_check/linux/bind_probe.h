#pragma once

#include <cstdint>

#include "product/src/logic/port_check/port_facts.h"

// Trying a port on Linux: one bind, closed at once.
namespace velkin::linux_ports {

// What an errno of socket() or bind() says of the port.
BindOutcome bindOutcomeOf(AddressFamily family, int error);

// Binds a socket of `protocol` and `family` to `port` on the family's any-address, without
// SO_REUSEADDR (an IPv6 socket takes IPv6 only, so that each family is tried on its own), and
// closes it at once.
BindResult tryBind(PortProtocol protocol, AddressFamily family, std::uint16_t port);

}  // namespace velkin::linux_ports
