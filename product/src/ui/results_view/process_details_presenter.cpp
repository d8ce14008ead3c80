#include "product/src/ui/results_view/process_details_presenter.h"

#include <QPointer>
#include <utility>

#include "core/src/ui/provider_bridge/provider_bridge.h"
#include "product/src/di/port_check_controller.h"
#include "product/src/ui/results_view/port_check_view_model.h"
#include "runtime/async/future.h"

namespace velkin {

using orvane::qText;

void ProcessDetailsPresenter::show(const PortRow& row, PortsState::Rows scan,
                                   runtime::ProviderContainer& container) {
  row_ = row;
  scan_ = std::move(scan);
  http_.reset();
  const std::uint64_t asked = ++asked_;
  if (row_->ownerStatus() != OwnerStatus::known || row_->pid() != 4) return;
  runtime::Future<HttpServiceFacts> http = container.read(portFactsSourceProvider)->httpService();
  http.whenSettled([self = QPointer<ProcessDetailsPresenter>(this), &container,
                    asked](const runtime::Future<HttpServiceFacts>& done) {
    // A failure leaves the note as it is: what HTTP.sys serves is an extra.
    if (!self || done.error() || asked != self->asked_) return;
    self->http_ = done.value();
    if (self->build(*container.read(appStringsProvider))) emit self->changed();
  });
}

bool ProcessDetailsPresenter::build(const AppStrings& strings) {
  if (!row_ || !scan_) return false;
  ProcessDetailsContent content = buildProcessDetails(*row_, *scan_, strings);
  ProcessDetailsView view;
  view.title = qText(content.title);
  std::vector<std::string> copyValues;
  for (DetailLine& line : content.lines) {
    view.lines.append(QVariant::fromValue(
        ProcessDetailLine{qText(line.label), qText(line.value), line.known, qText(line.copyName),
                          qText(line.shortenedNote), breaksOf(line.field)}));
    copyValues.push_back(std::move(line.copyValue));
  }
  copyValues_ = std::move(copyValues);
  view.portsHeading = qText(content.portsHeading);
  for (const std::string& port : content.ports) view.ports.append(qText(port));
  view.portsText = view.ports.join(QLatin1Char('\n'));
  view.copyPortsName = qText(content.copyPortsName);
  view.holdersHeading = qText(content.holdersHeading);
  for (const std::string& holder : content.holders) view.holders.append(qText(holder));
  view.note = content.note ? qText(*content.note) : QString();
  // The System process's ports that HTTP.sys serves are named with what serves them.
  if (http_) {
    if (const auto note = httpSysNote(*row_, *scan_, *http_, strings)) view.note = qText(*note);
  }
  view.relayNote = content.relayNote ? qText(*content.relayNote) : QString();
  view.relayCommand = content.relayCommand ? qText(*content.relayCommand) : QString();
  view.relayCommandHeading = qText(content.relayCommandHeading);
  view.copyCommandName = qText(content.copyCommandName);
  view.hasFileLocation = content.fileLocation.has_value();
  view.openFileLocationText = qText(content.openFileLocation);
  if (view == view_) return false;
  view_ = std::move(view);
  return true;
}

std::optional<QString> ProcessDetailsPresenter::copyValue(int line) const {
  if (line < 0 || std::size_t(line) >= copyValues_.size()) return std::nullopt;
  return qText(copyValues_[std::size_t(line)]);
}

}  // namespace velkin
