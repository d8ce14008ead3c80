#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "product/src/logic/models/port_row.h"
#include "product/src/logic/port_check/port_facts_source.h"
#include "product/src/logic/port_check/port_verdicts.h"
#include "runtime/async/future.h"
#include "runtime/providers/provider_container.h"

namespace velkin {

// The port check the list shows: the port asked about, whether its check runs, and what it
// found. An immutable value.
struct PortCheckState {
  // The port asked about; none when the list asks about none.
  std::optional<std::uint16_t> port{};
  bool checking = false;
  // What the check of `port` found, once it ended; or why it failed.
  std::optional<PortCheckReport> report{};
  std::optional<std::string> error{};
};

// Checks the port the list asks about, through the facts source of portFactsSourceProvider,
// against the rows of the scan shown. Only the latest check counts: one that ends after another
// was asked for, or after the check was cleared, changes nothing.
class PortCheckController : public runtime::Notifier<std::shared_ptr<const PortCheckState>> {
 public:
  // No port asked about.
  std::shared_ptr<const PortCheckState> build() override;

  // Checks `port` against `rows` (every row of the scan): the state says at once that it runs,
  // then what it found. Never fails.
  runtime::Future<void> check(std::uint16_t port, std::vector<PortRow> rows);

  // No port asked about any more.
  void clear();

 private:
  std::uint64_t checks_ = 0;
  // Expires with the controller, so that a check ending after the container is gone touches
  // nothing.
  std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
};

extern const runtime::NotifierProvider<PortCheckController> portCheckProvider;

// Where a port check learns what this system says of a port; tests override it.
extern const runtime::Provider<std::shared_ptr<const PortFactsSource>> portFactsSourceProvider;

}  // namespace velkin
