#include "product/src/di/ports_controller.h"

#include <exception>
#include <optional>
#include <utility>
#include <vector>

#include "product/src/di/administrator_providers.h"
#include "product/src/di/port_scan_source_provider.h"
#include "runtime/async/background.h"

namespace velkin {

const runtime::NotifierProvider<PortsController> portsProvider("portsProvider");

namespace {

// `rows` with the hidden owners that the administrator's helper revealed filled in, each checked
// to still run, off the loop; as they are when it revealed none.
runtime::Future<std::vector<PortRow>> withRevealed(std::vector<PortRow> rows,
                                                   std::shared_ptr<const RevealedOwners> owners) {
  if (!owners || owners->size() == 0) co_return rows;
  // Made before the co_await rather than as a temporary inside it: g++ 12 destroys a temporary of
  // a co_await expression twice.
  runtime::Future<std::vector<PortRow>> filled =
      runtime::runInBackground([rows = std::move(rows), owners = std::move(owners)]() mutable {
        return withRevealedOwners(std::move(rows), *owners, stillRunsAsStarted);
      });
  co_return co_await filled;
}

}  // namespace

std::shared_ptr<const PortsState> PortsController::build() {
  return PortsState::initial();
}

runtime::Future<void> PortsController::load() {
  const std::weak_ptr<const bool> alive = alive_;
  ++loads_;
  setState(PortsState::initial());
  std::shared_ptr<const PortsState> outcome;
  try {
    std::vector<PortRow> rows = co_await service().load();
    if (alive.expired()) co_return;
    rows = co_await withRevealed(std::move(rows), ref().read(revealedOwnersProvider));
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
  std::optional<std::vector<PortRow>> rows;
  std::optional<std::string> failure;
  try {
    rows = co_await service().load();
    if (alive.expired()) co_return;
    rows = co_await withRevealed(std::move(*rows), ref().read(revealedOwnersProvider));
  } catch (...) {
    failure = runtime::errorText(std::current_exception());
  }
  if (alive.expired()) co_return;
  refreshing_ = false;
  if (loads_ != loadsBefore) co_return;  // a load started meanwhile: its result decides

  const std::shared_ptr<const PortsState> current = state();
  if (rows) {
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
