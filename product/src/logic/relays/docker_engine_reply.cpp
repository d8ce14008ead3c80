#include "product/src/logic/relays/docker_engine_reply.h"

#include <nlohmann/json.hpp>

namespace velkin::relays {
namespace {

using Json = nlohmann::json;

constexpr int kDeepest = 32;

// Whether no array or object of `text` lies deeper than kDeepest, outside strings: the parser
// is not asked to build a value that deep.
bool shallowEnough(std::string_view text) {
  int depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\') ++i;
      if (c == '"') inString = false;
      continue;
    }
    if (c == '"') inString = true;
    if (c == '[' || c == '{') {
      if (++depth > kDeepest) return false;
    }
    if (c == ']' || c == '}') --depth;
  }
  return true;
}

std::string textOf(const Json& object, const char* key) {
  const auto found = object.find(key);
  return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

std::optional<std::uint16_t> portOf(const Json& object, const char* key) {
  const auto found = object.find(key);
  if (found == object.end() || !found->is_number_integer()) return std::nullopt;
  const auto value = found->get<std::int64_t>();
  if (value < 1 || value > 65535) return std::nullopt;
  return std::uint16_t(value);
}

std::string lowerCased(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

bool equalsCaseless(std::string_view a, std::string_view b) {
  return a.size() == b.size() && lowerCased(a) == lowerCased(b);
}

std::optional<std::uint64_t> hexNumber(std::string_view text) {
  if (text.empty() || text.size() > 15) return std::nullopt;
  std::uint64_t value = 0;
  for (const char c : text) {
    int digit = -1;
    if (c >= '0' && c <= '9') digit = c - '0';
    if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
    if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
    if (digit < 0) return std::nullopt;
    value = value * 16 + std::uint64_t(digit);
  }
  return value;
}

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// A body of chunks: each a size in hexadecimal (perhaps with extensions after ";"), CR LF, the
// bytes, CR LF; a size of 0 ends it.
std::optional<std::string> unchunked(std::string_view rest) {
  std::string body;
  for (;;) {
    const std::size_t lineEnd = rest.find("\r\n");
    if (lineEnd == std::string_view::npos) return std::nullopt;
    std::string_view sizeText = rest.substr(0, lineEnd);
    sizeText = trimmed(sizeText.substr(0, sizeText.find(';')));
    const auto size = hexNumber(sizeText);
    if (!size) return std::nullopt;
    rest.remove_prefix(lineEnd + 2);
    if (*size == 0) return body;
    if (rest.size() < *size + 2 || rest.substr(*size, 2) != "\r\n") return std::nullopt;
    body.append(rest.substr(0, *size));
    rest.remove_prefix(*size + 2);
  }
}

}  // namespace

std::optional<std::vector<EngineContainer>> parseEngineContainers(std::string_view json) {
  if (!shallowEnough(json)) return std::nullopt;
  const Json parsed = Json::parse(json, nullptr, false);
  if (!parsed.is_array()) return std::nullopt;
  std::vector<EngineContainer> containers;
  for (const Json& item : parsed) {
    if (!item.is_object()) continue;
    EngineContainer container;
    container.id = textOf(item, "Id");
    if (container.id.empty()) continue;
    if (const auto names = item.find("Names"); names != item.end() && names->is_array()) {
      for (const Json& name : *names) {
        if (!name.is_string()) continue;
        std::string text = name.get<std::string>();
        if (text.starts_with('/')) text.erase(0, 1);
        container.name = std::move(text);
        break;
      }
    }
    container.image = textOf(item, "Image");
    if (const auto ports = item.find("Ports"); ports != item.end() && ports->is_array()) {
      for (const Json& port : *ports) {
        if (!port.is_object()) continue;
        const auto publicPort = portOf(port, "PublicPort");
        const auto privatePort = portOf(port, "PrivatePort");
        if (!publicPort || !privatePort) continue;
        container.ports.push_back(
            {textOf(port, "IP"), *privatePort, *publicPort, lowerCased(textOf(port, "Type"))});
      }
    }
    containers.push_back(std::move(container));
  }
  return containers;
}

std::optional<HttpReply> parseHttpReply(std::string_view bytes) {
  const std::size_t headersEnd = bytes.find("\r\n\r\n");
  if (headersEnd == std::string_view::npos) return std::nullopt;
  std::string_view head = bytes.substr(0, headersEnd);
  std::string_view rest = bytes.substr(headersEnd + 4);
  const std::size_t statusEnd = std::min(head.find("\r\n"), head.size());
  const std::string_view statusLine = head.substr(0, statusEnd);
  head.remove_prefix(std::min(statusEnd + 2, head.size()));
  // "HTTP/1.1 200 OK"
  if (!statusLine.starts_with("HTTP/1.") || statusLine.size() < 12 || statusLine[8] != ' ') {
    return std::nullopt;
  }
  HttpReply reply;
  for (std::size_t i = 9; i < 12; ++i) {
    if (statusLine[i] < '0' || statusLine[i] > '9') return std::nullopt;
    reply.status = reply.status * 10 + (statusLine[i] - '0');
  }
  if (statusLine.size() > 12 && statusLine[12] != ' ') return std::nullopt;
  reply.reason = std::string(trimmed(statusLine.substr(12)));
  std::optional<std::uint64_t> length;
  bool chunked = false;
  while (!head.empty()) {
    const std::size_t end = std::min(head.find("\r\n"), head.size());
    const std::string_view line = head.substr(0, end);
    head.remove_prefix(std::min(end + 2, head.size()));
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos) continue;
    const std::string_view name = trimmed(line.substr(0, colon));
    const std::string_view value = trimmed(line.substr(colon + 1));
    if (equalsCaseless(name, "Transfer-Encoding") &&
        lowerCased(value).find("chunked") != std::string::npos) {
      chunked = true;
    }
    if (equalsCaseless(name, "Content-Length")) {
      std::uint64_t number = 0;
      bool digits = !value.empty() && value.size() <= 15;
      for (const char c : value) {
        if (c < '0' || c > '9') digits = false;
        number = number * 10 + std::uint64_t(c - '0');
      }
      if (!digits) return std::nullopt;
      length = number;
    }
  }
  if (chunked) {
    auto body = unchunked(rest);
    if (!body) return std::nullopt;
    reply.body = std::move(*body);
  } else if (length) {
    if (rest.size() < *length) return std::nullopt;
    reply.body = std::string(rest.substr(0, *length));
  } else {
    reply.body = std::string(rest);
  }
  return reply;
}

}  // namespace velkin::relays
