#pragma once

namespace velkin {

// Where loading the port list stands. The order matters: the screen shows everything below
// `ready` as loading and everything above it as failed.
enum class PortsPhase {
  loading,  // a scan is running or has not started yet
  ready,    // the last scan succeeded
  failed,   // the last scan failed
};

}  // namespace velkin
