#include "core/src/ui/provider_bridge/provider_bridge.h"

#include "core/src/ui/provider_bridge/provider_scope.h"

namespace orvane {

QString qText(std::string_view text) {
  return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

ProviderBridge::ProviderBridge(QObject* parent) : QObject(parent) {}

ProviderBridge::~ProviderBridge() = default;

void ProviderBridge::componentComplete() {
  container_ = &ProviderScope::containerOf(*this);
  for (const Watch& watch : watches_) {
    subscriptions_.push_back(watch(*container_, [this] { rebuild(); }));
  }
  rebuild();
  attached();
}

void ProviderBridge::emitAssigned() {
  // A signal's receivers may rebuild the bridge again; what that assigns is sent by its own call.
  std::vector<std::function<void()>> queued = std::move(assigned_);
  assigned_.clear();
  for (const auto& send : queued) send();
}

}  // namespace orvane
