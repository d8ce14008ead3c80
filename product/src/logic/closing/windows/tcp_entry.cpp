#include "product/src/logic/closing/windows/tcp_entry.h"

#include <cstring>

#include "runtime/system/error_text.h"

namespace velkin::windows_closing {
namespace {

// An IPv4 address as the tables hold it: a DWORD whose bytes are in network order.
DWORD ipv4Field(const ConnectionEndpoint& endpoint) {
  DWORD field = 0;
  std::memcpy(&field, endpoint.address.data(), 4);
  return field;
}

// A port as the tables hold it: network byte order in the low 16 bits.
DWORD portField(std::uint16_t port) {
  return static_cast<DWORD>(((port & 0xFF) << 8) | (port >> 8));
}

}  // namespace

ClosingCalls systemClosingCalls() {
  return {.setTcpEntry = [](MIB_TCPROW& row) -> std::uint32_t { return ::SetTcpEntry(&row); }};
}

MIB_TCPROW deleteRowOf(const CloseTarget& target) {
  MIB_TCPROW row{};
  row.dwState = MIB_TCP_STATE_DELETE_TCB;
  row.dwLocalAddr = ipv4Field(target.local);
  row.dwLocalPort = portField(target.local.port);
  row.dwRemoteAddr = ipv4Field(target.remote);
  row.dwRemotePort = portField(target.remote.port);
  return row;
}

CloseReport closeConnection(const CloseTarget& target, const ClosingCalls& calls) {
  if (target.local.family != sockets::AddressFamily::ipv4) {
    return {.outcome = CloseOutcome::notSupported, .obstacle = CloseObstacle::ipv6};
  }
  MIB_TCPROW row = deleteRowOf(target);
  const std::uint32_t error = calls.setTcpEntry(row);
  switch (error) {
    case NO_ERROR:
      return {.outcome = CloseOutcome::closed};
    case ERROR_ACCESS_DENIED:
      return {.outcome = CloseOutcome::notAllowed,
              .obstacle = CloseObstacle::needsAdministrator,
              .systemText = runtime::systemErrorText(error)};
    case ERROR_NOT_FOUND:
    case ERROR_MR_MID_NOT_FOUND:  // what the system answers for a connection it does not have
      return {.outcome = CloseOutcome::alreadyGone};
    default:
      return {.outcome = CloseOutcome::failed, .systemText = runtime::systemErrorText(error)};
  }
}

}  // namespace velkin::windows_closing
