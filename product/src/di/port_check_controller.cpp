#include "product/src/di/port_check_controller.h"

#include <exception>
#include <utility>

#include "product/src/logic/port_check/port_check.h"

namespace velkin {

const runtime::NotifierProvider<PortCheckController> portCheckProvider("portCheckProvider");

const runtime::Provider<std::shared_ptr<const PortFactsSource>> portFactsSourceProvider(
    "portFactsSourceProvider", [](runtime::Ref&) { return platformPortFactsSource(); });

std::shared_ptr<const PortCheckState> PortCheckController::build() {
  return std::make_shared<const PortCheckState>();
}

runtime::Future<void> PortCheckController::check(std::uint16_t port, std::vector<PortRow> rows) {
  const std::weak_ptr<const bool> alive = alive_;
  const std::uint64_t mine = ++checks_;
  setState(std::make_shared<const PortCheckState>(PortCheckState{port, true, {}, {}}));
  // The source lives as long as the container, which outlives this check or drops its result.
  const std::shared_ptr<const PortFactsSource> source = ref().read(portFactsSourceProvider);
  PortCheckState done{port, false, {}, {}};
  try {
    runtime::Future<PortCheckReport> checked =
        checkPort(*source, port, std::nullopt, std::move(rows));
    done.report = co_await std::move(checked);
  } catch (...) {
    done.error = runtime::errorText(std::current_exception());
  }
  if (alive.expired() || mine != checks_) co_return;
  setState(std::make_shared<const PortCheckState>(std::move(done)));
}

void PortCheckController::clear() {
  ++checks_;
  if (!state()->port) return;
  setState(std::make_shared<const PortCheckState>());
}

}  // namespace velkin
