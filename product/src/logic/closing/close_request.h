#pragma once

#include <cstdint>
#include <string>

#include "product/src/logic/closing/connection_endpoint.h"

// What closing one TCP connection asks for and what came of it.
namespace velkin {

// The connection, by both of its ends, which name it alone among the system's connections.
struct CloseTarget {
  ConnectionEndpoint local;
  ConnectionEndpoint remote;

  friend bool operator==(const CloseTarget&, const CloseTarget&) = default;
};

enum class CloseOutcome : std::uint8_t {
  closed,        // the system closed it, and a scan no longer lists it
  stillThere,    // the system said it closed it, but a scan still lists it
  alreadyGone,   // the system has no such connection (any more): nothing was closed
  notAllowed,    // it takes a right that this program does not have
  notSupported,  // the system cannot close this connection
  failed,        // any other error, in the system's words
};

// What stands in the way, for notAllowed and notSupported.
enum class CloseObstacle : std::uint8_t {
  none,
  needsNetAdmin,         // Linux: the CAP_NET_ADMIN capability
  kernelWithoutDestroy,  // Linux: a kernel built without CONFIG_INET_DIAG_DESTROY
  needsAdministrator,    // Windows: administrator rights
  ipv6,                  // Windows: it has no call that closes an IPv6 connection
};

struct CloseReport {
  CloseOutcome outcome = CloseOutcome::failed;
  CloseObstacle obstacle = CloseObstacle::none;
  std::string systemText{};  // the system's words for a failure
};

}  // namespace velkin
