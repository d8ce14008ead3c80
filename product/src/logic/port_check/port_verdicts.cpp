#include "product/src/logic/port_check/port_verdicts.h"

#include <algorithm>
#include <utility>

namespace velkin {

namespace {

// Windows' System process, which holds the ports of HTTP.sys.
constexpr std::int64_t kSystemPid = 4;

std::vector<PortRow> rowsOf(const std::vector<PortRow>& rows, std::uint16_t port,
                            PortProtocol protocol, std::optional<AddressFamily> family) {
  std::vector<PortRow> found;
  for (const PortRow& row : rows) {
    if (row.port() != port || !isProtocol(row, protocol)) continue;
    if (family && familyOf(row) != *family) continue;
    found.push_back(row);
  }
  return found;
}

bool onPort(const std::string& url, std::uint16_t port) {
  return urlPort(url) == port;
}

// What HTTP.sys serves on `port`: the reservations and queues with an address on it.
Verdict httpSysVerdict(const HttpServiceFacts& http, std::uint16_t port) {
  Verdict verdict{.kind = VerdictKind::servedByHttpSys};
  for (const UrlReservation& reservation : http.reservations) {
    if (onPort(reservation.url, port)) verdict.reservations.push_back(reservation);
  }
  for (const RequestQueue& queue : http.queues) {
    RequestQueue onThisPort{queue.name, {}, queue.processes};
    for (const std::string& url : queue.urls) {
      if (onPort(url, port)) onThisPort.urls.push_back(url);
    }
    if (!onThisPort.urls.empty()) verdict.queues.push_back(std::move(onThisPort));
  }
  verdict.queuesNeedAdministrator = http.queuesNeedAdministrator;
  return verdict;
}

// The verdicts of the sockets that hold the port: one for each process, one for each unseen
// user, one for the connections without a process. HTTP.sys's ports go to it.
std::vector<Verdict> useVerdicts(const std::vector<PortRow>& sockets, const PortFacts& facts,
                                 PortProtocol protocol) {
  std::vector<Verdict> verdicts;
  const auto add = [&verdicts](Verdict key, const PortRow& row, auto same) {
    for (Verdict& verdict : verdicts) {
      if (verdict.kind == key.kind && same(verdict)) {
        verdict.sockets.push_back(row);
        return;
      }
    }
    key.sockets.push_back(row);
    verdicts.push_back(std::move(key));
  };
  for (const PortRow& row : sockets) {
    switch (row.ownerStatus()) {
      case OwnerStatus::known: {
        if (row.pid() == kSystemPid && protocol == PortProtocol::tcp && facts.httpService) {
          Verdict http = httpSysVerdict(*facts.httpService, facts.port);
          if (!http.reservations.empty() || !http.queues.empty()) {
            add(std::move(http), row, [](const Verdict&) { return true; });
            break;
          }
        }
        add(Verdict{.kind = VerdictKind::usedByProcess,
                    .pid = row.pid(),
                    .processName = row.processName()},
            row, [&row](const Verdict& verdict) { return verdict.pid == row.pid(); });
        break;
      }
      case OwnerStatus::notVisible: {
        std::optional<std::string> user;
        if (row.details()) user = row.details()->user;
        const bool outside = row.details() && row.details()->pathGap == PathGap::outsideView;
        add(Verdict{.kind = VerdictKind::usedNotVisible, .user = user, .outsideView = outside}, row,
            [&user, outside](const Verdict& verdict) {
              return verdict.user == user && verdict.outsideView == outside;
            });
        break;
      }
      case OwnerStatus::noProcess:
        add(Verdict{.kind = VerdictKind::usedWithoutProcess}, row,
            [](const Verdict&) { return true; });
        break;
    }
  }
  return verdicts;
}

FamilyVerdicts judgeFamily(const PortFacts& facts, const FamilyFacts& family,
                           const std::vector<PortRow>& rows) {
  const std::uint16_t port = facts.port;
  FamilyVerdicts judged{family.protocol, family.family, family.bind, {}};
  std::vector<Verdict>& verdicts = judged.verdicts;
  const BindOutcome bind = family.bind.outcome;
  if (bind == BindOutcome::familyUnavailable) return judged;  // nothing to judge there

  if (bind != BindOutcome::free) {
    std::vector<PortRow> sockets = rowsOf(rows, port, family.protocol, family.family);
    if (sockets.empty() && bind == BindOutcome::inUse) {
      sockets = rowsOf(rows, port, family.protocol, std::nullopt);
    }
    verdicts = useVerdicts(sockets, facts, family.protocol);
    if (verdicts.empty() && bind == BindOutcome::inUse) {
      verdicts.push_back({.kind = VerdictKind::usedUnlisted});
    }
  }
  // What the system's tables say holds whatever the bind found: a range reserved by a program
  // of the system is kept from every other one even where a bind takes it.
  for (const ExcludedRange& excluded : family.excluded) {
    verdicts.push_back({.kind = VerdictKind::reservedRange, .excluded = excluded});
  }
  const bool privileged = facts.unprivilegedStart && port < *facts.unprivilegedStart;
  if (privileged) {
    verdicts.push_back(
        {.kind = VerdictKind::needsPrivilege, .unprivilegedStart = facts.unprivilegedStart});
  }
  if (bind == BindOutcome::refused && family.excluded.empty() && !privileged) {
    verdicts.push_back({.kind = VerdictKind::refused});
  }
  if (bind == BindOutcome::failed) {
    verdicts.push_back({.kind = VerdictKind::notTried, .bind = family.bind});
  }

  const bool kept = std::any_of(facts.keptFromAutomatic.begin(), facts.keptFromAutomatic.end(),
                                [port](const PortRange& range) { return range.contains(port); });
  if (kept) {
    verdicts.push_back({.kind = VerdictKind::keptFromAutomatic});
  } else if (family.dynamicRange && family.dynamicRange->contains(port)) {
    verdicts.push_back({.kind = VerdictKind::dynamicRange, .range = family.dynamicRange});
  }
  if (judged.available() && judged.free()) {
    verdicts.insert(verdicts.begin(), Verdict{.kind = VerdictKind::free});
  }
  return judged;
}

}  // namespace

bool keepsProgramsOut(VerdictKind kind) {
  switch (kind) {
    case VerdictKind::dynamicRange:
    case VerdictKind::keptFromAutomatic:
    case VerdictKind::free:
      return false;
    case VerdictKind::usedByProcess:
    case VerdictKind::usedNotVisible:
    case VerdictKind::usedWithoutProcess:
    case VerdictKind::usedUnlisted:
    case VerdictKind::servedByHttpSys:
    case VerdictKind::reservedRange:
    case VerdictKind::refused:
    case VerdictKind::needsPrivilege:
    case VerdictKind::notTried:
      break;
  }
  return true;
}

bool FamilyVerdicts::free() const {
  if (!available() || bind.outcome == BindOutcome::failed) return false;
  return std::none_of(verdicts.begin(), verdicts.end(),
                      [](const Verdict& verdict) { return keepsProgramsOut(verdict.kind); });
}

bool PortCheckReport::free() const {
  bool any = false;
  for (const FamilyVerdicts& check : checks) {
    if (!check.available()) continue;
    if (!check.free()) return false;
    any = true;
  }
  return any;
}

AddressFamily familyOf(const PortRow& row) {
  return row.localAddress().starts_with('[') ? AddressFamily::ipv6 : AddressFamily::ipv4;
}

bool isProtocol(const PortRow& row, PortProtocol protocol) {
  return row.protocol() == protocolName(protocol);
}

bool systemProcessHolds(const std::vector<PortRow>& rows, std::uint16_t port) {
  return std::any_of(rows.begin(), rows.end(), [port](const PortRow& row) {
    return row.ownerStatus() == OwnerStatus::known && row.pid() == kSystemPid &&
           row.port() == port && isProtocol(row, PortProtocol::tcp);
  });
}

PortCheckReport judgePort(const PortFacts& facts, const std::vector<PortRow>& rows) {
  PortCheckReport report{facts.port, {}, facts.keptFromAutomatic};
  for (const FamilyFacts& family : facts.families) {
    report.checks.push_back(judgeFamily(facts, family, rows));
  }
  return report;
}

}  // namespace velkin
