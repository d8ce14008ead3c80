#include "product/src/di/ports_controller.h"

#include <exception>
#include <optional>
#include <utility>
#include <vector>

#include "product/src/di/port_scan_source_provider.h"

namespace velkin {

const runtime::NotifierProvider<PortsController> portsProvider("portsProvider");

std::shared_ptr<const PortsState> PortsController::build() {
  return PortsState::initial();
}

runtime::Future<void> PortsController::load() {
  const std::weak_ptr<const bool> alive = alive_;
  ++loads_;
  setState(PortsState::initial());
  std::shared_ptr<const PortsState> outcome;
  try {
    PortsState::Rows rows = co_await service().loadShared();
    outcome = std::make_shared<const PortsState>(PortsPhase::ready, std::move(rows), "", false);
  } catch (...) {
    outcome =
        std::make_shared<const PortsState>(PortsPhase::failed, std::vector<PortRow>(), "", false,
                                           runtime::errorText(std::current_exception()));
  }
  if (alive.expired()) co_return;
  setState(std::move(outcome));
}

runtime::Future<void> PortsController::refresh() {
  if (refreshing_ || state()->phase() == PortsPhase::loading) co_return;
  const std::weak_ptr<const bool> alive = alive_;
  const std::uint64_t loadsBefore = loads_;
  refreshing_ = true;
  std::optional<PortsState::Rows> rows;
  std::optional<std::string> failure;
  try {
    rows = co_await service().loadShared();
  } catch (...) {
    failure = runtime::errorText(std::current_exception());
  }
  if (alive.expired()) co_return;
  refreshing_ = false;
  if (loads_ != loadsBefore) co_return;  // a load started meanwhile: its result decides

  const std::shared_ptr<const PortsState> current = state();
  if (rows && *rows == current->sharedRows() && current->phase() == PortsPhase::ready) {
    // The source found every row as it was: the list stays as it is, and nothing is redrawn.
    if (current->liveError()) setState(current->withLiveError(std::nullopt));
  } else if (rows) {
    setState(std::make_shared<const PortsState>(PortsPhase::ready, std::move(*rows),
                                                current->query(), current->showAll()));
  } else if (current->phase() == PortsPhase::ready) {
    setState(current->withLiveError(std::move(failure)));
  }
}

const VelkinService& PortsController::service() {
  if (!service_) service_.emplace(ref().read(portScanSourceProvider));
  return *service_;
}

void PortsController::setQuery(std::string query) {
  setState(state()->copyWith(std::move(query)));
}

void PortsController::setShowAll(bool showAll) {
  setState(state()->copyWith(std::nullopt, showAll));
}

}  // namespace velkin
