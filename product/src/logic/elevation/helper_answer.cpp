#include "product/src/logic/elevation/helper_answer.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

namespace velkin::elevation {
namespace {

using Json = nlohmann::ordered_json;

template <class Enum, std::size_t N>
std::string_view nameOf(Enum value, const std::pair<Enum, std::string_view> (&names)[N]) {
  for (const auto& [each, name] : names) {
    if (each == value) return name;
  }
  return names[0].second;
}

template <class Enum, std::size_t N>
Enum valueNamed(const std::string& name, const std::pair<Enum, std::string_view> (&names)[N]) {
  for (const auto& [each, text] : names) {
    if (text == name) return each;
  }
  throw std::invalid_argument("an answer with an unknown value: " + name.substr(0, 64));
}

constexpr std::pair<EndOutcome, std::string_view> kEndOutcomes[] = {
    {EndOutcome::failed, "failed"},
    {EndOutcome::ended, "ended"},
    {EndOutcome::alreadyGone, "alreadyGone"},
    {EndOutcome::replaced, "replaced"},
    {EndOutcome::stillRunning, "stillRunning"},
    {EndOutcome::notAllowed, "notAllowed"},
};
constexpr std::pair<CloseOutcome, std::string_view> kCloseOutcomes[] = {
    {CloseOutcome::failed, "failed"},         {CloseOutcome::closed, "closed"},
    {CloseOutcome::stillThere, "stillThere"}, {CloseOutcome::alreadyGone, "alreadyGone"},
    {CloseOutcome::notAllowed, "notAllowed"}, {CloseOutcome::notSupported, "notSupported"},
};
constexpr std::pair<CloseObstacle, std::string_view> kObstacles[] = {
    {CloseObstacle::none, "none"},
    {CloseObstacle::needsNetAdmin, "needsNetAdmin"},
    {CloseObstacle::kernelWithoutDestroy, "kernelWithoutDestroy"},
    {CloseObstacle::needsAdministrator, "needsAdministrator"},
    {CloseObstacle::ipv6, "ipv6"},
};

std::string dumped(const Json& value) {
  return value.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n";
}

Json optionalText(const std::optional<std::string>& text) {
  return text ? Json(*text) : Json(nullptr);
}

Json holderObject(std::int64_t pid, const std::shared_ptr<const std::string>& name,
                  const std::shared_ptr<const ProcessDetails>& details) {
  Json holder = Json::object();
  holder["pid"] = pid;
  holder["name"] = name ? Json(*name) : Json(nullptr);
  if (!details) return holder;
  holder["startMark"] = details->startMark ? Json(*details->startMark) : Json(nullptr);
  holder["programMark"] = optionalText(details->programMark);
  holder["path"] = optionalText(details->path);
  holder["commandLine"] = optionalText(details->commandLine);
  holder["user"] = optionalText(details->user);
  holder["parentPid"] = details->parentPid ? Json(*details->parentPid) : Json(nullptr);
  if (details->startTime) {
    holder["startTime"] = std::chrono::duration_cast<std::chrono::milliseconds>(
                              details->startTime->time_since_epoch())
                              .count();
  }
  holder["services"] = details->services;
  return holder;
}

Json parsed(std::string_view text) {
  Json value = Json::parse(text, nullptr, false);
  if (value.is_discarded() || !value.is_object()) {
    throw std::invalid_argument("the helper's answer is not what it writes");
  }
  if (const auto refused = value.find("refused"); refused != value.end()) {
    throw std::invalid_argument("the helper refused the request: " +
                                (refused->is_string() ? refused->get<std::string>() : ""));
  }
  return value;
}

std::optional<std::string> textAt(const Json& object, const char* key) {
  const auto found = object.find(key);
  if (found == object.end() || !found->is_string()) return std::nullopt;
  return found->get<std::string>();
}

template <class Number>
std::optional<Number> numberAt(const Json& object, const char* key) {
  const auto found = object.find(key);
  if (found == object.end() || !found->is_number_integer()) return std::nullopt;
  return found->get<Number>();
}

SocketHolder holderFrom(const Json& object) {
  const auto pid = numberAt<std::int64_t>(object, "pid");
  if (!object.is_object() || !pid || *pid <= 0) {
    throw std::invalid_argument("the helper's answer names a holder without its PID");
  }
  SocketHolder holder{.pid = *pid};
  if (auto name = textAt(object, "name")) {
    holder.name = std::make_shared<const std::string>(std::move(*name));
  }
  ProcessDetails details;
  details.startMark = numberAt<std::uint64_t>(object, "startMark");
  details.programMark = textAt(object, "programMark");
  details.path = textAt(object, "path");
  details.commandLine = textAt(object, "commandLine");
  details.user = textAt(object, "user");
  details.parentPid = numberAt<std::int64_t>(object, "parentPid");
  if (const auto started = numberAt<std::int64_t>(object, "startTime")) {
    details.startTime = std::chrono::system_clock::time_point(
        std::chrono::duration_cast<std::chrono::system_clock::duration>(
            std::chrono::milliseconds(*started)));
  }
  if (const auto services = object.find("services");
      services != object.end() && services->is_array()) {
    for (const Json& service : *services) {
      if (service.is_string()) details.services.push_back(service.get<std::string>());
    }
  }
  holder.details = std::make_shared<const ProcessDetails>(std::move(details));
  return holder;
}

}  // namespace

std::string ownersAnswer(const std::vector<PortRow>& rows) {
  Json sockets = Json::array();
  for (const PortRow& row : rows) {
    // Only the system's own namespace: the user's scan names another one by other marks.
    if (row.ownerStatus() != OwnerStatus::known || row.place()) continue;
    Json socket = Json::object();
    socket["protocol"] = row.protocol();
    socket["localAddress"] = row.localAddress();
    socket["foreignAddress"] = row.foreignAddress();
    Json holders = Json::array();
    holders.push_back(holderObject(row.pid(), row.processName(), row.details()));
    for (const SocketHolder& other : row.otherHolders()) {
      holders.push_back(holderObject(other.pid, other.name, other.details));
    }
    socket["holders"] = std::move(holders);
    sockets.push_back(std::move(socket));
  }
  Json answer = Json::object();
  answer["owners"] = std::move(sockets);
  return dumped(answer);
}

std::string endAnswer(const EndReport& report) {
  Json answer = Json::object();
  answer["outcome"] = nameOf(report.outcome, kEndOutcomes);
  answer["systemText"] = report.systemText;
  answer["about"] = report.about;
  answer["childrenLeft"] = report.childrenLeft;
  return dumped(answer);
}

std::string closeAnswer(const CloseReport& report) {
  Json answer = Json::object();
  answer["outcome"] = nameOf(report.outcome, kCloseOutcomes);
  answer["obstacle"] = nameOf(report.obstacle, kObstacles);
  answer["systemText"] = report.systemText;
  return dumped(answer);
}

std::string refusalAnswer(std::string_view reason) {
  Json answer = Json::object();
  answer["refused"] = std::string(reason);
  return dumped(answer);
}

RevealedOwners parseOwnersAnswer(std::string_view text) {
  const Json answer = parsed(text);
  const auto sockets = answer.find("owners");
  if (sockets == answer.end() || !sockets->is_array()) {
    throw std::invalid_argument("the helper's answer lists no owners");
  }
  RevealedOwners owners;
  for (const Json& socket : *sockets) {
    const auto protocol = textAt(socket, "protocol");
    const auto local = textAt(socket, "localAddress");
    const auto foreign = textAt(socket, "foreignAddress");
    const auto holders = socket.find("holders");
    if (!protocol || !local || !foreign || holders == socket.end() || !holders->is_array()) {
      throw std::invalid_argument("the helper's answer names a socket without its ends");
    }
    std::vector<SocketHolder> found;
    for (const Json& holder : *holders) found.push_back(holderFrom(holder));
    owners.add({*protocol, *local, *foreign}, std::move(found));
  }
  return owners;
}

EndReport parseEndAnswer(std::string_view text) {
  const Json answer = parsed(text);
  const auto outcome = textAt(answer, "outcome");
  if (!outcome) throw std::invalid_argument("the helper's answer has no outcome");
  EndReport report{.outcome = valueNamed(*outcome, kEndOutcomes),
                   .systemText = textAt(answer, "systemText").value_or("")};
  if (const auto about = answer.find("about"); about != answer.end() && about->is_array()) {
    for (const Json& pid : *about) {
      if (pid.is_number_integer()) report.about.push_back(pid.get<std::int64_t>());
    }
  }
  report.childrenLeft = numberAt<std::size_t>(answer, "childrenLeft").value_or(0);
  return report;
}

CloseReport parseCloseAnswer(std::string_view text) {
  const Json answer = parsed(text);
  const auto outcome = textAt(answer, "outcome");
  if (!outcome) throw std::invalid_argument("the helper's answer has no outcome");
  return {.outcome = valueNamed(*outcome, kCloseOutcomes),
          .obstacle = valueNamed(textAt(answer, "obstacle").value_or("none"), kObstacles),
          .systemText = textAt(answer, "systemText").value_or("")};
}

}  // namespace velkin::elevation
