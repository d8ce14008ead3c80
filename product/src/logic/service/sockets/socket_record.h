#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "product/src/logic/models/connection_traffic.h"

// One socket as the system's tables describe it, before it becomes a row of the port list. The
// same record serves every system: each one's reader fills it from its own tables.
namespace velkin::sockets {

enum class Transport : std::uint8_t { tcp, udp };
enum class AddressFamily : std::uint8_t { ipv4, ipv6 };

// The TCP states that the systems report, named as the socket listing prints them.
enum class TcpState : std::uint8_t {
  unknown,
  closed,
  listening,
  synSent,
  synReceived,
  established,
  finWait1,
  finWait2,
  closeWait,
  closing,
  lastAck,
  timeWait,
  deleteTcb,
  bound,
};

struct SocketRecord {
  Transport transport = Transport::tcp;
  AddressFamily family = AddressFamily::ipv4;
  // Network byte order; an IPv4 address uses the first four bytes.
  std::array<std::uint8_t, 16> localAddress{};
  std::array<std::uint8_t, 16> remoteAddress{};
  std::uint16_t localPort = 0;
  std::uint16_t remotePort = 0;
  TcpState state = TcpState::unknown;  // TCP only
  // The scope (interface index) of link-local addresses; 0 for none.
  std::uint32_t localScope = 0;
  std::uint32_t remoteScope = 0;
  // Linux: the one interface the socket is bound to (SO_BINDTODEVICE, or the scope of the
  // link-local address it is bound to); 0 for none or not known.
  std::uint32_t boundInterface = 0;
  // An IPv6 socket that takes IPv6 only (IPV6_V6ONLY), or IPv4 too (dual-stack); not known where
  // the system does not say (Windows, Linux's text tables, a connection).
  std::optional<bool> ipv6Only;
  // Linux: the socket's inode, which leads to its owner (0 for sockets that no file refers to any
  // more, TIME_WAIT for example). Unused elsewhere.
  std::uint64_t inode = 0;
  // Linux: the user that owns the socket, known even when its process cannot be seen.
  std::optional<std::uint32_t> ownerUid;
  // The bytes a TCP connection has carried, where the system's tables count them.
  ConnectionTraffic traffic;

  friend bool operator==(const SocketRecord&, const SocketRecord&) = default;
};

}  // namespace velkin::sockets
