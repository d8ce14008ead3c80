#pragma once

#include <windows.h>
// after windows.h
#include <winsock2.h>
#include <ws2tcpip.h>
// after the Winsock headers
#include <iphlpapi.h>

#include <cstdint>
#include <functional>

#include "product/src/logic/closing/close_request.h"

// Closing a TCP connection on Windows, synchronously: SetTcpEntry with MIB_TCP_STATE_DELETE_TCB,
// which resets it. The system has it for IPv4 only, and only an administrator may call it.
namespace velkin::windows_closing {

// The system calls that closing goes through. The system's own by default; tests replace them,
// since Wine answers SetTcpEntry with success and closes nothing.
struct ClosingCalls {
  // SetTcpEntry: NO_ERROR, or the error code.
  std::function<std::uint32_t(MIB_TCPROW& row)> setTcpEntry;
};

ClosingCalls systemClosingCalls();

// The row SetTcpEntry takes for `target` (IPv4): both ends, their ports in network byte order,
// and the state that deletes the connection.
MIB_TCPROW deleteRowOf(const CloseTarget& target);

// Asks the system to close `target`: an IPv6 connection is notSupported (the system has no such
// call) without any call; ERROR_ACCESS_DENIED is notAllowed (it takes an administrator); a
// connection the system does not have is alreadyGone.
CloseReport closeConnection(const CloseTarget& target, const ClosingCalls& calls);

}  // namespace velkin::windows_closing
