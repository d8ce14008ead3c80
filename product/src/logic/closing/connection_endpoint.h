#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "product/src/logic/service/sockets/socket_record.h"

namespace velkin {

// One end of a TCP connection: its address, port and, for a link-local IPv6 address, its scope.
struct ConnectionEndpoint {
  sockets::AddressFamily family = sockets::AddressFamily::ipv4;
  // Network byte order; an IPv4 address uses the first four bytes.
  std::array<std::uint8_t, 16> address{};
  std::uint16_t port = 0;
  std::uint32_t scope = 0;

  friend bool operator==(const ConnectionEndpoint&, const ConnectionEndpoint&) = default;
};

// Reads an end as the list writes it: "a.b.c.d:port", or "[v6]:port" with an IPv6 address in any
// of its written forms (compressed, with an IPv4 tail) and an optional numeric scope
// ("[fe80::1%12]:5353"). Nothing else is taken: no names, no blanks, no other characters, so
// that a text which passes can be handed to a program of higher rights as it is.
std::optional<ConnectionEndpoint> parseEndpoint(std::string_view text);

// The end as the list writes it (sockets::endpointText).
std::string endpointText(const ConnectionEndpoint& endpoint);

}  // namespace velkin
