#include "product/src/logic/port_check/linux/bind_probe.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cerrno>
#include <system_error>

#include "runtime/system/unique_fd.h"

namespace velkin::linux_ports {

namespace {

BindResult resultOf(AddressFamily family, int error) {
  return {bindOutcomeOf(family, error), error, std::generic_category().message(error)};
}

}  // namespace

BindOutcome bindOutcomeOf(AddressFamily family, int error) {
  switch (error) {
    case 0:
      return BindOutcome::free;
    case EADDRINUSE:
      return BindOutcome::inUse;
    case EACCES:
    case EPERM:
      return BindOutcome::refused;
    case EAFNOSUPPORT:
    case EPROTONOSUPPORT:
      return BindOutcome::familyUnavailable;
    case EADDRNOTAVAIL:
      // The any-address is always there, unless the family is switched off.
      return family == AddressFamily::ipv6 ? BindOutcome::familyUnavailable : BindOutcome::failed;
    default:
      return BindOutcome::failed;
  }
}

BindResult tryBind(PortProtocol protocol, AddressFamily family, std::uint16_t port) {
  const int domain = family == AddressFamily::ipv4 ? AF_INET : AF_INET6;
  const int type = (protocol == PortProtocol::tcp ? SOCK_STREAM : SOCK_DGRAM) | SOCK_CLOEXEC;
  const runtime::UniqueFd socket(::socket(domain, type, 0));
  if (!socket.valid()) return resultOf(family, errno);
  int bound = 0;
  if (family == AddressFamily::ipv4) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_ANY);
    bound = ::bind(socket.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address);
  } else {
    const int only = 1;
    if (::setsockopt(socket.get(), IPPROTO_IPV6, IPV6_V6ONLY, &only, sizeof only) != 0) {
      return resultOf(family, errno);
    }
    sockaddr_in6 address{};
    address.sin6_family = AF_INET6;
    address.sin6_port = htons(port);
    address.sin6_addr = in6addr_any;
    bound = ::bind(socket.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address);
  }
  if (bound != 0) return resultOf(family, errno);
  return {};  // closed here: the port is never kept
}

}  // namespace velkin::linux_ports
