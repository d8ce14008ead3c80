#include "product/src/ui/results_view/row_search.h"

#include <QPointer>
#include <utility>

#include "product/src/ui/results_view/results_view_model.h"
#include "runtime/async/background.h"

namespace velkin {

RowSearch::RowSearch(std::function<std::shared_ptr<const PortsState>()> latest, Found found,
                     Failed failed, QObject* parent)
    : QObject(parent),
      latest_(std::move(latest)),
      found_(std::move(found)),
      failed_(std::move(failed)) {}

const std::vector<std::uint32_t>* RowSearch::orderFor(const PortsState& state,
                                                      const ListSort& sort) {
  if (sort.keys.empty() || resultsViewFor(state) != ResultsView::list) return nullptr;
  if (!order_ || orderedRows_ != state.sharedRows() || !(orderedBy_ == sort)) {
    order_ = std::make_shared<const std::vector<std::uint32_t>>(sortedOrder(state.rows(), sort));
    orderedRows_ = state.sharedRows();
    orderedBy_ = sort;
  }
  return order_.get();
}

void RowSearch::search(std::shared_ptr<const PortsState> state) {
  const std::uint64_t search = ++searches_;
  if (running_) {
    queued_ = std::move(state);
    return;
  }
  start(std::move(state), search);
}

void RowSearch::start(std::shared_ptr<const PortsState> state, std::uint64_t search) {
  running_ = true;
  auto work = [state, order = orderedRows_ == state->sharedRows() ? order_ : nullptr] {
    return order ? state->filtered(*order) : state->filtered();
  };
  runtime::Future<FilteredRows> searched = runtime::runInBackground(std::move(work));
  searched.whenSettled(
      [self = QPointer<RowSearch>(this), search](const runtime::Future<FilteredRows>& done) {
        if (!self) return;
        self->running_ = false;
        if (std::shared_ptr<const PortsState> queued = std::move(self->queued_)) {
          // A newer search waited for this one, which is out of date: that one runs now, unless
          // the list was replaced meanwhile.
          self->queued_.reset();
          if (queued == self->latest_()) self->start(std::move(queued), self->searches_);
          return;
        }
        if (search != self->searches_) return;
        if (done.error()) {
          self->failed_();
          return;
        }
        self->found_(done.value());
      });
}

}  // namespace velkin
