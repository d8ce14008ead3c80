#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "product/src/logic/models/filtered_rows.h"
#include "product/src/logic/models/port_row.h"
#include "product/src/logic/models/ports_phase.h"
#include "product/src/logic/models/row_filters.h"
#include "product/src/logic/models/row_query.h"

namespace velkin {

// The whole state of the port list. An immutable value, shared as
// std::shared_ptr<const PortsState>; a change makes a new state. States define no equality of
// their own: a new object counts as a change.
class PortsState {
 public:
  using Rows = std::shared_ptr<const std::vector<PortRow>>;

  // A null `rows` counts as an empty list.
  PortsState(PortsPhase phase, Rows rows, std::string query, bool showAll,
             std::optional<std::string> error = std::nullopt, RowFilters filters = {});
  PortsState(PortsPhase phase, std::vector<PortRow> rows, std::string query, bool showAll,
             std::optional<std::string> error = std::nullopt, RowFilters filters = {});

  // The one shared initial state: loading, no rows, no error, empty query, showAll false, every
  // kind of socket shown.
  static std::shared_ptr<const PortsState> initial();
  // The initial state with the toggle and the filters that the user keeps: `initial()` itself
  // when they are the defaults.
  static std::shared_ptr<const PortsState> initial(bool showAll, RowFilters filters);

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
  // The kinds of sockets shown (the filter menu).
  const RowFilters& filters() const { return filters_; }
  // The text of the last live update when it failed; the rows are then those of the last scan
  // that succeeded. Absent after a live update or a load that succeeded.
  const std::optional<std::string>& liveError() const { return liveError_; }

  // A new state with the same phase, rows and error, and the given query, toggle and filters
  // where passed. The rows are shared, not copied.
  std::shared_ptr<const PortsState> copyWith(
      std::optional<std::string> query = std::nullopt, std::optional<bool> showAll = std::nullopt,
      std::optional<RowFilters> filters = std::nullopt) const;

  // A new state with the same fields and the given liveError.
  std::shared_ptr<const PortsState> withLiveError(std::optional<std::string> liveError) const;

  // The rows the screen lists: listening rows only unless showAll, of the kinds the filters
  // admit, that the query matches (RowQuery: its words and terms). Keeps the order of rows.
  // Computed afresh on every call.
  FilteredRows filtered() const;
  // The same rows in the order of `order`, a permutation of the indices of every row (the list
  // sorted by a column).
  FilteredRows filtered(const std::vector<std::uint32_t>& order) const;
  // Whether filtered() lists any row: it stops at the first.
  bool anyListed() const;

 private:
  // The indices of the rows that filtered() lists, in the order of `order` (else of rows).
  // (At most `most` of them.)
  std::vector<std::uint32_t> matchingIndices(RowQuery& query,
                                             const std::vector<std::uint32_t>* order,
                                             std::size_t most = SIZE_MAX) const;

  PortsPhase phase_;
  Rows rows_;
  std::optional<std::string> error_;
  std::string query_;
  bool showAll_;
  RowFilters filters_;
  std::optional<std::string> liveError_;
};

}  // namespace velkin
