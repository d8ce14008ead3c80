#pragma once

#include <QObject>
#include <QTimer>
#include <memory>

#include "product/src/logic/host_names/host_names.h"
#include "product/src/ui/results_view/port_list_model.h"
#include "runtime/providers/provider_container.h"

namespace velkin {

// The names of remote addresses while the list shows them: the reverse lookups, and the rows told
// when names arrive, once those that arrive together have settled.
class ShownHostNames : public QObject {
  Q_OBJECT

 public:
  ShownHostNames(PortListModel& rows, QObject* parent = nullptr);

  // Names on or off, through `container`'s lookup; true when that changed.
  bool follow(bool on, runtime::ProviderContainer& container);
  // The names; null while they are off.
  const HostNames* names() const { return names_.get(); }

 private:
  PortListModel& rows_;
  std::unique_ptr<HostNames> names_;
  QTimer arrived_;
};

}  // namespace velkin
