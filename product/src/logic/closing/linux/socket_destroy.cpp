#include "product/src/logic/closing/linux/socket_destroy.h"

#include <linux/inet_diag.h>
#include <linux/netlink.h>
#include <linux/sock_diag.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <vector>

#include "runtime/system/unique_fd.h"

namespace velkin::linux_closing {
namespace {

using sockets::AddressFamily;

constexpr std::uint8_t kListen = 10;  // the kernel's TCP_LISTEN

struct Request {
  nlmsghdr header;
  inet_diag_req_v2 body;
};

Request requestFor(const CloseTarget& target, std::uint16_t type, std::uint16_t flags,
                   std::uint32_t sequence, const std::uint32_t (&cookie)[2]) {
  Request request{};
  request.header.nlmsg_len = sizeof request;
  request.header.nlmsg_type = type;
  request.header.nlmsg_flags = flags;
  request.header.nlmsg_seq = sequence;
  request.body.sdiag_family = target.local.family == AddressFamily::ipv4 ? AF_INET : AF_INET6;
  request.body.sdiag_protocol = IPPROTO_TCP;
  request.body.idiag_states = ~0u;
  request.body.id.idiag_sport = htons(target.local.port);
  request.body.id.idiag_dport = htons(target.remote.port);
  static_assert(sizeof request.body.id.idiag_src == 16);
  std::memcpy(request.body.id.idiag_src, target.local.address.data(), 16);
  std::memcpy(request.body.id.idiag_dst, target.remote.address.data(), 16);
  request.body.id.idiag_if = target.local.scope;
  request.body.id.idiag_cookie[0] = cookie[0];
  request.body.id.idiag_cookie[1] = cookie[1];
  return request;
}

// The kernel's reply to one request: the socket it found, or the error it answered with (0 for
// an acknowledgement).
struct Reply {
  std::optional<inet_diag_msg> socket{};
  int error = 0;
};

std::optional<Reply> exchange(int fd, const Request& request) {
  sockaddr_nl kernel{};
  kernel.nl_family = AF_NETLINK;
  for (;;) {
    const ssize_t sent = ::sendto(fd, &request, sizeof request, 0,
                                  reinterpret_cast<const sockaddr*>(&kernel), sizeof kernel);
    if (sent == static_cast<ssize_t>(sizeof request)) break;
    if (sent < 0 && errno == EINTR) continue;
    return std::nullopt;
  }
  // Heap storage is aligned for the headers read in place.
  std::vector<char> buffer(8192);
  for (;;) {
    const ssize_t received = ::recv(fd, buffer.data(), buffer.size(), 0);
    if (received < 0 && errno == EINTR) continue;
    if (received <= 0) return std::nullopt;
    const auto size = static_cast<std::size_t>(received);
    for (std::size_t offset = 0; offset + sizeof(nlmsghdr) <= size;) {
      const auto* header = reinterpret_cast<const nlmsghdr*>(buffer.data() + offset);
      if (header->nlmsg_len < sizeof(nlmsghdr) || header->nlmsg_len > size - offset) {
        return std::nullopt;
      }
      offset += NLMSG_ALIGN(header->nlmsg_len);
      if (header->nlmsg_seq != request.header.nlmsg_seq) continue;
      if (header->nlmsg_type == NLMSG_ERROR) {
        if (header->nlmsg_len < NLMSG_LENGTH(sizeof(nlmsgerr))) return std::nullopt;
        const auto* error = static_cast<const nlmsgerr*>(NLMSG_DATA(header));
        return Reply{.socket = std::nullopt, .error = -error->error};
      }
      if (header->nlmsg_type == SOCK_DIAG_BY_FAMILY &&
          header->nlmsg_len >= NLMSG_LENGTH(sizeof(inet_diag_msg))) {
        inet_diag_msg found;
        std::memcpy(&found, NLMSG_DATA(header), sizeof found);
        return Reply{.socket = found};
      }
    }
  }
}

CloseReport failure(int error) {
  return {.outcome = CloseOutcome::failed, .systemText = std::strerror(error)};
}

}  // namespace

CloseReport destroyConnection(const CloseTarget& target) {
  const runtime::UniqueFd fd{::socket(AF_NETLINK, SOCK_DGRAM | SOCK_CLOEXEC, NETLINK_SOCK_DIAG)};
  if (!fd.valid()) return failure(errno);

  // The exact socket first: the kernel's lookup falls back to a listener on the local port when
  // the connection is gone, and that listener is not what was asked for.
  constexpr std::uint32_t kNoCookie[2] = {INET_DIAG_NOCOOKIE, INET_DIAG_NOCOOKIE};
  const auto found =
      exchange(fd.get(), requestFor(target, SOCK_DIAG_BY_FAMILY, NLM_F_REQUEST, 1, kNoCookie));
  if (!found) return failure(errno ? errno : EPROTO);
  if (found->error == ENOENT) return {.outcome = CloseOutcome::alreadyGone};
  if (found->error != 0 || !found->socket) return failure(found->error ? found->error : EPROTO);
  const inet_diag_msg& socket = *found->socket;
  if (socket.idiag_state == kListen || ntohs(socket.id.idiag_dport) != target.remote.port ||
      std::memcmp(socket.id.idiag_dst, target.remote.address.data(),
                  target.remote.family == AddressFamily::ipv4 ? 4 : 16) != 0) {
    return {.outcome = CloseOutcome::alreadyGone};
  }

  const auto destroyed = exchange(
      fd.get(),
      requestFor(target, SOCK_DESTROY, NLM_F_REQUEST | NLM_F_ACK, 2, socket.id.idiag_cookie));
  if (!destroyed) return failure(errno ? errno : EPROTO);
  switch (destroyed->error) {
    case 0:
      return {.outcome = CloseOutcome::closed};
    case ENOENT:
    case ESTALE:  // the cookie names a socket that has gone meanwhile
      return {.outcome = CloseOutcome::alreadyGone};
    case EPERM:
    case EACCES:
      return {.outcome = CloseOutcome::notAllowed,
              .obstacle = CloseObstacle::needsNetAdmin,
              .systemText = std::strerror(destroyed->error)};
    case EOPNOTSUPP:
      return {.outcome = CloseOutcome::notSupported,
              .obstacle = CloseObstacle::kernelWithoutDestroy,
              .systemText = std::strerror(destroyed->error)};
    default:
      return failure(destroyed->error);
  }
}

}  // namespace velkin::linux_closing
