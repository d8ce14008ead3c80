#include "product/src/logic/elevation/helper_request.h"

#include <charconv>
#include <stdexcept>

namespace velkin::elevation {
namespace {

std::optional<std::uint64_t> number(std::string_view text) {
  if (text.empty() || text.size() > 20 || (text.size() > 1 && text.front() == '0')) {
    return std::nullopt;
  }
  std::uint64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::string targetWord(const EndTarget& target) {
  if (!target.startMark) throw std::invalid_argument("a process is named by its PID and start");
  std::string word = std::to_string(target.pid) + "," + std::to_string(*target.startMark);
  if (target.programMark) word += "," + *target.programMark;
  return word;
}

// "PID,START" or "PID,START,DEV:INODE", each part a decimal number.
EndTarget parseTarget(std::string_view word) {
  const auto invalid = [&] {
    return std::invalid_argument("not a process: " + std::string(word.substr(0, 64)));
  };
  const std::size_t first = word.find(',');
  if (first == std::string_view::npos) throw invalid();
  const std::size_t second = word.find(',', first + 1);
  const auto pid = number(word.substr(0, first));
  const auto start = number(word.substr(
      first + 1, second == std::string_view::npos ? std::string_view::npos : second - first - 1));
  if (!pid || *pid < 1 || *pid > 0x7FFFFFFF || !start) throw invalid();
  EndTarget target{.pid = static_cast<std::int64_t>(*pid), .startMark = *start};
  if (second != std::string_view::npos) {
    const std::string_view mark = word.substr(second + 1);
    const std::size_t colon = mark.find(':');
    if (colon == std::string_view::npos || !number(mark.substr(0, colon)) ||
        !number(mark.substr(colon + 1))) {
      throw invalid();
    }
    target.programMark = std::string(mark);
  }
  return target;
}

ConnectionEndpoint endpointWord(const std::string& word) {
  const auto endpoint = parseEndpoint(word);
  if (!endpoint) throw std::invalid_argument("not an address and port: " + word.substr(0, 64));
  return *endpoint;
}

}  // namespace

std::vector<std::string> helperArguments(const OwnersRequest&) {
  return {"owners"};
}

std::vector<std::string> helperArguments(const EndRequest& request) {
  std::vector<std::string> words{"end", request.manner == EndManner::force ? "force" : "ask"};
  for (const EndTarget& target : request.targets) words.push_back(targetWord(target));
  if (!request.children.empty()) {
    words.emplace_back("children");
    for (const EndTarget& child : request.children) words.push_back(targetWord(child));
  }
  return words;
}

std::vector<std::string> helperArguments(const CloseTarget& request) {
  return {"close", endpointText(request.local), endpointText(request.remote)};
}

HelperRequest parseHelperRequest(const std::vector<std::string>& words) {
  if (words.empty()) throw std::invalid_argument("no request");
  const std::string& verb = words.front();
  if (verb == "owners") {
    if (words.size() != 1) throw std::invalid_argument("owners takes nothing more");
    return OwnersRequest{};
  }
  if (verb == "close") {
    if (words.size() != 3) throw std::invalid_argument("close takes LOCAL REMOTE");
    CloseTarget target{endpointWord(words[1]), endpointWord(words[2])};
    if (target.local.family != target.remote.family || target.remote.port == 0) {
      throw std::invalid_argument("not the two ends of one connection");
    }
    return target;
  }
  if (verb == "end") {
    if (words.size() < 3) throw std::invalid_argument("end takes ask|force and the processes");
    if (words.size() - 2 > kMostEndTargets) throw std::invalid_argument("too many processes");
    EndRequest request;
    if (words[1] == "force") {
      request.manner = EndManner::force;
    } else if (words[1] != "ask") {
      throw std::invalid_argument("end is ask or force");
    }
    bool children = false;
    for (std::size_t i = 2; i < words.size(); ++i) {
      if (words[i] == "children" && !children && !request.targets.empty()) {
        children = true;
        continue;
      }
      (children ? request.children : request.targets).push_back(parseTarget(words[i]));
    }
    if (request.targets.empty()) throw std::invalid_argument("end names no process");
    if (children && request.children.empty()) {
      throw std::invalid_argument("children names no process");
    }
    return request;
  }
  throw std::invalid_argument("unknown request: " + verb.substr(0, 64));
}

}  // namespace velkin::elevation
