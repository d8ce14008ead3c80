#pragma once

#include <cstdint>

#include "product/src/logic/service/sockets/socket_record.h"

namespace velkin::linux_sockets {

using sockets::AddressFamily;
using sockets::SocketRecord;
using sockets::TcpState;
using sockets::Transport;

// The kernel's TCP state number (1 established ... 10 listen, 11 closing, 12 new SYN received)
// as a state of the record.
constexpr TcpState tcpStateFromKernel(std::uint8_t state) {
  switch (state) {
    case 1:
      return TcpState::established;
    case 2:
      return TcpState::synSent;
    case 3:
    case 12:  // a connection request not yet accepted
      return TcpState::synReceived;
    case 4:
      return TcpState::finWait1;
    case 5:
      return TcpState::finWait2;
    case 6:
      return TcpState::timeWait;
    case 7:
      return TcpState::closed;
    case 8:
      return TcpState::closeWait;
    case 9:
      return TcpState::lastAck;
    case 10:
      return TcpState::listening;
    case 11:
      return TcpState::closing;
    default:
      return TcpState::unknown;
  }
}

}  // namespace velkin::linux_sockets
