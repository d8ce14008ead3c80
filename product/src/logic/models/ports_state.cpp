#include "product/src/logic/models/ports_state.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "product/src/logic/models/row_query.h"

namespace velkin {
namespace {

const PortsState::Rows& emptyRows() {
  static const PortsState::Rows kRows = std::make_shared<const std::vector<PortRow>>();
  return kRows;
}

void prefetchTexts(const PortRow& row) {
#if defined(__GNUC__)
  __builtin_prefetch(row.localAddress().data());
  if (row.processName()) __builtin_prefetch(row.processName()->data());
#else
  (void)row;
#endif
}

void prefetchRow(const PortRow* row) {
#if defined(__GNUC__)
  __builtin_prefetch(row);
  __builtin_prefetch(reinterpret_cast<const char*>(row) + 64);
#else
  (void)row;
#endif
}

}  // namespace

PortsState::PortsState(PortsPhase phase, Rows rows, std::string query, bool showAll,
                       std::optional<std::string> error, RowFilters filters)
    : phase_(phase),
      rows_(rows ? std::move(rows) : emptyRows()),
      error_(std::move(error)),
      query_(std::move(query)),
      showAll_(showAll),
      filters_(filters) {}

PortsState::PortsState(PortsPhase phase, std::vector<PortRow> rows, std::string query, bool showAll,
                       std::optional<std::string> error, RowFilters filters)
    : PortsState(phase, std::make_shared<const std::vector<PortRow>>(std::move(rows)),
                 std::move(query), showAll, std::move(error), filters) {}

std::shared_ptr<const PortsState> PortsState::initial() {
  static const std::shared_ptr<const PortsState> kState =
      std::make_shared<const PortsState>(PortsPhase::loading, emptyRows(), std::string(), false);
  return kState;
}

std::shared_ptr<const PortsState> PortsState::initial(bool showAll, RowFilters filters) {
  if (!showAll && filters == RowFilters{}) return initial();
  return std::make_shared<const PortsState>(PortsPhase::loading, emptyRows(), std::string(),
                                            showAll, std::nullopt, filters);
}

std::shared_ptr<const PortsState> PortsState::copyWith(std::optional<std::string> query,
                                                       std::optional<bool> showAll,
                                                       std::optional<RowFilters> filters) const {
  auto state =
      std::make_shared<PortsState>(phase_, rows_, query ? std::move(*query) : query_,
                                   showAll.value_or(showAll_), error_, filters.value_or(filters_));
  state->liveError_ = liveError_;
  return state;
}

std::shared_ptr<const PortsState> PortsState::withLiveError(
    std::optional<std::string> liveError) const {
  auto state = std::make_shared<PortsState>(phase_, rows_, query_, showAll_, error_, filters_);
  state->liveError_ = std::move(liveError);
  return state;
}

FilteredRows PortsState::filtered() const {
  RowQuery query(query_);
  if (showAll_ && query.empty() && filters_ == RowFilters{}) return FilteredRows(rows_);
  return FilteredRows(rows_, matchingIndices(query, nullptr));
}

FilteredRows PortsState::filtered(const std::vector<std::uint32_t>& order) const {
  RowQuery query(query_);
  if (showAll_ && query.empty() && filters_ == RowFilters{}) return FilteredRows(rows_, order);
  return FilteredRows(rows_, matchingIndices(query, &order));
}

bool PortsState::anyListed() const {
  RowQuery query(query_);
  return !matchingIndices(query, nullptr, 1).empty();
}

std::vector<std::uint32_t> PortsState::matchingIndices(RowQuery& query,
                                                       const std::vector<std::uint32_t>* order,
                                                       std::size_t most) const {
  const std::vector<PortRow>& rows = *rows_;
  const std::size_t count = order ? std::min(order->size(), rows.size()) : rows.size();
  const auto at = [order](std::size_t k) { return order ? (*order)[k] : std::uint32_t(k); };
  const bool searching = !query.empty();
  const bool filtering = filters_ != RowFilters{};
  std::vector<std::uint32_t> indices;
  // The row texts live on the heap in scan order, not display order: fetch a few rows ahead.
  // In a sorted order the rows themselves are all over the list too: fetch them further ahead,
  // so that their texts' addresses are at hand when those are fetched.
  constexpr std::size_t kAhead = 8;
  constexpr std::size_t kRowsAhead = 16;
  for (std::size_t k = 0; k < count; ++k) {
    if (order && k + kRowsAhead < count) prefetchRow(&rows[at(k + kRowsAhead)]);
    if (searching && k + kAhead < count) prefetchTexts(rows[at(k + kAhead)]);
    const std::uint32_t i = at(k);
    const PortRow& row = rows[i];
    if (!showAll_ && !row.isListening()) continue;
    if (filtering && !filters_.admits(row)) continue;
    if (searching && !query.matches(row)) continue;
    indices.push_back(i);
    if (indices.size() == most) break;
  }
  return indices;
}

}  // namespace velkin
