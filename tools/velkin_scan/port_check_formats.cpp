#include "tools/velkin_scan/port_check_formats.h"

#include <nlohmann/json.hpp>

#include <string_view>
#include <vector>

#include "runtime/text/visible_text.h"

namespace velkin::scan_tool {

namespace {

using Json = nlohmann::ordered_json;

std::string visible(std::string_view text) {
  return runtime::visibleText(text);
}

std::string rangeText(const PortRange& range) {
  if (range.first == range.last) return std::to_string(range.first);
  return std::to_string(range.first) + "\u2013" + std::to_string(range.last);
}

// "TCP 0.0.0.0:8080 LISTEN", with " → " and the peer for a connection.
std::string socketText(const PortRow& row) {
  std::string text = row.protocol() + " " + visible(row.localAddress());
  if (const std::string_view remote = row.remoteAddress(); !remote.empty()) {
    text += " \u2192 " + visible(remote);
  }
  if (row.state()) text += " " + visible(*row.state());
  return text;
}

std::string socketsText(const std::vector<PortRow>& sockets) {
  std::string text;
  for (const PortRow& row : sockets) {
    if (!text.empty()) text += ", ";
    text += socketText(row);
  }
  return text;
}

std::string errorText(const BindResult& bind) {
  return visible(bind.systemText) + " (" + std::to_string(bind.code) + ")";
}

std::string httpSysText(const Verdict& verdict) {
  std::string text = "served by HTTP.sys for the System process (PID 4)";
  std::vector<std::string> parts;
  for (const UrlReservation& reservation : verdict.reservations) {
    std::string part = "URL reservation " + visible(reservation.url);
    if (!reservation.users.empty()) {
      part += " (for ";
      for (std::size_t i = 0; i < reservation.users.size(); ++i) {
        part += (i ? ", " : "") + visible(reservation.users[i]);
      }
      part += ")";
    }
    parts.push_back(std::move(part));
  }
  for (const RequestQueue& queue : verdict.queues) {
    // The name is the system's: an unnamed queue's says so in a sentence of its own.
    std::string part = "request queue \"" + visible(queue.name) + "\":";
    for (const std::string& url : queue.urls) part += " " + visible(url);
    if (queue.processes.empty()) part += ", no process attached";
    for (const QueueProcess& process : queue.processes) {
      part += ", process " + std::to_string(process.pid) + " " + visible(process.image);
    }
    parts.push_back(std::move(part));
  }
  if (verdict.queuesNeedAdministrator) {
    parts.push_back("the request queues and their processes are listed to an administrator only");
  }
  for (std::size_t i = 0; i < parts.size(); ++i) text += (i ? "; " : ": ") + parts[i];
  return text;
}

std::string_view kindName(VerdictKind kind) {
  switch (kind) {
    case VerdictKind::usedByProcess:
      return "usedByProcess";
    case VerdictKind::usedNotVisible:
      return "usedNotVisible";
    case VerdictKind::usedWithoutProcess:
      return "usedWithoutProcess";
    case VerdictKind::usedUnlisted:
      return "usedUnlisted";
    case VerdictKind::servedByHttpSys:
      return "servedByHttpSys";
    case VerdictKind::reservedRange:
      return "reservedRange";
    case VerdictKind::refused:
      return "refused";
    case VerdictKind::needsPrivilege:
      return "needsPrivilege";
    case VerdictKind::notTried:
      return "notTried";
    case VerdictKind::dynamicRange:
      return "dynamicRange";
    case VerdictKind::keptFromAutomatic:
      return "keptFromAutomatic";
    case VerdictKind::free:
      break;
  }
  return "free";
}

std::string_view outcomeName(BindOutcome outcome) {
  switch (outcome) {
    case BindOutcome::inUse:
      return "inUse";
    case BindOutcome::refused:
      return "refused";
    case BindOutcome::familyUnavailable:
      return "familyUnavailable";
    case BindOutcome::failed:
      return "failed";
    case BindOutcome::free:
      break;
  }
  return "free";
}

Json rangeJson(const PortRange& range) {
  return {{"first", range.first}, {"last", range.last}};
}

Json socketsJson(const std::vector<PortRow>& sockets) {
  Json array = Json::array();
  for (const PortRow& row : sockets) {
    array.push_back({{"protocol", row.protocol()},
                     {"localAddress", row.localAddress()},
                     {"foreignAddress",
                      row.foreignAddress().empty() ? Json(nullptr) : Json(row.foreignAddress())},
                     {"state", row.state() ? Json(*row.state()) : Json(nullptr)}});
  }
  return array;
}

Json bindJson(const BindResult& bind) {
  const bool error = bind.outcome != BindOutcome::free;
  return {{"outcome", outcomeName(bind.outcome)},
          {"code", error ? Json(bind.code) : Json(nullptr)},
          {"text", error ? Json(bind.systemText) : Json(nullptr)}};
}

Json verdictJson(const Verdict& verdict) {
  Json object = {{"kind", kindName(verdict.kind)},
                 {"keepsProgramsOut", keepsProgramsOut(verdict.kind)},
                 {"reason", verdictReason(verdict)}};
  switch (verdict.kind) {
    case VerdictKind::usedByProcess:
      object["pid"] = verdict.pid;
      object["processName"] = verdict.processName ? Json(*verdict.processName) : Json(nullptr);
      object["sockets"] = socketsJson(verdict.sockets);
      break;
    case VerdictKind::usedNotVisible:
      object["user"] = verdict.user ? Json(*verdict.user) : Json(nullptr);
      object["outsideView"] = verdict.outsideView;
      object["sockets"] = socketsJson(verdict.sockets);
      break;
    case VerdictKind::usedWithoutProcess:
      object["sockets"] = socketsJson(verdict.sockets);
      break;
    case VerdictKind::servedByHttpSys: {
      Json reservations = Json::array();
      for (const UrlReservation& reservation : verdict.reservations) {
        reservations.push_back({{"url", reservation.url}, {"users", reservation.users}});
      }
      Json queues = Json::array();
      for (const RequestQueue& queue : verdict.queues) {
        Json processes = Json::array();
        for (const QueueProcess& process : queue.processes) {
          processes.push_back({{"pid", process.pid}, {"image", process.image}});
        }
        queues.push_back({{"name", queue.name}, {"urls", queue.urls}, {"processes", processes}});
      }
      object["urlReservations"] = reservations;
      object["requestQueues"] = queues;
      object["requestQueuesNeedAdministrator"] = verdict.queuesNeedAdministrator;
      object["sockets"] = socketsJson(verdict.sockets);
      break;
    }
    case VerdictKind::reservedRange:
      object["range"] = rangeJson(verdict.excluded->range);
      object["administered"] = verdict.excluded->administered;
      break;
    case VerdictKind::dynamicRange:
      object["range"] = rangeJson(*verdict.range);
      break;
    case VerdictKind::needsPrivilege:
      object["unprivilegedPortStart"] = *verdict.unprivilegedStart;
      break;
    case VerdictKind::notTried:
      object["error"] = {{"code", verdict.bind.code}, {"text", verdict.bind.systemText}};
      break;
    case VerdictKind::usedUnlisted:
    case VerdictKind::refused:
    case VerdictKind::keptFromAutomatic:
    case VerdictKind::free:
      break;
  }
  return object;
}

std::string checkLine(const FamilyVerdicts& check, std::uint16_t port) {
  std::string line = std::string(protocolName(check.protocol)) + " " +
                     std::string(familyName(check.family)) + " :" + std::to_string(port) +
                     " \u2014 ";
  if (!check.available()) {
    return line + "this system has no " + std::string(familyName(check.family));
  }
  for (std::size_t i = 0; i < check.verdicts.size(); ++i) {
    line += (i ? "; " : "") + verdictReason(check.verdicts[i]);
  }
  return line;
}

}  // namespace

std::string verdictReason(const Verdict& verdict) {
  switch (verdict.kind) {
    case VerdictKind::usedByProcess: {
      const std::string name = verdict.processName ? visible(*verdict.processName)
                                                   : "PID " + std::to_string(verdict.pid);
      return "in use by " + name + " (" + std::to_string(verdict.pid) +
             "): " + socketsText(verdict.sockets);
    }
    case VerdictKind::usedNotVisible:
      return std::string(verdict.outsideView
                             ? "in use by a socket whose process lives in another PID namespace ("
                             : "in use by a socket whose process cannot be seen (") +
             (verdict.user ? "user " + visible(*verdict.user) : std::string("user not known")) +
             "): " + socketsText(verdict.sockets);
    case VerdictKind::usedWithoutProcess:
      return "in use by a connection that no process holds any more, waiting out its time: " +
             socketsText(verdict.sockets);
    case VerdictKind::usedUnlisted:
      return "in use: a bind of it says so, though the scan lists no socket of it";
    case VerdictKind::servedByHttpSys:
      return httpSysText(verdict);
    case VerdictKind::reservedRange:
      return std::string("reserved by the system: the ") +
             (verdict.excluded->administered ? "administered port exclusion "
                                             : "excluded port range ") +
             rangeText(verdict.excluded->range) + " refuses every bind";
    case VerdictKind::refused:
      return "refused: the system refuses a bind of it and does not say why";
    case VerdictKind::needsPrivilege:
      return "needs root: ports below " + std::to_string(*verdict.unprivilegedStart) +
             " are for root or a program with CAP_NET_BIND_SERVICE "
             "(net.ipv4.ip_unprivileged_port_start)";
    case VerdictKind::notTried:
      return "could not be tried: " + errorText(verdict.bind);
    case VerdictKind::dynamicRange:
      return "in the dynamic range " + rangeText(*verdict.range) +
             ": the system may give it to any program that asks for a port, at any moment";
    case VerdictKind::keptFromAutomatic:
      return "kept out of automatic assignment (net.ipv4.ip_local_reserved_ports): no program "
             "gets it by chance, and one that asks for it may bind it";
    case VerdictKind::free:
      break;
  }
  return "free";
}

void writeCheck(const PortCheckReport& report, CheckFormat format, std::ostream& out) {
  if (format == CheckFormat::text) {
    std::string text;
    for (const FamilyVerdicts& check : report.checks) text += checkLine(check, report.port) + "\n";
    out << text << std::flush;
    return;
  }
  Json checks = Json::array();
  for (const FamilyVerdicts& check : report.checks) {
    Json verdicts = Json::array();
    for (const Verdict& verdict : check.verdicts) {
      verdicts.push_back(verdictJson(verdict));
    }
    checks.push_back({{"protocol", protocolName(check.protocol)},
                      {"family", familyName(check.family)},
                      {"available", check.available()},
                      {"free", check.free()},
                      {"bind", bindJson(check.bind)},
                      {"verdicts", verdicts}});
  }
  const Json object = {{"port", report.port}, {"free", report.free()}, {"checks", checks}};
  out << object.dump(2, ' ', false, Json::error_handler_t::replace) << '\n' << std::flush;
}

}  // namespace velkin::scan_tool
