#include "product/src/ui/results_view/port_check_view_model.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "core/src/app/locale/orvane_locale.h"
#include "runtime/text/visible_text.h"
#include "runtime/text/white_space.h"

namespace velkin {

namespace {

// `text` with each of its gaps replaced by its value.
std::string filledIn(std::string_view text,
                     std::initializer_list<std::pair<std::string_view, std::string>> gaps) {
  const std::vector<std::pair<std::string_view, std::string_view>> views(gaps.begin(), gaps.end());
  return AppStrings::withGaps(text, views);
}

std::string portText(std::uint16_t port) {
  return std::to_string(port);
}

std::string isolated(std::string_view value) {
  return runtime::isolatedText(value);
}

// Whether two verdicts say the same, so that one sentence says it for every family.
bool sameFinding(const Verdict& a, const Verdict& b) {
  if (a.kind != b.kind) return false;
  switch (a.kind) {
    case VerdictKind::usedByProcess:
      return a.pid == b.pid;
    case VerdictKind::usedNotVisible:
      return a.user == b.user;
    case VerdictKind::reservedRange:
      return a.excluded == b.excluded;
    case VerdictKind::dynamicRange:
      return a.range == b.range;
    case VerdictKind::needsPrivilege:
      return a.unprivilegedStart == b.unprivilegedStart;
    case VerdictKind::notTried:
      return a.bind.code == b.bind.code;
    default:
      return true;
  }
}

bool isUse(VerdictKind kind) {
  return kind == VerdictKind::usedByProcess || kind == VerdictKind::usedNotVisible ||
         kind == VerdictKind::usedWithoutProcess || kind == VerdictKind::usedUnlisted ||
         kind == VerdictKind::servedByHttpSys;
}

// One finding and the protocols and families it holds for.
struct Finding {
  Verdict verdict;
  std::vector<const FamilyVerdicts*> where;
};

std::vector<Finding> findingsOf(const PortCheckReport& report) {
  std::vector<Finding> findings;
  for (const FamilyVerdicts& check : report.checks) {
    if (!check.available()) continue;
    for (const Verdict& verdict : check.verdicts) {
      const auto same = std::find_if(findings.begin(), findings.end(), [&](const Finding& found) {
        return sameFinding(found.verdict, verdict);
      });
      if (same != findings.end()) {
        same->where.push_back(&check);
      } else {
        findings.push_back({verdict, {&check}});
      }
    }
  }
  // What keeps programs out first, then where a program is free, then what is only said; the
  // order of the families within each.
  const auto rank = [](const Finding& finding) {
    if (keepsProgramsOut(finding.verdict.kind)) return 0;
    return finding.verdict.kind == VerdictKind::free ? 1 : 2;
  };
  std::stable_sort(findings.begin(), findings.end(),
                   [&](const Finding& a, const Finding& b) { return rank(a) < rank(b); });
  return findings;
}

std::string scopeOf(const Finding& finding, std::size_t available, const AppStrings& strings) {
  if (finding.where.size() >= available) return {};
  std::string scope(strings.portCheck.appliesTo);
  for (std::size_t i = 0; i < finding.where.size(); ++i) {
    if (i) scope += ", ";
    scope += protocolName(finding.where[i]->protocol);
    scope += '/';
    scope += familyName(finding.where[i]->family);
  }
  return scope;
}

std::string processText(const QueueProcess& process) {
  const std::size_t slash = process.image.find_last_of("\\/");
  const std::string_view name = slash == std::string::npos
                                    ? std::string_view(process.image)
                                    : std::string_view(process.image).substr(slash + 1);
  return runtime::visibleText(name) + " (" + std::to_string(process.pid) + ")";
}

// The lines of HTTP.sys's addresses on `port`: a request queue's with its processes, else a
// reservation's with its accounts.
std::vector<std::string> httpSysLines(const std::vector<UrlReservation>& reservations,
                                      const std::vector<RequestQueue>& queues, std::uint16_t port,
                                      const AppStrings& strings) {
  const AppStrings::PortCheck& texts = strings.portCheck;
  std::vector<std::string> lines;
  for (const RequestQueue& queue : queues) {
    for (const std::string& url : queue.urls) {
      if (urlPort(url) != port) continue;
      if (queue.processes.empty()) {
        lines.push_back(filledIn(texts.httpSysQueueNoProcess,
                                 {{"{url}", isolated(url)}, {"{queue}", isolated(queue.name)}}));
        continue;
      }
      std::string processes;
      for (const QueueProcess& process : queue.processes) {
        if (!processes.empty()) processes += ", ";
        processes += processText(process);
      }
      lines.push_back(filledIn(texts.httpSysQueue, {{"{url}", isolated(url)},
                                                    {"{queue}", isolated(queue.name)},
                                                    {"{process}", isolated(processes)}}));
    }
  }
  for (const UrlReservation& reservation : reservations) {
    if (urlPort(reservation.url) != port) continue;
    if (reservation.users.empty()) {
      lines.push_back(runtime::visibleText(reservation.url));
      continue;
    }
    std::string users;
    for (const std::string& user : reservation.users) {
      if (!users.empty()) users += ", ";
      users += user;
    }
    lines.push_back(filledIn(texts.httpSysReserved,
                             {{"{url}", isolated(reservation.url)}, {"{user}", isolated(users)}}));
  }
  return lines;
}

std::string rangeSentence(const ExcludedRange& excluded, const AppStrings& strings) {
  const AppStrings::PortCheck& texts = strings.portCheck;
  const bool single = excluded.range.first == excluded.range.last;
  const std::string_view text = excluded.administered
                                    ? (single ? texts.administeredPort : texts.administeredRange)
                                    : (single ? texts.reservedPort : texts.reservedRange);
  return filledIn(text, {{"{first}", portText(excluded.range.first)},
                         {"{last}", portText(excluded.range.last)}});
}

bool onlyConnections(const Verdict& verdict) {
  return std::none_of(verdict.sockets.begin(), verdict.sockets.end(),
                      [](const PortRow& row) { return row.isListening(); });
}

// The sentences of one finding: the first is its own, the others follow it (HTTP.sys's
// addresses).
std::vector<std::string> sentencesOf(const Verdict& verdict, std::uint16_t port, bool showAll,
                                     const AppStrings& strings) {
  const AppStrings::PortCheck& texts = strings.portCheck;
  const std::pair<std::string_view, std::string> portGap{"{port}", portText(port)};
  switch (verdict.kind) {
    case VerdictKind::usedByProcess: {
      const std::string name = verdict.processName && !verdict.processName->empty()
                                   ? *verdict.processName
                                   : "PID " + std::to_string(verdict.pid);
      std::string text =
          filledIn(texts.usedBy,
                   {portGap, {"{name}", isolated(name)}, {"{pid}", std::to_string(verdict.pid)}});
      if (!showAll && onlyConnections(verdict)) {
        text += ' ';
        text += texts.usedByConnection;
      }
      return {text};
    }
    case VerdictKind::usedNotVisible:
      if (verdict.user) {
        return {filledIn(verdict.outsideView ? texts.usedOutsideView : texts.usedNotVisible,
                         {portGap, {"{user}", isolated(*verdict.user)}})};
      }
      return {
          filledIn(verdict.outsideView ? texts.usedOutsideViewNoUser : texts.usedNotVisibleNoUser,
                   {portGap})};
    case VerdictKind::usedWithoutProcess:
      return {filledIn(texts.usedWithoutProcess, {portGap})};
    case VerdictKind::usedUnlisted:
      return {filledIn(texts.usedUnlisted, {portGap})};
    case VerdictKind::servedByHttpSys: {
      std::vector<std::string> sentences{filledIn(texts.usedByHttpSys, {portGap})};
      for (std::string& line : httpSysLines(verdict.reservations, verdict.queues, port, strings)) {
        sentences.push_back(std::move(line));
      }
      if (verdict.queuesNeedAdministrator) sentences.emplace_back(texts.httpSysAdministrator);
      sentences.emplace_back(texts.httpSysEnd);
      return sentences;
    }
    case VerdictKind::reservedRange:
      return {rangeSentence(*verdict.excluded, strings)};
    case VerdictKind::refused:
      return {std::string(texts.refused)};
    case VerdictKind::needsPrivilege:
      return {filledIn(texts.needsRoot, {{"{first}", portText(*verdict.unprivilegedStart)}})};
    case VerdictKind::notTried:
      return {std::string(texts.notTried) + runtime::visibleText(verdict.bind.systemText)};
    case VerdictKind::dynamicRange: {
      const std::string counted = texts.dynamicRange.forCount(
          orvane::localePluralRule(strings.locale), verdict.range->size());
      return {filledIn(counted, {{"{first}", portText(verdict.range->first)},
                                 {"{last}", portText(verdict.range->last)}})};
    }
    case VerdictKind::keptFromAutomatic:
      return {std::string(texts.keptFromAutomatic)};
    case VerdictKind::free:
      break;
  }
  return {std::string(texts.freeToUse)};
}

std::string familyWord(AddressFamily family) {
  return family == AddressFamily::ipv4 ? "ipv4" : "ipv6";
}

std::string protocolWord(PortProtocol protocol) {
  return protocol == PortProtocol::tcp ? "tcp" : "udp";
}

// "netsh int ipv4 add excludedportrange protocol=tcp startport=50000 numberofports=1", for
// each protocol and family of `finding`.
std::vector<std::string> netshRangeCommands(const Finding& finding, std::string_view verb,
                                            const PortRange& range) {
  std::vector<std::string> commands;
  for (const FamilyVerdicts* check : finding.where) {
    std::string command = "netsh int " + familyWord(check->family) + " " + std::string(verb) +
                          " excludedportrange protocol=" + protocolWord(check->protocol) +
                          " startport=" + std::to_string(range.first) +
                          " numberofports=" + std::to_string(range.size());
    if (std::find(commands.begin(), commands.end(), command) == commands.end()) {
      commands.push_back(std::move(command));
    }
  }
  return commands;
}

std::string reservedPortsWith(const std::vector<PortRange>& kept, std::uint16_t port) {
  std::string text;
  for (const PortRange& range : kept) {
    text += std::to_string(range.first);
    if (range.last != range.first) text += "-" + std::to_string(range.last);
    text += ',';
  }
  return text + std::to_string(port);
}

void addRemedy(std::vector<PortCheckRemedy>& remedies, PortCheckRemedy remedy) {
  if (remedy.commands.empty()) return;
  if (std::find(remedies.begin(), remedies.end(), remedy) == remedies.end()) {
    remedies.push_back(std::move(remedy));
  }
}

std::vector<PortCheckRemedy> remediesOf(const std::vector<Finding>& findings,
                                        const PortCheckReport& report, const AppStrings& strings,
                                        CommandSystem system) {
  const AppStrings::PortCheck& texts = strings.portCheck;
  const std::uint16_t port = report.port;
  const PortRange own{port, port};
  std::vector<PortCheckRemedy> remedies;
  std::vector<std::string> reserveCommands;
  for (const Finding& finding : findings) {
    const Verdict& verdict = finding.verdict;
    switch (verdict.kind) {
      case VerdictKind::reservedRange:
        if (verdict.excluded->administered) {
          addRemedy(remedies, {std::string(texts.removeExclusion),
                               netshRangeCommands(finding, "delete", verdict.excluded->range)});
        } else {
          addRemedy(remedies,
                    {std::string(texts.restartNat), {"net stop winnat", "net start winnat"}});
          for (std::string& command : netshRangeCommands(finding, "add", own)) {
            if (std::find(reserveCommands.begin(), reserveCommands.end(), command) ==
                reserveCommands.end()) {
              reserveCommands.push_back(std::move(command));
            }
          }
        }
        break;
      case VerdictKind::needsPrivilege:
        addRemedy(remedies,
                  {filledIn(texts.lowerUnprivilegedStart, {{"{first}", portText(port)}}),
                   {"sudo sysctl -w net.ipv4.ip_unprivileged_port_start=" + portText(port)}});
        break;
      case VerdictKind::usedNotVisible:
        // Root sees every process of its namespace: one of another shows from its own only.
        if (system == CommandSystem::linux && !verdict.outsideView) {
          addRemedy(remedies, {std::string(texts.showHiddenOwner),
                               {"sudo ss -tulnp 'sport = :" + portText(port) + "'"}});
        }
        break;
      case VerdictKind::dynamicRange:
        if (system == CommandSystem::windows) {
          addRemedy(remedies, {std::string(texts.keepOutOfAutomatic),
                               netshRangeCommands(finding, "add", own)});
        } else {
          addRemedy(remedies, {std::string(texts.keepOutOfAutomatic),
                               {"sudo sysctl -w net.ipv4.ip_local_reserved_ports=" +
                                reservedPortsWith(report.keptFromAutomatic, port)}});
        }
        break;
      default:
        break;
    }
  }
  if (!reserveCommands.empty()) {
    // Right after the restart of the NAT service, whose two commands it wraps.
    std::vector<std::string> commands{"net stop winnat"};
    commands.insert(commands.end(), reserveCommands.begin(), reserveCommands.end());
    commands.push_back("net start winnat");
    const auto restart = std::find_if(remedies.begin(), remedies.end(), [&](const auto& remedy) {
      return remedy.label == texts.restartNat;
    });
    remedies.insert(restart == remedies.end() ? restart : restart + 1,
                    {std::string(texts.reserveForProgram), std::move(commands)});
  }
  return remedies;
}

PortCheckContent emptyContent(std::uint16_t port, const AppStrings& strings) {
  PortCheckContent content;
  content.port = port;
  content.remediesHeading = std::string(strings.portCheck.remediesHeading);
  content.copyCommand = std::string(strings.ending.copyCommand);
  return content;
}

}  // namespace

std::optional<std::uint16_t> searchedPort(const PortsState& state) {
  if (state.phase() != PortsPhase::ready || state.rows().empty()) return std::nullopt;
  const std::string_view key = runtime::trim(state.query());
  if (key.empty() || key.size() > 5) return std::nullopt;
  std::uint32_t port = 0;
  for (const char c : key) {
    if (c < '0' || c > '9') return std::nullopt;
    port = port * 10 + std::uint32_t(c - '0');
  }
  if (port == 0 || port > 65535) return std::nullopt;
  if (state.anyListed()) return std::nullopt;
  return std::uint16_t(port);
}

PortCheckContent checkingContent(std::uint16_t port, const AppStrings& strings) {
  PortCheckContent content = emptyContent(port, strings);
  content.checking = true;
  content.headline.text = filledIn(strings.portCheck.checking, {{"{port}", portText(port)}});
  return content;
}

PortCheckContent failedCheckContent(std::uint16_t port, const std::string& error,
                                    const AppStrings& strings) {
  PortCheckContent content = emptyContent(port, strings);
  content.headline.text = std::string(strings.portCheck.notTried) + runtime::visibleText(error);
  return content;
}

PortCheckContent portCheckContent(const PortCheckReport& report, bool showAll,
                                  const AppStrings& strings, CommandSystem system) {
  PortCheckContent content = emptyContent(report.port, strings);
  const std::vector<Finding> findings = findingsOf(report);
  const std::size_t available =
      std::size_t(std::count_if(report.checks.begin(), report.checks.end(),
                                [](const FamilyVerdicts& check) { return check.available(); }));

  const auto use = std::find_if(findings.begin(), findings.end(),
                                [](const Finding& finding) { return isUse(finding.verdict.kind); });
  if (use == findings.end()) {
    content.headline.text =
        filledIn(strings.portCheck.notUsed, {{"{port}", portText(report.port)}});
  }
  for (auto finding = findings.begin(); finding != findings.end(); ++finding) {
    std::vector<std::string> sentences =
        sentencesOf(finding->verdict, report.port, showAll, strings);
    const std::string scope = scopeOf(*finding, available, strings);
    for (std::size_t i = 0; i < sentences.size(); ++i) {
      PortCheckLine line{std::move(sentences[i]), i == 0 ? scope : std::string()};
      if (finding == use && i == 0) {
        content.headline = std::move(line);
      } else {
        content.reasons.push_back(std::move(line));
      }
    }
  }
  content.remedies = remediesOf(findings, report, strings, system);
  return content;
}

std::optional<std::string> httpSysNote(const PortRow& row, const std::vector<PortRow>& scan,
                                       const HttpServiceFacts& http, const AppStrings& strings) {
  if (row.ownerStatus() != OwnerStatus::known || row.pid() != 4) return std::nullopt;
  std::vector<std::uint16_t> ports;
  for (const PortRow& other : scan) {
    if (other.ownerStatus() != OwnerStatus::known || other.pid() != 4) continue;
    if (!isProtocol(other, PortProtocol::tcp) || other.port() < 1 || other.port() > 65535) continue;
    const auto port = std::uint16_t(other.port());
    if (std::find(ports.begin(), ports.end(), port) == ports.end()) ports.push_back(port);
  }
  std::string note;
  for (const std::uint16_t port : ports) {
    const std::vector<std::string> lines =
        httpSysLines(http.reservations, http.queues, port, strings);
    if (lines.empty()) continue;
    if (!note.empty()) note += '\n';
    note += filledIn(strings.portCheck.httpSysServes, {{"{port}", portText(port)}});
    for (const std::string& line : lines) note += "\n" + line;
  }
  if (note.empty()) return std::nullopt;
  if (http.queuesNeedAdministrator) {
    note += '\n';
    note += strings.portCheck.httpSysAdministrator;
  }
  note += '\n';
  note += strings.portCheck.httpSysEnd;
  return note;
}

}  // namespace velkin
