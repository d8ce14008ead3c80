#pragma once

namespace velkin {

// Where loading the port list stands.
enum class PortsPhase {
  loading,  // a scan is running or has not started yet
  ready,    // the last scan succeeded
  failed,   // the last scan failed
};

}  // namespace velkin
