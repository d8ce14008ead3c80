#pragma once

#include <QObject>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "product/src/logic/models/filtered_rows.h"
#include "product/src/logic/models/ports_state.h"
#include "product/src/ui/results_view/list_sort.h"

namespace velkin {

// The rows of the list in their order: the order of a list's rows, worked out once for each list
// and order, and a long list's search off the loop. One search runs at a time; the newest one
// asked meanwhile waits for it, and those it replaced are never run.
class RowSearch : public QObject {
  Q_OBJECT

 public:
  // The rows a search found, or that it failed (no thread for it).
  using Found = std::function<void(FilteredRows rows)>;
  using Failed = std::function<void()>;
  // `latest` gives the state the list shows now: a waiting search runs only for that one.
  RowSearch(std::function<std::shared_ptr<const PortsState>()> latest, Found found, Failed failed,
            QObject* parent = nullptr);

  // The order of the state's rows that `sort` gives; null for the default order.
  const std::vector<std::uint32_t>* orderFor(const PortsState& state, const ListSort& sort);
  // Searches `state` off the loop: found() follows, unless another search or drop() came
  // meanwhile.
  void search(std::shared_ptr<const PortsState> state);
  // The rows changed otherwise: a search still running is for a list no longer there.
  void drop() { ++searches_; }

 private:
  void start(std::shared_ptr<const PortsState> state, std::uint64_t search);

  std::function<std::shared_ptr<const PortsState>()> latest_;
  Found found_;
  Failed failed_;
  PortsState::Rows orderedRows_;
  ListSort orderedBy_;
  std::shared_ptr<const std::vector<std::uint32_t>> order_;
  // Which search is the latest.
  std::uint64_t searches_ = 0;
  bool running_ = false;
  std::shared_ptr<const PortsState> queued_;
};

}  // namespace velkin
