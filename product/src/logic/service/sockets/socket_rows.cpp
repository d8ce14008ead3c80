#include "product/src/logic/service/sockets/socket_rows.h"

#include <charconv>
#include <utility>

namespace velkin::sockets {
namespace {

template <typename Integer>
void appendNumber(std::string& out, Integer value) {
  char digits[24];
  const auto result = std::to_chars(digits, digits + sizeof digits, value);
  out.append(digits, result.ptr);
}

void appendHexWord(std::string& out, unsigned word) {
  char digits[8];
  const auto result = std::to_chars(digits, digits + sizeof digits, word, 16);
  out.append(digits, result.ptr);
}

void appendIpv4(std::string& out, const std::uint8_t* bytes) {
  for (int i = 0; i < 4; ++i) {
    if (i > 0) out.push_back('.');
    appendNumber(out, static_cast<unsigned>(bytes[i]));
  }
}

void appendInterface(std::string& out, std::uint32_t index, const InterfaceNames* names) {
  out.push_back('%');
  if (names) {
    if (const auto found = names->find(index); found != names->end()) {
      out += found->second;
      return;
    }
  }
  appendNumber(out, index);
}

bool isLinkLocal(const std::array<std::uint8_t, 16>& bytes) {
  return bytes[0] == 0xFE && (bytes[1] & 0xC0) == 0x80;
}

void appendIpv6(std::string& out, const std::array<std::uint8_t, 16>& bytes, std::uint32_t scope,
                const InterfaceNames* names) {
  unsigned words[8];
  for (int i = 0; i < 8; ++i) words[i] = (unsigned{bytes[2 * i]} << 8) | bytes[2 * i + 1];

  const bool mapped = words[0] == 0 && words[1] == 0 && words[2] == 0 && words[3] == 0 &&
                      words[4] == 0 && words[5] == 0xFFFF;
  if (mapped) {
    out.append("::ffff:");
    appendIpv4(out, bytes.data() + 12);
    return;
  }
  // The longest run of two or more zero words becomes "::"; the first one wins a tie.
  int bestStart = -1, bestLength = 1;
  for (int i = 0; i < 8;) {
    if (words[i] != 0) {
      ++i;
      continue;
    }
    int end = i;
    while (end < 8 && words[end] == 0) ++end;
    if (end - i > bestLength) {
      bestStart = i;
      bestLength = end - i;
    }
    i = end;
  }
  for (int i = 0; i < 8; ++i) {
    if (i == bestStart) {
      out.append("::");
      i += bestLength - 1;
      continue;
    }
    if (i > 0 && i != bestStart + bestLength) out.push_back(':');
    appendHexWord(out, words[i]);
  }
  if (isLinkLocal(bytes) && scope != 0) appendInterface(out, scope, names);
}

void appendEndpoint(std::string& out, AddressFamily family,
                    const std::array<std::uint8_t, 16>& address, std::uint16_t port,
                    std::uint32_t scope, const InterfaceNames* names, std::uint32_t device) {
  if (family == AddressFamily::ipv4) {
    appendIpv4(out, address.data());
  } else {
    out.push_back('[');
    appendIpv6(out, address, scope, names);
    out.push_back(']');
  }
  // A link-local address names its interface as its scope already.
  const bool scoped = family == AddressFamily::ipv6 && isLinkLocal(address) && scope != 0;
  if (device != 0 && !(scoped && device == scope)) appendInterface(out, device, names);
  out.push_back(':');
  appendNumber(out, unsigned{port});
}

}  // namespace

std::string endpointText(AddressFamily family, const std::array<std::uint8_t, 16>& address,
                         std::uint16_t port, std::uint32_t scope, const InterfaceNames* names,
                         std::uint32_t device) {
  std::string text;
  appendEndpoint(text, family, address, port, scope, names, device);
  return text;
}

std::string_view tcpStateWord(TcpState state) {
  switch (state) {
    case TcpState::closed:
      return "CLOSED";
    case TcpState::listening:
      return "LISTENING";
    case TcpState::synSent:
      return "SYN_SENT";
    case TcpState::synReceived:
      return "SYN_RECEIVED";
    case TcpState::established:
      return "ESTABLISHED";
    case TcpState::finWait1:
      return "FIN_WAIT_1";
    case TcpState::finWait2:
      return "FIN_WAIT_2";
    case TcpState::closeWait:
      return "CLOSE_WAIT";
    case TcpState::closing:
      return "CLOSING";
    case TcpState::lastAck:
      return "LAST_ACK";
    case TcpState::timeWait:
      return "TIME_WAIT";
    case TcpState::deleteTcb:
      return "DELETE_TCB";
    case TcpState::bound:
      return "BOUND";
    case TcpState::unknown:
      break;
  }
  return "UNKNOWN";
}

PortRow portRowOf(const SocketRecord& socket, std::int64_t pid,
                  std::shared_ptr<const std::string> processName,
                  std::shared_ptr<const ProcessDetails> details, OwnerStatus ownerStatus,
                  OtherHolders otherHolders, const InterfaceNames* interfaces) {
  static constexpr std::array<std::uint8_t, 16> kAnyAddress{};
  std::string local = endpointText(socket.family, socket.localAddress, socket.localPort,
                                   socket.localScope, interfaces, socket.boundInterface);
  const auto remote = [&] {
    return endpointText(socket.family, socket.remoteAddress, socket.remotePort, socket.remoteScope,
                        interfaces);
  };
  if (socket.transport == Transport::udp) {
    // A connected UDP socket (Linux's tables say so) talks to its peer alone.
    const bool connected = socket.state == TcpState::established;
    return PortRow("UDP", std::move(local), socket.localPort, pid,
                   connected ? std::optional<std::string>("ESTABLISHED") : std::nullopt,
                   std::move(processName), connected ? remote() : "*:*", std::move(details),
                   ownerStatus, std::move(otherHolders), socket.ipv6Only);
  }
  std::string foreign = socket.state == TcpState::listening
                            ? endpointText(socket.family, kAnyAddress, 0, 0)
                            : remote();
  PortRow row("TCP", std::move(local), socket.localPort, pid,
              std::string(tcpStateWord(socket.state)), std::move(processName), std::move(foreign),
              std::move(details), ownerStatus, std::move(otherHolders), socket.ipv6Only);
  // A listener carries no data of its own: its connections do.
  if (socket.state == TcpState::listening) return row;
  return std::move(row).withTraffic(socket.traffic);
}

}  // namespace velkin::sockets
