#include "product/src/logic/closing/close_offer.h"

#include <utility>

namespace velkin {

std::optional<CloseTarget> closeTargetOf(const PortRow& row) {
  // A socket of another network namespace is closed from inside it, not from here.
  if (row.protocol() != "TCP" || row.isListening() || row.place()) return std::nullopt;
  const auto local = parseEndpoint(row.localAddress());
  const auto remote = parseEndpoint(row.remoteAddress());
  if (!local || !remote || local->family != remote->family || remote->port == 0) {
    return std::nullopt;
  }
  return CloseTarget{*local, *remote};
}

bool listsConnection(const std::vector<PortRow>& rows, const CloseTarget& target) {
  for (const PortRow& row : rows) {
    // The port first: most rows are ruled out without reading their addresses.
    if (row.port() != target.local.port || row.protocol() != "TCP") continue;
    if (parseEndpoint(row.localAddress()) == target.local &&
        parseEndpoint(row.foreignAddress()) == target.remote) {
      return true;
    }
  }
  return false;
}

runtime::Future<CloseReport> closeAndConfirm(std::shared_ptr<const ConnectionCloser> closer,
                                             Rescan rescan, CloseTarget target) {
  // Made before the co_await: g++ 12 destroys a temporary of a co_await expression twice.
  runtime::Future<CloseReport> closing = closer->close(target);
  CloseReport report = co_await closing;
  if (report.outcome != CloseOutcome::closed || !rescan) co_return report;
  try {
    const std::vector<PortRow> rows = co_await rescan();
    if (listsConnection(rows, target)) report.outcome = CloseOutcome::stillThere;
  } catch (...) {
    // Without a scan the system's own word is all there is.
  }
  co_return report;
}

}  // namespace velkin
