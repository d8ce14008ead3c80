#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "product/src/logic/models/port_row.h"
#include "product/src/logic/service/sockets/socket_record.h"

// Rows of the port list made straight from socket records, written exactly as the system's
// socket listing ("netstat -ano") writes them, so that a row from the tables and a row parsed
// from the listing are the same row: the same copy line, sorting and search.
namespace velkin::sockets {

// The names of the system's network interfaces by their index ("lo", "eth0"). An index that
// has none here is written as its number, as the Windows listing writes every scope.
using InterfaceNames = std::unordered_map<std::uint32_t, std::string>;

// "a.b.c.d:port", or "[v6]:port" with the IPv6 address in its compressed RFC 5952 form, an
// IPv4-mapped address as ::ffff:a.b.c.d, and "%<scope>" after a link-local address when the scope
// is not 0. A socket bound to one interface (`device`, not 0) that is not the scope of its
// link-local address has that interface after its address: "0.0.0.0%lo:20014", "[::1]%lo:631".
// Interfaces are named by `names` where it has them.
std::string endpointText(AddressFamily family, const std::array<std::uint8_t, 16>& address,
                         std::uint16_t port, std::uint32_t scope,
                         const InterfaceNames* names = nullptr, std::uint32_t device = 0);

// The listing's word for a TCP state: "LISTENING", "ESTABLISHED", "TIME_WAIT", ...
std::string_view tcpStateWord(TcpState state);

// The row of one socket owned by `pid`, whose process is called `processName` (null when it is
// not known) and is described by `details` (null when nothing more is known), and held by
// `otherHolders` too. The foreign address
// of a listening TCP socket is the unspecified address with port 0, and that of a UDP socket "*:*",
// as the listing prints them; a connected UDP socket has its peer and the state ESTABLISHED, as
// the system's own listing on Linux shows it. Scopes and the interface a socket is bound to are
// named by `interfaces` where it has them.
PortRow portRowOf(const SocketRecord& socket, std::int64_t pid,
                  std::shared_ptr<const std::string> processName,
                  std::shared_ptr<const ProcessDetails> details = nullptr,
                  OwnerStatus ownerStatus = OwnerStatus::known, OtherHolders otherHolders = nullptr,
                  const InterfaceNames* interfaces = nullptr);

}  // namespace velkin::sockets
