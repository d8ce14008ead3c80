#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "product/src/logic/models/filtered_rows.h"
#include "product/src/logic/models/port_row.h"
#include "product/src/logic/models/ports_phase.h"

namespace velkin {

// The whole state of the port list. An immutable value, shared as
// std::shared_ptr<const PortsState>; a change makes a new state. States define no equality of
// their own: a new object counts as a change.
class PortsState {
 public:
  using Rows = std::shared_ptr<const std::vector<PortRow>>;

  // A null `rows` counts as an empty list.
  PortsState(PortsPhase phase, Rows rows, std::string query, bool showAll,
             std::optional<std::string> error = std::nullopt);
  PortsState(PortsPhase phase, std::vector<PortRow> rows, std::string query, bool showAll,
             std::optional<std::string> error = std::nullopt);

  // The one shared initial state: loading, no rows, no error, empty query, showAll false.
  static std::shared_ptr<const PortsState> initial();

  PortsPhase phase() const { return phase_; }
  // Every row of the last successful scan in display order.
  const std::vector<PortRow>& rows() const { return *rows_; }
  // The same list as a shared value (copying it is O(1)).
  const Rows& sharedRows() const { return rows_; }
  // The failure's text; present only in the failed phase.
  const std::optional<std::string>& error() const { return error_; }
  // The search text exactly as typed.
  const std::string& query() const { return query_; }
  // The all-connections toggle.
  bool showAll() const { return showAll_; }
  // The text of the last live update when it failed; the rows are then those of the last scan
  // that succeeded. Absent after a live update or a load that succeeded.
  const std::optional<std::string>& liveError() const { return liveError_; }

  // A new state with the same phase, rows and error, and the given query and toggle where
  // passed. The rows are shared, not copied.
  std::shared_ptr<const PortsState> copyWith(std::optional<std::string> query = std::nullopt,
                                             std::optional<bool> showAll = std::nullopt) const;

  // A new state with the same fields and the given liveError.
  std::shared_ptr<const PortsState> withLiveError(std::optional<std::string> liveError) const;

  // The rows the screen lists: listening rows only unless showAll; then, for a non-blank query,
  // the rows whose port contains the key, else whose lower-cased process name contains it, else
  // whose lower-cased local or remote address contains it, else whose known PID equals it, else
  // whose container (name, id, runtime) or network namespace's name contains it, else whose
  // relay's distribution, container or process behind it does, else whose owner's path,
  // description, user or one of its services contains it (the key is the query trimmed and
  // lower-cased). Keeps the order of rows. Computed afresh on every call.
  FilteredRows filtered() const;

 private:
  PortsPhase phase_;
  Rows rows_;
  std::optional<std::string> error_;
  std::string query_;
  bool showAll_;
  std::optional<std::string> liveError_;
};

}  // namespace velkin
