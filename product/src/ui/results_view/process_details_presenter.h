#pragma once

#include <QObject>
#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "product/src/l10n/app_strings.h"
#include "product/src/logic/models/ports_state.h"
#include "product/src/logic/port_check/port_facts.h"
#include "product/src/ui/results_view/process_details_view.h"
#include "runtime/providers/provider_container.h"

namespace velkin {

// The details view of one row's process: it keeps that row and the rows of its scan while the
// view is open, builds the view in the current language, asks what HTTP.sys serves for Windows'
// System process, and keeps each field's whole value for its copy button.
class ProcessDetailsPresenter : public QObject {
  Q_OBJECT

 public:
  explicit ProcessDetailsPresenter(QObject* parent = nullptr) : QObject(parent) {}

  // Shows the process of `row`, with `scan` the rows of its scan; the view follows through
  // build(). For the System process, what HTTP.sys serves is asked from `container`'s source,
  // and changed() follows its answer.
  void show(const PortRow& row, PortsState::Rows scan, runtime::ProviderContainer& container);
  // Builds the view again in `strings`; true when it changed. Nothing before show().
  bool build(const AppStrings& strings);

  const ProcessDetailsView& view() const { return view_; }
  // The row shown; none before show().
  const std::optional<PortRow>& row() const { return row_; }
  // The whole value that the copy button of the field at `line` copies; none beyond the fields.
  std::optional<QString> copyValue(int line) const;

 signals:
  // The view was built again by itself (an answer arrived).
  void changed();

 private:
  std::optional<PortRow> row_;
  PortsState::Rows scan_;
  // What HTTP.sys serves, and which asking is the latest.
  std::optional<HttpServiceFacts> http_;
  std::uint64_t asked_ = 0;
  ProcessDetailsView view_;
  std::vector<std::string> copyValues_;
};

}  // namespace velkin
