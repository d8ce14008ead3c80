#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What Docker's engine answers to GET /containers/json over its API: an HTTP reply whose body is
// a JSON array, one object per running container.
namespace velkin::relays {

// A port that a container publishes on the host.
struct PublishedPort {
  std::string ip;  // the host's address it is published on ("0.0.0.0", "::"); may be empty
  std::uint16_t privatePort = 0;  // the container's own port
  std::uint16_t publicPort = 0;   // the host's port
  std::string type;               // "tcp", "udp", "sctp"

  friend bool operator==(const PublishedPort&, const PublishedPort&) = default;
};

struct EngineContainer {
  std::string id;
  std::string name;  // the first of "Names", without its leading "/"; may be empty
  std::string image;
  std::vector<PublishedPort> ports{};  // only those with a public port

  friend bool operator==(const EngineContainer&, const EngineContainer&) = default;
};

// The containers of a reply's JSON body. Members of another type than the API's are taken as
// absent, a container without an id is passed over, and a port outside 1–65535 is no port.
// Nothing when the body is not a JSON array (nor nested deeper than 32 levels).
std::optional<std::vector<EngineContainer>> parseEngineContainers(std::string_view json);

// One HTTP/1.x reply: its status and its body, which is read by its Content-Length, as chunks
// (Transfer-Encoding: chunked), or to its end.
struct HttpReply {
  int status = 0;
  std::string reason;
  std::string body;
};

// Nothing when `bytes` does not start with an HTTP status line and end its headers, or when a
// body of chunks or of a stated length is cut short.
std::optional<HttpReply> parseHttpReply(std::string_view bytes);

}  // namespace velkin::relays
