#include "product/src/logic/service/linux/netlink_reader.h"

#include <linux/inet_diag.h>
#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <linux/sock_diag.h>
#include <linux/tcp.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <optional>

namespace velkin::linux_sockets {
namespace {

// The kernel sends dump parts of at most 32 KiB; twice that leaves room to spare.
constexpr std::size_t kReceiveBufferSize = 64 * 1024;

// Every state from established (1) to new SYN received (12); bound but inactive sockets (13)
// are left out, as the Windows listing leaves them out.
constexpr std::uint32_t kDumpedStates = ((1u << 13) - 1) & ~1u;

bool sendRequest(int fd, const void* request, std::size_t size) {
  sockaddr_nl kernel{};
  kernel.nl_family = AF_NETLINK;
  for (;;) {
    const ssize_t sent =
        ::sendto(fd, request, size, 0, reinterpret_cast<const sockaddr*>(&kernel), sizeof kernel);
    if (sent == static_cast<ssize_t>(size)) return true;
    if (sent < 0 && errno == EINTR) continue;
    return false;
  }
}

// The attributes after the message: whether an IPv6 socket takes IPv6 only, which the kernel says
// of listeners and of sockets without a peer.
void readAttributes(const nlmsghdr& header, SocketRecord& record) {
  const std::size_t end = header.nlmsg_len;
  std::size_t offset = NLMSG_LENGTH(sizeof(inet_diag_msg));
  while (offset + sizeof(rtattr) <= end) {
    rtattr attribute;
    std::memcpy(&attribute, reinterpret_cast<const char*>(&header) + offset, sizeof attribute);
    if (attribute.rta_len < sizeof(rtattr) || attribute.rta_len > end - offset) return;
    if (attribute.rta_type == INET_DIAG_SKV6ONLY && attribute.rta_len >= RTA_LENGTH(1)) {
      const auto value = *(reinterpret_cast<const std::uint8_t*>(&header) + offset + RTA_LENGTH(0));
      record.ipv6Only = value != 0;
    }
    offset += RTA_ALIGN(attribute.rta_len);
  }
}

SocketRecord recordFrom(const nlmsghdr& header, Transport transport) {
  const auto& message = *static_cast<const inet_diag_msg*>(NLMSG_DATA(&header));
  SocketRecord record;
  record.transport = transport;
  record.family = message.idiag_family == AF_INET ? AddressFamily::ipv4 : AddressFamily::ipv6;
  static_assert(sizeof message.id.idiag_src == 16);
  std::memcpy(record.localAddress.data(), message.id.idiag_src, 16);
  std::memcpy(record.remoteAddress.data(), message.id.idiag_dst, 16);
  record.localPort = ntohs(message.id.idiag_sport);
  record.remotePort = ntohs(message.id.idiag_dport);
  record.state = tcpStateFromKernel(message.idiag_state);
  // The interface the socket is bound to, which is also the scope of a link-local address.
  record.localScope = message.id.idiag_if;
  record.remoteScope = message.id.idiag_if;
  record.boundInterface = message.id.idiag_if;
  record.inode = message.idiag_inode;
  record.ownerUid = message.idiag_uid;
  if (record.family == AddressFamily::ipv6) readAttributes(header, record);
  return record;
}

// The byte counts of a TCP connection from the TCP information that follows its message (as
// much of struct tcp_info as this kernel has: the counts came with Linux 4.1).
void readTraffic(const nlmsghdr& header, SocketRecord& record) {
  if (record.state == TcpState::listening || record.state == TcpState::timeWait) return;
  record.traffic.gap = TrafficGap::unknown;
  const char* const start = reinterpret_cast<const char*>(&header);
  const std::size_t end = header.nlmsg_len;
  for (std::size_t offset = NLMSG_ALIGN(NLMSG_LENGTH(sizeof(inet_diag_msg)));
       offset + sizeof(rtattr) <= end;) {
    rtattr attribute;
    std::memcpy(&attribute, start + offset, sizeof attribute);
    if (attribute.rta_len < sizeof(rtattr) || attribute.rta_len > end - offset) return;
    if (attribute.rta_type == INET_DIAG_INFO) {
      const std::size_t size = attribute.rta_len - RTA_LENGTH(0);
      const char* const info = start + offset + RTA_LENGTH(0);
      const auto field = [&](std::size_t at) -> std::optional<std::uint64_t> {
        if (at + sizeof(std::uint64_t) > size) return std::nullopt;
        std::uint64_t value;
        std::memcpy(&value, info + at, sizeof value);
        return value;
      };
      record.traffic.bytesSent = field(offsetof(tcp_info, tcpi_bytes_acked));
      record.traffic.bytesReceived = field(offsetof(tcp_info, tcpi_bytes_received));
      if (record.traffic.known()) record.traffic.gap = TrafficGap::none;
      return;
    }
    offset += RTA_ALIGN(attribute.rta_len);
  }
}

}  // namespace

NetlinkReader::NetlinkReader(bool tcpInfo)
    : socket_(::socket(AF_NETLINK, SOCK_DGRAM | SOCK_CLOEXEC, NETLINK_SOCK_DIAG)),
      tcpInfo_(tcpInfo) {}

bool NetlinkReader::readTable(Transport transport, AddressFamily family,
                              std::vector<SocketRecord>& out) {
  struct {
    nlmsghdr header;
    inet_diag_req_v2 request;
  } message{};
  message.header.nlmsg_len = sizeof message;
  message.header.nlmsg_type = SOCK_DIAG_BY_FAMILY;
  message.header.nlmsg_flags = NLM_F_REQUEST | NLM_F_DUMP;
  message.request.sdiag_family = family == AddressFamily::ipv4 ? AF_INET : AF_INET6;
  message.request.sdiag_protocol = transport == Transport::tcp ? IPPROTO_TCP : IPPROTO_UDP;
  message.header.nlmsg_seq = ++sequence_;
  message.request.idiag_states = kDumpedStates;
  if (tcpInfo_ && transport == Transport::tcp)
    message.request.idiag_ext = 1 << (INET_DIAG_INFO - 1);
  return dump(message.header, SOCK_DIAG_BY_FAMILY, transport, out);
}

bool NetlinkReader::readTcpTables(std::vector<SocketRecord>& out) {
  struct {
    nlmsghdr header;
    inet_diag_req request;
  } message{};
  message.header.nlmsg_len = sizeof message;
  message.header.nlmsg_type = TCPDIAG_GETSOCK;
  message.header.nlmsg_flags = NLM_F_REQUEST | NLM_F_DUMP;
  message.request.idiag_family = AF_INET;  // not a filter: this request dumps both families
  message.header.nlmsg_seq = ++sequence_;
  message.request.idiag_states = kDumpedStates;
  if (tcpInfo_) message.request.idiag_ext = 1 << (INET_DIAG_INFO - 1);
  const std::size_t sizeBefore = out.size();
  if (!dump(message.header, TCPDIAG_GETSOCK, Transport::tcp, out)) return false;
  // The dump walks the kernel's tables once, the families mixed; a stable partition gives each
  // family's sockets in the order of its own dump.
  std::stable_partition(
      out.begin() + static_cast<std::ptrdiff_t>(sizeBefore), out.end(),
      [](const SocketRecord& record) { return record.family == AddressFamily::ipv4; });
  return true;
}

bool NetlinkReader::dump(const nlmsghdr& request, std::uint16_t type, Transport transport,
                         std::vector<SocketRecord>& out) {
  if (!valid()) return false;
  const std::size_t sizeBefore = out.size();
  const auto fail = [&] {
    out.resize(sizeBefore);
    // A broken dump may leave parts in the queue; a fresh connection starts clean.
    socket_ = UniqueFd{::socket(AF_NETLINK, SOCK_DGRAM | SOCK_CLOEXEC, NETLINK_SOCK_DIAG)};
    return false;
  };
  // Every request of this reader has its own sequence number, which its replies carry.
  const std::uint32_t sequence = request.nlmsg_seq;
  if (!sendRequest(socket_.get(), &request, request.nlmsg_len)) return fail();

  // Heap storage is aligned for nlmsghdr and inet_diag_msg, which the loop reads in place.
  buffer_.resize(kReceiveBufferSize);
  for (;;) {
    // MSG_TRUNC makes recv return the full size of a part that did not fit.
    const ssize_t received = ::recv(socket_.get(), buffer_.data(), buffer_.size(), MSG_TRUNC);
    if (received < 0 && errno == EINTR) continue;
    if (received <= 0 || static_cast<std::size_t>(received) > buffer_.size()) return fail();
    const auto partSize = static_cast<std::size_t>(received);
    // Walks the messages of this part; each one is checked to lie wholly inside it.
    for (std::size_t offset = 0; offset + sizeof(nlmsghdr) <= partSize;) {
      const auto* header = reinterpret_cast<const nlmsghdr*>(buffer_.data() + offset);
      if (header->nlmsg_len < sizeof(nlmsghdr) || header->nlmsg_len > partSize - offset) {
        return fail();
      }
      offset += NLMSG_ALIGN(header->nlmsg_len);
      if (header->nlmsg_seq != sequence) continue;  // a reply to an earlier, broken request
      if (header->nlmsg_type == NLMSG_DONE) return true;
      if (header->nlmsg_type == NLMSG_ERROR) return fail();
      if (header->nlmsg_type != type || header->nlmsg_len < NLMSG_LENGTH(sizeof(inet_diag_msg))) {
        continue;
      }
      out.push_back(recordFrom(*header, transport));
      if (tcpInfo_ && transport == Transport::tcp) readTraffic(*header, out.back());
    }
  }
}

}  // namespace velkin::linux_sockets
