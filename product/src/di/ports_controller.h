#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "product/src/logic/models/ports_state.h"
#include "product/src/logic/service/velkin_service.h"
#include "runtime/async/future.h"
#include "runtime/providers/provider_container.h"

namespace velkin {

// Owns the one PortsState of the program: starts scans, turns their outcome into the ready or
// failed phase, and records the search text, the all-connections toggle and the filters. The
// toggle and the filters are kept in the settings store ("showAll", "showTcp", "showUdp",
// "showIpv4", "showIpv6", "showLoopback"; a missing or odd value counts as the default). Every
// change replaces the state with a new value.
class PortsController : public runtime::Notifier<std::shared_ptr<const PortsState>> {
 public:
  PortsController() = default;

  // The initial state (loading, no rows) with the stored toggle and filters. Starts no scan.
  std::shared_ptr<const PortsState> build() override;

  // Resets the state to the initial one at once (clearing the query; the toggle and the filters
  // stay), runs one scan through the controller's VelkinService, then sets the ready state with
  // its rows or the failed state with the text of whatever was thrown. Never fails. Loads are
  // neither serialised nor cancelled: the one that ends last decides the state.
  runtime::Future<void> load();

  // One live update: scans again and replaces the rows while keeping the search text and the
  // toggle; it is not a load and shows no loading phase. A scan that fails keeps the rows and
  // records its text as the state's liveError (a failed phase stays failed). Does nothing while
  // a load or another update is under way; the result of an update is dropped when a load
  // started meanwhile. Never fails.
  runtime::Future<void> refresh();

  // Replace only the query, the toggle or the filters, in any phase; the toggle and the filters
  // are stored (not waited for; a failed write keeps the value for this run).
  void setQuery(std::string query);
  void setShowAll(bool showAll);
  void setFilters(RowFilters filters);

 private:
  // The service over the source of portScanSourceProvider, made at the first scan: that
  // provider's value stays the same for the container's life.
  const VelkinService& service();

  std::optional<VelkinService> service_;
  // Expires with the controller, so that a scan ending after the container is gone touches
  // nothing.
  std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
  // Counts loads, so that an update sees whether one started while it scanned.
  std::uint64_t loads_ = 0;
  bool refreshing_ = false;
};

// The port list's state and its controller.
extern const runtime::NotifierProvider<PortsController> portsProvider;

}  // namespace velkin
