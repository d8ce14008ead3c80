#include "product/src/di/ports_controller.h"

#include <exception>
#include <utility>
#include <vector>

#include "product/src/di/port_scan_source_provider.h"
#include "product/src/logic/service/velkin_service.h"

namespace velkin {

const runtime::NotifierProvider<PortsController> portsProvider("portsProvider");

std::shared_ptr<const PortsState> PortsController::build() {
  return PortsState::initial();
}

runtime::Future<void> PortsController::load() {
  const std::weak_ptr<const bool> alive = alive_;
  setState(PortsState::initial());
  std::shared_ptr<const PortsState> outcome;
  try {
    const VelkinService service(ref().read(portScanSourceProvider));
    std::vector<PortRow> rows = co_await service.load();
    outcome = std::make_shared<const PortsState>(PortsPhase::ready, std::move(rows), "", false);
  } catch (...) {
    outcome =
        std::make_shared<const PortsState>(PortsPhase::failed, std::vector<PortRow>(), "", false,
                                           runtime::errorText(std::current_exception()));
  }
  if (alive.expired()) co_return;
  setState(std::move(outcome));
}

void PortsController::setQuery(std::string query) {
  setState(state()->copyWith(std::move(query)));
}

void PortsController::setShowAll(bool showAll) {
  setState(state()->copyWith(std::nullopt, showAll));
}

}  // namespace velkin
