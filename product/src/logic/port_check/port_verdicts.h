#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "product/src/logic/models/port_row.h"
#include "product/src/logic/port_check/port_facts.h"

namespace velkin {

// What a port check found, each finding with its reason. The first kinds keep a program from
// the port; the last three say how it stands when nothing does.
enum class VerdictKind : std::uint8_t {
  usedByProcess,       // a process holds it: `pid`, `processName`, its `sockets` of the port
  usedNotVisible,      // a socket holds it whose process cannot be seen: its `user` (Linux)
  usedWithoutProcess,  // a connection that no process holds any more waits out its time on it
  usedUnlisted,        // the bind says it is in use, and the scan lists no socket of it
  servedByHttpSys,     // Windows' System process holds it for HTTP.sys: `reservations`, `queues`
  reservedRange,       // Windows keeps it out of every program's reach: `excluded`
  refused,             // the system refuses a bind of it and says nothing of why
  needsPrivilege,      // below `unprivilegedStart`: only root may bind it (Linux)
  notTried,            // the bind could not be tried: the system's words in `bind`
  dynamicRange,        // informational: in the system's own `range` for automatic assignment
  keptFromAutomatic,   // informational (Linux): kept out of automatic assignment; free for a
                       // program that asks for it
  free,                // nothing holds it: a program may bind it
};

// Whether a verdict of `kind` keeps an ordinary program from binding the port.
bool keepsProgramsOut(VerdictKind kind);

struct Verdict {
  VerdictKind kind = VerdictKind::free;
  // The rows of the scan that the verdict is about: the process's, the unseen user's, the
  // connections' or, for HTTP.sys, the System process's sockets of the port.
  std::vector<PortRow> sockets{};
  // usedByProcess.
  std::int64_t pid = 0;
  std::shared_ptr<const std::string> processName{};
  // usedNotVisible: the socket's user, when the system says, and whether its process lives in
  // another PID namespace (root read every process this system lists, and none holds it).
  std::optional<std::string> user{};
  bool outsideView = false;
  // reservedRange.
  std::optional<ExcludedRange> excluded{};
  // dynamicRange.
  std::optional<PortRange> range{};
  // needsPrivilege.
  std::optional<std::uint16_t> unprivilegedStart{};
  // servedByHttpSys: the reservations and queues whose addresses are on the port.
  std::vector<UrlReservation> reservations{};
  std::vector<RequestQueue> queues{};
  bool queuesNeedAdministrator = false;
  // notTried: what the system said.
  BindResult bind{};
};

// The verdicts of one protocol and address family, those that keep programs out first.
struct FamilyVerdicts {
  PortProtocol protocol = PortProtocol::tcp;
  AddressFamily family = AddressFamily::ipv4;
  BindResult bind{};
  std::vector<Verdict> verdicts{};

  // False when the system has no such family: it counts for nothing.
  bool available() const { return bind.outcome != BindOutcome::familyUnavailable; }
  // Nothing keeps a program from the port in this protocol and family.
  bool free() const;
};

struct PortCheckReport {
  std::uint16_t port = 0;
  std::vector<FamilyVerdicts> checks{};
  // Linux: every port kept out of automatic assignment, as the system lists them (for a
  // command that adds one more).
  std::vector<PortRange> keptFromAutomatic{};

  // Free for an ordinary program in every protocol and family the system has (and in one at
  // least).
  bool free() const;
};

// The verdicts on `facts.port` from what the system said and the rows of the current scan
// (every row, whatever the search and the switch show). A socket of the rows counts only where
// the bind did not find the port free: a bind is newer than the scan. A socket of the other
// address family counts when none of the family's own does (a socket of [::] may take IPv4 too).
PortCheckReport judgePort(const PortFacts& facts, const std::vector<PortRow>& rows);

// The address family of a row's local address: IPv6 for one in brackets.
AddressFamily familyOf(const PortRow& row);

// Whether `row` is a socket of `protocol`.
bool isProtocol(const PortRow& row, PortProtocol protocol);

// Whether Windows' System process (PID 4) holds `port` over TCP in `rows`: HTTP.sys may serve
// it, so a check asks HTTP.sys too.
bool systemProcessHolds(const std::vector<PortRow>& rows, std::uint16_t port);

}  // namespace velkin
