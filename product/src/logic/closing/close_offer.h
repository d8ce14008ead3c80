#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "product/src/logic/closing/connection_closer.h"
#include "product/src/logic/models/port_row.h"
#include "runtime/async/future.h"

namespace velkin {

// The connection a row stands for, when closing it is offered: a TCP row of the system's own
// network namespace that is not listening, whose both ends are known addresses.
std::optional<CloseTarget> closeTargetOf(const PortRow& row);

// Whether any TCP row of `rows` is the connection `target`, in any state.
bool listsConnection(const std::vector<PortRow>& rows, const CloseTarget& target);

// A fresh scan of the system's sockets.
using Rescan = std::function<runtime::Future<std::vector<PortRow>>()>;

// Closes `target` through `closer`, and when the system says it did, scans again: a connection
// the scan still lists is `stillThere` (a system may say it closed what it did not). A scan that
// fails leaves the system's word standing. Keeps `closer` alive until it completes.
runtime::Future<CloseReport> closeAndConfirm(std::shared_ptr<const ConnectionCloser> closer,
                                             Rescan rescan, CloseTarget target);

}  // namespace velkin
