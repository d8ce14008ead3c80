#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "product/src/logic/service/linux/socket_owners.h"
#include "product/src/logic/service/linux/socket_record.h"

namespace velkin::linux_sockets {

// "a.b.c.d:port", or "[v6]:port" with the IPv6 address in its compressed RFC 5952 form, an
// IPv4-mapped address as ::ffff:a.b.c.d, and "%<interfaceIndex>" after a link-local address
// when the index is not 0.
std::string endpointText(AddressFamily family, const std::array<std::uint8_t, 16>& address,
                         std::uint16_t port, std::uint32_t interfaceIndex);

// The Windows word for a kernel TCP state number ("LISTENING", "SYN_RECEIVED", ...).
std::string_view tcpStateWord(std::uint8_t state);

// The whole text: title, heading and one line per socket, with CR LF line ends.
std::string netstatLines(std::span<const SocketRecord> sockets, const SocketOwners& owners);

}  // namespace velkin::linux_sockets
