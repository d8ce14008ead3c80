#pragma once

#include <cstdint>
#include <optional>

namespace velkin {

// Why a connection's byte counts are not known.
enum class TrafficGap : std::uint8_t {
  none,                // they are known
  notCounted,          // the system keeps none for this socket (UDP, a listener, a closed one)
  needsAdministrator,  // Windows counts them only when an administrator switches counting on
  unknown,             // the system does not say
};

// How many bytes one TCP connection has carried, as the system counts them: sent (and
// acknowledged by the other end) and received, each from the moment the system began counting
// (the connection's start on Linux; on Windows the first scan that switched counting on).
struct ConnectionTraffic {
  std::optional<std::uint64_t> bytesSent{};
  std::optional<std::uint64_t> bytesReceived{};
  TrafficGap gap = TrafficGap::notCounted;

  bool known() const { return bytesSent.has_value() || bytesReceived.has_value(); }

  friend bool operator==(const ConnectionTraffic&, const ConnectionTraffic&) = default;
};

}  // namespace velkin
