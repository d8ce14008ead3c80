#include "core/src/ui/provider_bridge/provider_scope.h"

#include <QQmlEngine>
#include <stdexcept>

namespace orvane {

namespace {
constexpr const char* kScopeName = "orvaneProviderScope";
}

ProviderScope::ProviderScope(QQmlEngine& engine, runtime::ProviderContainer& container)
    : QObject(&engine), container_(container) {
  setObjectName(kScopeName);
}

void ProviderScope::attach(QQmlEngine& engine, runtime::ProviderContainer& container) {
  if (engine.findChild<ProviderScope*>(kScopeName, Qt::FindDirectChildrenOnly)) {
    throw std::logic_error("the engine already has a provider scope");
  }
  // Owned by the engine through its parent.
  new ProviderScope(engine, container);
}

runtime::ProviderContainer& ProviderScope::containerOf(const QObject& object) {
  const QQmlEngine* engine = qmlEngine(&object);
  const auto* scope =
      engine ? engine->findChild<ProviderScope*>(kScopeName, Qt::FindDirectChildrenOnly) : nullptr;
  if (!scope) throw std::logic_error("the object was not created inside a provider scope");
  return scope->container_;
}

}  // namespace orvane
