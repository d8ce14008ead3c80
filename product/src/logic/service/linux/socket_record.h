#pragma once

#include <array>
#include <cstdint>

namespace velkin::linux_sockets {

enum class Transport : std::uint8_t { tcp, udp };
enum class AddressFamily : std::uint8_t { ipv4, ipv6 };

// One socket of the kernel's tables. Addresses hold network byte order; an IPv4 address uses
// the first four bytes.
struct SocketRecord {
  Transport transport = Transport::tcp;
  AddressFamily family = AddressFamily::ipv4;
  std::array<std::uint8_t, 16> localAddress{};
  std::array<std::uint8_t, 16> remoteAddress{};
  std::uint16_t localPort = 0;
  std::uint16_t remotePort = 0;
  // The kernel's TCP state number (1 established ... 10 listen, 12 new SYN received).
  std::uint8_t state = 0;
  // Interface index the socket is bound to (0: none); the scope of link-local addresses.
  std::uint32_t interfaceIndex = 0;
  // 0 for sockets that no file refers to any more (TIME_WAIT, for example).
  std::uint64_t inode = 0;
};

}  // namespace velkin::linux_sockets
