#include "product/src/logic/service/linux/netlink_reader.h"

#include <linux/inet_diag.h>
#include <linux/netlink.h>
#include <linux/sock_diag.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cerrno>
#include <cstring>

namespace velkin::linux_sockets {
namespace {

// The kernel sends dump parts of at most 32 KiB; twice that leaves room to spare.
constexpr std::size_t receiveBufferSize = 64 * 1024;

bool sendDumpRequest(int fd, std::uint32_t sequence, Transport transport, AddressFamily family) {
  struct {
    nlmsghdr header;
    inet_diag_req_v2 request;
  } message{};
  message.header.nlmsg_len = sizeof message;
  message.header.nlmsg_type = SOCK_DIAG_BY_FAMILY;
  message.header.nlmsg_flags = NLM_F_REQUEST | NLM_F_DUMP;
  message.header.nlmsg_seq = sequence;
  message.request.sdiag_family = family == AddressFamily::ipv4 ? AF_INET : AF_INET6;
  message.request.sdiag_protocol = transport == Transport::tcp ? IPPROTO_TCP : IPPROTO_UDP;
  // Every state from established (1) to new SYN received (12); bound but inactive sockets (13)
  // are left out, as the Windows listing leaves them out.
  message.request.idiag_states = ((1u << 13) - 1) & ~1u;

  sockaddr_nl kernel{};
  kernel.nl_family = AF_NETLINK;
  for (;;) {
    const ssize_t sent = ::sendto(fd, &message, sizeof message, 0,
                                  reinterpret_cast<const sockaddr*>(&kernel), sizeof kernel);
    if (sent == static_cast<ssize_t>(sizeof message)) return true;
    if (sent < 0 && errno == EINTR) continue;
    return false;
  }
}

SocketRecord recordFrom(const inet_diag_msg& message, Transport transport) {
  SocketRecord record;
  record.transport = transport;
  record.family = message.idiag_family == AF_INET ? AddressFamily::ipv4 : AddressFamily::ipv6;
  static_assert(sizeof message.id.idiag_src == 16);
  std::memcpy(record.localAddress.data(), message.id.idiag_src, 16);
  std::memcpy(record.remoteAddress.data(), message.id.idiag_dst, 16);
  record.localPort = ntohs(message.id.idiag_sport);
  record.remotePort = ntohs(message.id.idiag_dport);
  record.state = tcpStateFromKernel(message.idiag_state);
  record.localScope = message.id.idiag_if;
  record.remoteScope = message.id.idiag_if;
  record.inode = message.idiag_inode;
  return record;
}

}  // namespace

NetlinkReader::NetlinkReader()
    : socket_(::socket(AF_NETLINK, SOCK_DGRAM | SOCK_CLOEXEC, NETLINK_SOCK_DIAG)) {}

bool NetlinkReader::readTable(Transport transport, AddressFamily family,
                              std::vector<SocketRecord>& out) {
  if (!valid()) return false;
  const std::size_t sizeBefore = out.size();
  const auto fail = [&] {
    out.resize(sizeBefore);
    // A broken dump may leave parts in the queue; a fresh connection starts clean.
    socket_ = UniqueFd{::socket(AF_NETLINK, SOCK_DGRAM | SOCK_CLOEXEC, NETLINK_SOCK_DIAG)};
    return false;
  };
  const std::uint32_t sequence = ++sequence_;
  if (!sendDumpRequest(socket_.get(), sequence, transport, family)) return fail();

  // Heap storage is aligned for nlmsghdr and inet_diag_msg, which the loop reads in place.
  buffer_.resize(receiveBufferSize);
  for (;;) {
    // MSG_TRUNC makes recv return the full size of a part that did not fit.
    const ssize_t received = ::recv(socket_.get(), buffer_.data(), buffer_.size(), MSG_TRUNC);
    if (received < 0 && errno == EINTR) continue;
    if (received <= 0 || static_cast<std::size_t>(received) > buffer_.size()) return fail();
    const auto size = static_cast<std::size_t>(received);
    // Walks the messages of this part; each one is checked to lie wholly inside it.
    for (std::size_t offset = 0; offset + sizeof(nlmsghdr) <= size;) {
      const auto* header = reinterpret_cast<const nlmsghdr*>(buffer_.data() + offset);
      if (header->nlmsg_len < sizeof(nlmsghdr) || header->nlmsg_len > size - offset) {
        return fail();
      }
      offset += NLMSG_ALIGN(header->nlmsg_len);
      if (header->nlmsg_seq != sequence) continue;  // a reply to an earlier, broken request
      if (header->nlmsg_type == NLMSG_DONE) return true;
      if (header->nlmsg_type == NLMSG_ERROR) return fail();
      if (header->nlmsg_type != SOCK_DIAG_BY_FAMILY ||
          header->nlmsg_len < NLMSG_LENGTH(sizeof(inet_diag_msg))) {
        continue;
      }
      const auto* message = static_cast<const inet_diag_msg*>(NLMSG_DATA(header));
      out.push_back(recordFrom(*message, transport));
    }
  }
}

}  // namespace velkin::linux_sockets
