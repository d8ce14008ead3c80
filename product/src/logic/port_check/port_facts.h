#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velkin {

// What the system says about one port, gathered for a port check: each system's own tables and
// settings, and what a bind of the port gave. Plain values, made by the system's facts source
// and judged by judgePort.

enum class PortProtocol : std::uint8_t { tcp, udp };
enum class AddressFamily : std::uint8_t { ipv4, ipv6 };

// "TCP" or "UDP", as the rows write the protocol; "IPv4" or "IPv6".
std::string_view protocolName(PortProtocol protocol);
std::string_view familyName(AddressFamily family);

// A port number written as one to five ASCII digits, 0 to 65535; none for anything else.
std::optional<std::uint16_t> portNumberFrom(std::string_view digits);

// The ports first to last, both included.
struct PortRange {
  std::uint16_t first = 0;
  std::uint16_t last = 0;

  bool contains(std::uint16_t port) const { return first <= port && port <= last; }
  std::uint32_t size() const { return std::uint32_t(last) - first + 1; }

  friend bool operator==(const PortRange&, const PortRange&) = default;
};

// What one bind of the port said (without SO_REUSEADDR on Linux, with SO_EXCLUSIVEADDRUSE on
// Windows; the socket is closed at once).
enum class BindOutcome : std::uint8_t {
  free,               // it bound
  inUse,              // EADDRINUSE, WSAEADDRINUSE (10048)
  refused,            // EACCES, WSAEACCES (10013)
  familyUnavailable,  // this system has no such address family (IPv6 switched off)
  failed,             // any other error
};

struct BindResult {
  BindOutcome outcome = BindOutcome::free;
  // The system's error code and its words; 0 and empty when it bound.
  int code = 0;
  std::string systemText{};

  friend bool operator==(const BindResult&, const BindResult&) = default;
};

// Windows: a range of ports that the system keeps out of every program's reach (an excluded port
// range). An administered one was added by an administrator (netsh marks it with "*"); the
// others were reserved by a program of the system (winnat for Hyper-V, WSL and Docker).
struct ExcludedRange {
  PortRange range;
  bool administered = false;

  friend bool operator==(const ExcludedRange&, const ExcludedRange&) = default;
};

// Windows: an address that HTTP.sys keeps for the accounts that may register it (a URL
// reservation), as the system writes it: "http://+:80/Temporary_Listen_Addresses/".
struct UrlReservation {
  std::string url;
  // The accounts the reservation is for ("NT AUTHORITY\NETWORK SERVICE"), as the system names them.
  std::vector<std::string> users{};

  friend bool operator==(const UrlReservation&, const UrlReservation&) = default;
};

// Windows: a process attached to an HTTP.sys request queue, as the system lists it.
struct QueueProcess {
  std::int64_t pid = 0;
  std::string image;  // the executable's path as written

  friend bool operator==(const QueueProcess&, const QueueProcess&) = default;
};

// Windows: an HTTP.sys request queue: its name as the system writes it (an unnamed queue's
// "name" says so in the system's words), the addresses registered for it and the processes
// that serve it.
struct RequestQueue {
  std::string name;
  std::vector<std::string> urls{};
  std::vector<QueueProcess> processes{};

  friend bool operator==(const RequestQueue&, const RequestQueue&) = default;
};

// Windows: what HTTP.sys serves. The request queues are listed only to an administrator; when
// none could be read without those rights, `queuesNeedAdministrator` says so.
struct HttpServiceFacts {
  std::vector<UrlReservation> reservations{};
  std::vector<RequestQueue> queues{};
  bool queuesNeedAdministrator = false;

  friend bool operator==(const HttpServiceFacts&, const HttpServiceFacts&) = default;
};

// The port of an HTTP.sys address: the number after the host ("http://+:8080/"), else the
// scheme's own (80 for http, 443 for https); none for anything else.
std::optional<std::uint16_t> urlPort(std::string_view url);

// The facts of one protocol and address family.
struct FamilyFacts {
  PortProtocol protocol = PortProtocol::tcp;
  AddressFamily family = AddressFamily::ipv4;
  BindResult bind{};
  // Windows: the excluded ranges that hold the port.
  std::vector<ExcludedRange> excluded{};
  // The range from which the system hands out ports by itself (an ephemeral port), when known.
  std::optional<PortRange> dynamicRange{};
};

struct PortFacts {
  std::uint16_t port = 0;
  // One for each protocol and address family checked, TCP before UDP, IPv4 before IPv6.
  std::vector<FamilyFacts> families{};
  // Linux: ports below this one are for root (net.ipv4.ip_unprivileged_port_start).
  std::optional<std::uint16_t> unprivilegedStart{};
  // Linux: the ports kept out of automatic assignment (net.ipv4.ip_local_reserved_ports), all
  // of them, as the setting lists them.
  std::vector<PortRange> keptFromAutomatic{};
  // Windows, when asked: what HTTP.sys serves.
  std::optional<HttpServiceFacts> httpService{};
};

// What a check asks the system about.
struct PortQuestion {
  std::uint16_t port = 0;
  std::vector<PortProtocol> protocols{PortProtocol::tcp, PortProtocol::udp};
  // Whether HTTP.sys is to be asked too (Windows' System process holds the port).
  bool askHttpService = false;
};

}  // namespace velkin
