#include "product/src/di/ports_controller.h"

#include <exception>
#include <optional>
#include <utility>
#include <vector>

#include "core/src/app/app_providers/core_providers.h"
#include "product/src/di/administrator_providers.h"
#include "product/src/di/port_scan_source_provider.h"
#include "runtime/async/background.h"

namespace velkin {
namespace {

// The stored kinds of sockets, each under its own key.
struct StoredFilter {
  const char* key;
  bool RowFilters::*kind;
};
constexpr StoredFilter kStoredFilters[] = {
    {"showTcp", &RowFilters::tcp},           {"showUdp", &RowFilters::udp},
    {"showIpv4", &RowFilters::ipv4},         {"showIpv6", &RowFilters::ipv6},
    {"showLoopback", &RowFilters::loopback},
};
constexpr const char* kShowAllKey = "showAll";

// A write that fails keeps the value for this run; it reaches the runtime's report.
void store(orvane::SettingsService& settings, const char* key, bool value) {
  runtime::Future<void> written = settings.setBool(key, value);
}

}  // namespace

const runtime::NotifierProvider<PortsController> portsProvider("portsProvider");

namespace {

// `rows` with the hidden owners that the administrator's helper revealed filled in, each checked
// to still run, off the loop; as they are when it revealed none.
runtime::Future<PortsState::Rows> withRevealed(PortsState::Rows rows,
                                               std::shared_ptr<const RevealedOwners> owners) {
  // Nothing revealed: the scan's own list, which a scan that found nothing new hands back again.
  if (!rows || !owners || owners->size() == 0) co_return rows;
  // Made before the co_await rather than as a temporary inside it: g++ 12 destroys a temporary of
  // a co_await expression twice.
  runtime::Future<std::vector<PortRow>> filled =
      runtime::runInBackground([rows = std::move(rows), owners = std::move(owners)] {
        return withRevealedOwners(*rows, *owners, stillRunsAsStarted);
      });
  co_return std::make_shared<const std::vector<PortRow>>(co_await filled);
}

}  // namespace

std::shared_ptr<const PortsState> PortsController::build() {
  const std::shared_ptr<orvane::SettingsService> settings =
      ref().read(orvane::settingsServiceProvider);
  RowFilters filters;
  for (const StoredFilter& stored : kStoredFilters) {
    filters.*stored.kind = settings->getBool(stored.key).value_or(true);
  }
  return PortsState::initial(settings->getBool(kShowAllKey).value_or(false), filters);
}

runtime::Future<void> PortsController::load() {
  const std::weak_ptr<const bool> alive = alive_;
  ++loads_;
  const bool showAll = state()->showAll();
  const RowFilters filters = state()->filters();
  setState(PortsState::initial(showAll, filters));
  std::shared_ptr<const PortsState> outcome;
  try {
    PortsState::Rows rows = co_await service().loadShared();
    if (alive.expired()) co_return;
    rows = co_await withRevealed(std::move(rows), ref().read(revealedOwnersProvider));
    outcome = std::make_shared<const PortsState>(PortsPhase::ready, std::move(rows), "", showAll,
                                                 std::nullopt, filters);
  } catch (...) {
    outcome =
        std::make_shared<const PortsState>(PortsPhase::failed, std::vector<PortRow>(), "", showAll,
                                           runtime::errorText(std::current_exception()), filters);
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
    if (alive.expired()) co_return;
    rows = co_await withRevealed(std::move(*rows), ref().read(revealedOwnersProvider));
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
                                                current->query(), current->showAll(), std::nullopt,
                                                current->filters()));
  } else if (current->phase() == PortsPhase::ready) {
    setState(current->withLiveError(std::move(failure)));
  }
}

const VelkinService& PortsController::service() {
  if (!service_) {
    service_.emplace(ref().read(portScanSourceProvider), ref().read(servicesFileProvider));
  }
  return *service_;
}

void PortsController::setQuery(std::string query) {
  setState(state()->copyWith(std::move(query)));
}

void PortsController::setShowAll(bool showAll) {
  if (showAll != state()->showAll()) {
    store(*ref().read(orvane::settingsServiceProvider), kShowAllKey, showAll);
  }
  setState(state()->copyWith(std::nullopt, showAll));
}

void PortsController::setFilters(RowFilters filters) {
  const RowFilters before = state()->filters();
  const std::shared_ptr<orvane::SettingsService> settings =
      ref().read(orvane::settingsServiceProvider);
  for (const StoredFilter& stored : kStoredFilters) {
    if (before.*stored.kind != filters.*stored.kind) {
      store(*settings, stored.key, filters.*stored.kind);
    }
  }
  setState(state()->copyWith(std::nullopt, std::nullopt, filters));
}

}  // namespace velkin
