#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "product/src/logic/models/connection_traffic.h"
#include "product/src/logic/models/network_place.h"
#include "product/src/logic/models/process_details.h"
#include "product/src/logic/models/relayed_owner.h"
#include "product/src/logic/models/socket_holder.h"

namespace velkin {

// Whether the process behind a socket is known.
enum class OwnerStatus : std::uint8_t {
  known,       // `pid` is the owner's
  notVisible,  // a process holds the socket, but it belongs to another user and cannot be seen
  noProcess,   // no process holds the socket any more (a closed connection waiting out its time)
};

// One socket of the PC together with the process that owns it, and the other processes that hold
// it too. An immutable value: every field is set by the constructor. Rows define no equality of
// their own.
class PortRow {
 public:
  // `processName` is shared by every row of one process: null means the task list had no entry
  // for `pid`; an empty string means the entry was there with an empty name.
  // `foreignAddress` is the foreign-address column as printed ("140.82.112.3:443", "0.0.0.0:0",
  // "*:*"); empty when it is not known. `details` is shared by every row of one process (null
  // when nothing more is known); for a socket whose owner cannot be seen it holds what is known
  // all the same, the socket's user. `pid` is 0 unless `ownerStatus` is known. `otherHolders` are
  // the processes beside `pid` that hold the socket too (null or empty for none). `ipv6Only` says
  // whether an IPv6 socket takes IPv6 only or IPv4 too, where the system says.
  PortRow(std::string protocol, std::string localAddress, std::int64_t port, std::int64_t pid,
          std::optional<std::string> state, std::shared_ptr<const std::string> processName,
          std::string foreignAddress = {}, std::shared_ptr<const ProcessDetails> details = nullptr,
          OwnerStatus ownerStatus = OwnerStatus::known, OtherHolders otherHolders = nullptr,
          std::optional<bool> ipv6Only = std::nullopt);

  // "TCP" or "UDP".
  const std::string& protocol() const { return protocol_; }
  // The local-address column as printed, e.g. "0.0.0.0:135" or "[::]:445".
  const std::string& localAddress() const { return localAddress_; }
  // The foreign-address column as printed, e.g. "140.82.112.3:443", "0.0.0.0:0" or "*:*".
  const std::string& foreignAddress() const { return foreignAddress_; }
  // The number after the last colon of localAddress.
  std::int64_t port() const { return port_; }
  std::int64_t pid() const { return pid_; }
  // The TCP state word as printed; absent for UDP, but for a connected UDP socket on Linux
  // ("ESTABLISHED", as the system's own listing says).
  const std::optional<std::string>& state() const { return state_; }
  // An IPv6 socket that takes IPv6 only (true) or IPv4 too (false, dual-stack); absent where the
  // system does not say.
  const std::optional<bool>& ipv6Only() const { return ipv6Only_; }
  // The bytes the connection has carried, where the system counts them (TCP connections); not
  // counted for every other socket.
  const ConnectionTraffic& traffic() const { return traffic_; }
  // The owning process's image name; null when absent.
  const std::shared_ptr<const std::string>& processName() const { return processName_; }
  // What is known about the owning process; null when nothing beyond its name is.
  const std::shared_ptr<const ProcessDetails>& details() const { return details_; }
  OwnerStatus ownerStatus() const { return ownerStatus_; }
  // The name the system's services file gives the port and protocol ("postgresql"); null when
  // it gives none.
  const std::shared_ptr<const std::string>& portName() const { return portName_; }
  // The other processes that hold the socket, oldest first; none for most sockets.
  std::span<const SocketHolder> otherHolders() const;
  const OtherHolders& sharedOtherHolders() const { return otherHolders_; }
  // Every process that holds the socket: `pid` first, then the others; none when the owner is
  // not known.
  std::vector<std::int64_t> holderPids() const;

  // True for a row without a state (every UDP row), for a state that upper-cases to "LISTENING",
  // and for a socket whose foreign address is unspecified (a translated state word, such as
  // ABHÖREN, is listening through that).
  bool isListening() const;

