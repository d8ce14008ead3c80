#pragma once

#include <windows.h>
// after windows.h
#include <winsock2.h>
#include <ws2tcpip.h>
// after the Winsock headers
#include <iphlpapi.h>
#include <tcpestats.h>

#include <functional>
#include <vector>

#include "product/src/logic/service/windows/socket_join.h"

// The bytes each TCP connection has carried, from the system's extended statistics: counting is
// switched on per connection (SetPerTcpConnectionEStats, which takes administrator rights) and
// counts from then on; only a connection it was switched on for is read
// (GetPerTcpConnectionEStats). IPv4 and IPv6 each have their own calls.
namespace velkin::windows_sockets {

// The system calls that reading the counts goes through. The system's own by default; tests
// replace them, since under Wine the call that reads them is a stub that ends the process.
struct StatisticsCalls {
  // SetPerTcp(6)ConnectionEStats with TcpConnectionEstatsData and collection on: NO_ERROR, or the
  // error code.
  std::function<ULONG(MIB_TCPROW& row)> enable4;
  std::function<ULONG(MIB_TCP6ROW& row)> enable6;
  // GetPerTcp(6)ConnectionEStats of TcpConnectionEstatsData into `counts`.
  std::function<ULONG(MIB_TCPROW& row, TCP_ESTATS_DATA_ROD_v0& counts)> read4;
  std::function<ULONG(MIB_TCP6ROW& row, TCP_ESTATS_DATA_ROD_v0& counts)> read6;
};

StatisticsCalls systemStatisticsCalls();

// The table rows the calls take for `socket`.
MIB_TCPROW tcpRowOf(const sockets::SocketRecord& socket);
MIB_TCP6ROW tcp6RowOf(const sockets::SocketRecord& socket);

// Fills in the traffic of every TCP connection of `sockets` (not a listener, not one waiting out
// its time): switches counting on, and only when the system did so reads DataBytesOut and
// DataBytesIn. A refusal of the rights leaves every remaining connection needing an
// administrator, and a system that does not count (Wine, which answers
// ERROR_NOT_SUPPORTED) leaves them unknown; neither is asked again in this scan.
void readTraffic(std::vector<OwnedSocket>& sockets, const StatisticsCalls& calls);

}  // namespace velkin::windows_sockets
