#include "product/src/logic/port_check/windows/bind_probe.h"

#include <winsock2.h>
#include <ws2tcpip.h>

#include "runtime/system/error_text.h"

namespace velkin::windows_ports {

namespace {

// Windows Sockets for as long as one probe runs.
class WinsockSession {
 public:
  WinsockSession() : error_(::WSAStartup(MAKEWORD(2, 2), &data_)) {}
  WinsockSession(const WinsockSession&) = delete;
  WinsockSession& operator=(const WinsockSession&) = delete;
  ~WinsockSession() {
    if (error_ == 0) ::WSACleanup();
  }
  int error() const { return error_; }

 private:
  WSADATA data_{};
  int error_;
};

class UniqueSocket {
 public:
  explicit UniqueSocket(SOCKET socket) : socket_(socket) {}
  UniqueSocket(const UniqueSocket&) = delete;
  UniqueSocket& operator=(const UniqueSocket&) = delete;
  ~UniqueSocket() {
    if (valid()) ::closesocket(socket_);
  }
  SOCKET get() const { return socket_; }
  bool valid() const { return socket_ != INVALID_SOCKET; }

 private:
  SOCKET socket_;
};

}  // namespace

BindOutcome bindOutcomeOf(AddressFamily family, int error) {
  switch (error) {
    case 0:
      return BindOutcome::free;
    case WSAEADDRINUSE:
      return BindOutcome::inUse;
    case WSAEACCES:
      return BindOutcome::refused;
    case WSAEAFNOSUPPORT:
    case WSAEPFNOSUPPORT:
    case WSAEPROTONOSUPPORT:
      return BindOutcome::familyUnavailable;
    case WSAEADDRNOTAVAIL:
      // The any-address is always there, unless the family is switched off.
      return family == AddressFamily::ipv6 ? BindOutcome::familyUnavailable : BindOutcome::failed;
    default:
      return BindOutcome::failed;
  }
}

BindResult bindResultOf(AddressFamily family, int error) {
  if (error == 0) return {};
  return {bindOutcomeOf(family, error), error, runtime::systemErrorText(unsigned(error))};
}

BindResult tryBind(PortProtocol protocol, AddressFamily family, std::uint16_t port) {
  const WinsockSession session;
  if (session.error() != 0) return bindResultOf(family, session.error());
  const int domain = family == AddressFamily::ipv4 ? AF_INET : AF_INET6;
  const bool tcp = protocol == PortProtocol::tcp;
  const UniqueSocket socket(
      ::socket(domain, tcp ? SOCK_STREAM : SOCK_DGRAM, tcp ? IPPROTO_TCP : IPPROTO_UDP));
  if (!socket.valid()) return bindResultOf(family, ::WSAGetLastError());
  // Without it, a socket bound with SO_REUSEADDR elsewhere would let this bind through.
  const BOOL exclusive = TRUE;
  if (::setsockopt(socket.get(), SOL_SOCKET, SO_EXCLUSIVEADDRUSE,
                   reinterpret_cast<const char*>(&exclusive), sizeof exclusive) != 0) {
    return bindResultOf(family, ::WSAGetLastError());
  }
  int bound = 0;
  if (family == AddressFamily::ipv4) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = ::htons(port);
    address.sin_addr.s_addr = ::htonl(INADDR_ANY);
    bound = ::bind(socket.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address);
  } else {
    const DWORD only = 1;
    if (::setsockopt(socket.get(), IPPROTO_IPV6, IPV6_V6ONLY, reinterpret_cast<const char*>(&only),
                     sizeof only) != 0) {
      return bindResultOf(family, ::WSAGetLastError());
    }
    sockaddr_in6 address{};
    address.sin6_family = AF_INET6;
    address.sin6_port = ::htons(port);
    address.sin6_addr = in6addr_any;
    bound = ::bind(socket.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address);
  }
  if (bound != 0) return bindResultOf(family, ::WSAGetLastError());
  return {};  // closed here: the port is never kept
}

}  // namespace velkin::windows_ports