  // True when the foreign address is the unspecified address with port 0 (0.0.0.0:0 or [::]:0),
  // which the socket listing prints only for listening TCP sockets, whatever the language of its
  // state words.
  bool foreignUnspecified() const;

  // The peer of a connection: the foreign address of a TCP row that is not listening; empty for
  // listening rows, UDP rows and rows whose foreign address is unknown.
  std::string_view remoteAddress() const;

  // The clipboard line: "TCP :445 — System (4)", or "UDP :5353 — PID 4321 (4321)" without a
  // process name. A socket whose owner cannot be seen reads "TCP :22 — process not visible
  // (socket opened by root)" (the socket's user, when known: not the process's, which may differ),
  // one without a process "TCP :22 — no process". The name
  // and the user are shown as runtime::visibleText does, so that the line stays one line, also
  // when pasted into a terminal or printed by velkin-scan.
  std::string copyText() const;
  // The owner as the clipboard line names it, after its dash: "System (4)", "PID 4321 (4321)",
  // "no process".
  std::string ownerText() const;

  // The same socket with `processName` set; moves this row's texts into the result.
  PortRow withProcessName(std::shared_ptr<const std::string> processName) &&;
  // The same socket with `details` set; moves this row's texts into the result.
  PortRow withDetails(std::shared_ptr<const ProcessDetails> details) &&;
  // The same socket with `portName` set.
  PortRow withPortName(std::shared_ptr<const std::string> portName) &&;
  // The same socket with `otherHolders` set; moves this row's texts into the result.
  PortRow withOtherHolders(OtherHolders otherHolders) &&;
  // The same socket with `traffic` set; moves this row's texts into the result.
  PortRow withTraffic(ConnectionTraffic traffic) &&;

  // Where the socket lives when it is not in this system's own network namespace (a container,
  // another namespace); null for the system's own sockets.
  const std::shared_ptr<const NetworkPlace>& place() const { return place_; }
  PortRow withPlace(std::shared_ptr<const NetworkPlace> place) &&;
  // What holds the port behind the row's process, when that process only passes it on (WSL's
  // and Docker's relays); null for every other row.
  const std::shared_ptr<const RelayedOwner>& relay() const { return relay_; }
  PortRow withRelay(std::shared_ptr<const RelayedOwner> relay) &&;

 private:
  std::string protocol_;
  std::string localAddress_;
  std::int64_t port_;
  std::int64_t pid_;
  std::optional<std::string> state_;
  std::shared_ptr<const std::string> processName_;
  std::string foreignAddress_;
  ConnectionTraffic traffic_;
  std::shared_ptr<const ProcessDetails> details_;
  OwnerStatus ownerStatus_;
  std::shared_ptr<const std::string> portName_;
  OtherHolders otherHolders_;
  std::optional<bool> ipv6Only_;
  std::shared_ptr<const NetworkPlace> place_;
  std::shared_ptr<const RelayedOwner> relay_;
};

// Which socket a row stands for, across scans: protocol, local address, foreign address, PID
// and network namespace. Two scans that list the same socket give rows with equal identities; a
// state change keeps the identity.
struct PortRowIdentity {
  std::string_view protocol;
  std::string_view localAddress;
  std::string_view foreignAddress;
  std::int64_t pid = 0;
  std::uint64_t place = 0;  // NetworkPlace::key; 0 for the system's own namespace

  friend bool operator==(const PortRowIdentity&, const PortRowIdentity&) = default;
};

// The identity of `row`; it views the row's texts, so it lives no longer than the row.
PortRowIdentity identityOf(const PortRow& row);

struct PortRowIdentityHash {
  std::size_t operator()(const PortRowIdentity& identity) const;
};

// Whether two rows name the same holders, in the same order.
bool sameHolders(const PortRow& a, const PortRow& b);

// isListening for a bare state word (absent means listening), shared with code that has no row.
bool isListeningState(const std::optional<std::string>& state);

}  // namespace velkin
