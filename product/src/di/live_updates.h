#pragma once

#include "runtime/async/future.h"
#include "runtime/providers/provider_container.h"

namespace velkin {

// Whether the port list follows the machine by itself (live mode): read from the settings store
// at start ("liveUpdates", off when missing or not true/false), written back on every change.
class LiveUpdatesController : public runtime::Notifier<bool> {
 public:
  bool build() override;

  // Makes `on` current at once, then completes when the settings store has written it.
  runtime::Future<void> set(bool on);
};

extern const runtime::NotifierProvider<LiveUpdatesController> liveUpdatesProvider;

}  // namespace velkin
