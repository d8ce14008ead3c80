#include "product/src/logic/service/windows/connection_statistics.h"

#include <cstring>

namespace velkin::windows_sockets {
namespace {

using sockets::AddressFamily;
using sockets::TcpState;
using sockets::Transport;

DWORD portField(std::uint16_t port) {
  return static_cast<DWORD>(((port & 0xFF) << 8) | (port >> 8));
}

MIB_TCP_STATE mibStateOf(TcpState state) {
  switch (state) {
    case TcpState::closed:
      return MIB_TCP_STATE_CLOSED;
    case TcpState::listening:
      return MIB_TCP_STATE_LISTEN;
    case TcpState::synSent:
      return MIB_TCP_STATE_SYN_SENT;
    case TcpState::synReceived:
      return MIB_TCP_STATE_SYN_RCVD;
    case TcpState::finWait1:
      return MIB_TCP_STATE_FIN_WAIT1;
    case TcpState::finWait2:
      return MIB_TCP_STATE_FIN_WAIT2;
    case TcpState::closeWait:
      return MIB_TCP_STATE_CLOSE_WAIT;
    case TcpState::closing:
      return MIB_TCP_STATE_CLOSING;
    case TcpState::lastAck:
      return MIB_TCP_STATE_LAST_ACK;
    case TcpState::timeWait:
      return MIB_TCP_STATE_TIME_WAIT;
    case TcpState::deleteTcb:
      return MIB_TCP_STATE_DELETE_TCB;
    case TcpState::established:
    case TcpState::bound:
    case TcpState::unknown:
      break;
  }
  return MIB_TCP_STATE_ESTAB;
}

}  // namespace

StatisticsCalls systemStatisticsCalls() {
  static TCP_ESTATS_DATA_RW_v0 on{.EnableCollection = TRUE};
  return {
      .enable4 = [](MIB_TCPROW& row) -> ULONG {
        return ::SetPerTcpConnectionEStats(&row, TcpConnectionEstatsData,
                                           reinterpret_cast<PUCHAR>(&on), 0, sizeof on, 0);
      },
      .enable6 = [](MIB_TCP6ROW& row) -> ULONG {
        return ::SetPerTcp6ConnectionEStats(&row, TcpConnectionEstatsData,
                                            reinterpret_cast<PUCHAR>(&on), 0, sizeof on, 0);
      },
      .read4 = [](MIB_TCPROW& row, TCP_ESTATS_DATA_ROD_v0& counts) -> ULONG {
        return ::GetPerTcpConnectionEStats(&row, TcpConnectionEstatsData, nullptr, 0, 0, nullptr,
                                           0, 0, reinterpret_cast<PUCHAR>(&counts), 0,
                                           sizeof counts);
      },
      .read6 = [](MIB_TCP6ROW& row, TCP_ESTATS_DATA_ROD_v0& counts) -> ULONG {
        return ::GetPerTcp6ConnectionEStats(&row, TcpConnectionEstatsData, nullptr, 0, 0, nullptr,
                                            0, 0, reinterpret_cast<PUCHAR>(&counts), 0,
                                            sizeof counts);
      },
  };
}

MIB_TCPROW tcpRowOf(const sockets::SocketRecord& socket) {
  MIB_TCPROW row{};
  row.dwState = mibStateOf(socket.state);
  std::memcpy(&row.dwLocalAddr, socket.localAddress.data(), 4);
  std::memcpy(&row.dwRemoteAddr, socket.remoteAddress.data(), 4);
  row.dwLocalPort = portField(socket.localPort);
  row.dwRemotePort = portField(socket.remotePort);
  return row;
}

MIB_TCP6ROW tcp6RowOf(const sockets::SocketRecord& socket) {
  MIB_TCP6ROW row{};
  row.State = mibStateOf(socket.state);
  std::memcpy(&row.LocalAddr, socket.localAddress.data(), 16);
  std::memcpy(&row.RemoteAddr, socket.remoteAddress.data(), 16);
  row.dwLocalScopeId = socket.localScope;
  row.dwRemoteScopeId = socket.remoteScope;
  row.dwLocalPort = portField(socket.localPort);
  row.dwRemotePort = portField(socket.remotePort);
  return row;
}

void readTraffic(std::vector<OwnedSocket>& sockets, const StatisticsCalls& calls) {
  // Once the system refuses, every other connection would be refused alike.
  TrafficGap refused = TrafficGap::none;
  for (OwnedSocket& owned : sockets) {
    sockets::SocketRecord& socket = owned.socket;
    if (socket.transport != Transport::tcp || socket.state == TcpState::listening ||
        socket.state == TcpState::timeWait) {
      continue;
    }
    if (refused != TrafficGap::none) {
      socket.traffic.gap = refused;
      continue;
    }
    TCP_ESTATS_DATA_ROD_v0 counts{};
    ULONG enabled = ERROR_NOT_SUPPORTED;
    ULONG read = ERROR_NOT_SUPPORTED;
    if (socket.family == AddressFamily::ipv4) {
      MIB_TCPROW row = tcpRowOf(socket);
      enabled = calls.enable4(row);
      // Never read without counting switched on: Wine's reading call ends the process.
      if (enabled == NO_ERROR) read = calls.read4(row, counts);
    } else {
      MIB_TCP6ROW row = tcp6RowOf(socket);
      enabled = calls.enable6(row);
      if (enabled == NO_ERROR) read = calls.read6(row, counts);
    }
    if (enabled == ERROR_ACCESS_DENIED) {
      refused = TrafficGap::needsAdministrator;
      socket.traffic.gap = refused;
    } else if (enabled == ERROR_NOT_SUPPORTED) {
      refused = TrafficGap::unknown;
      socket.traffic.gap = refused;
    } else if (enabled != NO_ERROR || read != NO_ERROR) {
      socket.traffic.gap = TrafficGap::unknown;  // this connection ended meanwhile, say
    } else {
      socket.traffic = {.bytesSent = counts.DataBytesOut,
                        .bytesReceived = counts.DataBytesIn,
                        .gap = TrafficGap::none};
    }
  }
}

}  // namespace velkin::windows_sockets
