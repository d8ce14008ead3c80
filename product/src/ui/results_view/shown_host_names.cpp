#include "product/src/ui/results_view/shown_host_names.h"

#include <chrono>

#include "product/src/di/host_names_provider.h"

namespace velkin {

namespace {

// Names that arrive together are shown together.
constexpr std::chrono::milliseconds kNamesSettle{150};

}  // namespace

ShownHostNames::ShownHostNames(PortListModel& rows, QObject* parent)
    : QObject(parent), rows_(rows) {
  arrived_.setSingleShot(true);
  arrived_.setInterval(kNamesSettle);
  connect(&arrived_, &QTimer::timeout, this, [this] { rows_.hostNamesArrived(); });
}

bool ShownHostNames::follow(bool on, runtime::ProviderContainer& container) {
  if (on == (names_ != nullptr)) return false;
  if (on) {
    names_ = std::make_unique<HostNames>(container.read(reverseLookupProvider));
    names_->setOnNamed([this] {
      if (!arrived_.isActive()) arrived_.start();
    });
  }
  rows_.setHostNames(on ? names_.get() : nullptr);
  if (!on) {
    arrived_.stop();
    names_.reset();
  }
  return true;
}

}  // namespace velkin
