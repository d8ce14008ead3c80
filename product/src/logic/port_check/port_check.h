#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "product/src/logic/models/port_row.h"
#include "product/src/logic/port_check/port_facts_source.h"
#include "product/src/logic/port_check/port_verdicts.h"
#include "runtime/async/future.h"

namespace velkin {

// Checks `port` for `protocol` (both when absent), in both address families: asks `source`,
// with HTTP.sys too when Windows' System process holds the port in `rows`, and judges what it
// says against `rows`, every row of the current scan. `source` must outlive the check.
runtime::Future<PortCheckReport> checkPort(const PortFactsSource& source, std::uint16_t port,
                                           std::optional<PortProtocol> protocol,
                                           std::vector<PortRow> rows);

}  // namespace velkin
