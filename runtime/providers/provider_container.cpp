#include "runtime/providers/provider_container.h"

#include <algorithm>

namespace runtime {
namespace detail {

Element::~Element() = default;

void Element::mount(ProviderContainer& container) {
  container_ = &container;
  Ref ref(container, this);
  building_ = true;
  compute(ref);
  building_ = false;
}

void Element::addDependent(Element* dependent) {
  if (std::find(dependents_.begin(), dependents_.end(), dependent) == dependents_.end()) {
    dependents_.push_back(dependent);
  }
}

std::uint64_t Element::addListener(std::function<void()> listener) {
  const auto id = nextListenerId_++;
  listeners_.emplace(id, std::move(listener));
  return id;
}

void Element::removeListener(std::uint64_t id) {
  listeners_.erase(id);
}

void Element::clearDependencies() {
  for (Element* dependency : dependencies_) {
    auto& list = dependency->dependents_;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
  }
  dependencies_.clear();
}

void Element::rebuild() {
  clearDependencies();
  Ref ref(*container_, this);
  building_ = true;
  const bool changed = compute(ref);
  building_ = false;
  if (changed) notifyChanged();
}

void Element::notifyChanged() {
  // Copies: rebuilding a dependent re-registers it, and a listener may unsubscribe.
  const auto dependents = dependents_;
  for (Element* dependent : dependents) dependent->rebuild();
  std::vector<std::uint64_t> ids;
  ids.reserve(listeners_.size());
  for (const auto& [id, listener] : listeners_) ids.push_back(id);
  for (auto id : ids) {
    auto it = listeners_.find(id);
    if (it != listeners_.end()) {
      auto listener = it->second;
      listener();
    }
  }
}

}  // namespace detail

detail::Element& Ref::dependOn(detail::Element& element) {
  if (!owner_ || !owner_->building()) {
    throw std::logic_error("watch is only allowed while a provider is being computed");
  }
  if (&element == owner_) throw std::logic_error("provider " + element.name() + " watches itself");
  element.addDependent(owner_);
  owner_->dependencies_.push_back(&element);
  return element;
}

ProviderContainer::ProviderContainer(std::vector<Override> overrides) {
  for (auto& entry : overrides) overrides_[entry.provider] = std::move(entry);
}

ProviderContainer::~ProviderContainer() {
  // Later nodes may depend on earlier ones: release them first.
  for (auto it = creationOrder_.rbegin(); it != creationOrder_.rend(); ++it) elements_.erase(*it);
}

detail::Element& ProviderContainer::elementOf(const ProviderBase& provider) {
  if (auto found = elements_.find(&provider); found != elements_.end()) {
    if (found->second->building()) {
      throw std::logic_error("cyclic dependency through provider " + provider.name());
    }
    return *found->second;
  }
  auto override = overrides_.find(&provider);
  std::unique_ptr<detail::Element> node =
      override != overrides_.end() ? override->second.makeElement() : provider.createElement();
  detail::Element& result = *node;
  elements_.emplace(&provider, std::move(node));
  creationOrder_.push_back(&provider);
  result.mount(*this);
  return result;
}

}  // namespace runtime
