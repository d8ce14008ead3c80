#pragma once

// The reactive provider container.
//
// Providers are global constants that describe how to make a value:
//
//   const Provider<int> answerProvider("answerProvider", [](Ref&) { return 42; });
//   class CounterController : public Notifier<int> { int build() override { return 0; } ... };
//   const NotifierProvider<CounterController> counterProvider("counterProvider");
//
// A ProviderContainer makes each provider's value lazily, on its first read, and keeps it for the
// container's life. Inside a provider's computation (or a notifier's build()), `ref.watch(p)`
// returns p's value and records the dependency: when p's value is later replaced, the watcher is
// computed again (a notifier's build() runs again) and, if its own value changed, its watchers and
// listeners follow. `ref.read(p)` returns the value without a dependency. Views use listen().
//
// "Changed" means: for types with ==, not equal (shared_ptr handles compare by identity, so a
// state object counts as changed whenever it is another object); for types without ==, always.
//
// A computation that throws stores the error; every read or watch of that provider rethrows it.
// The root container takes value overrides at construction (provider.overrideWithValue(v)).
//
// Values are returned by value: provider values are meant to be cheap handles (shared_ptr to an
// immutable value, a pointer to a constant, an enumeration).
//
// Single-threaded: the container belongs to the loop thread.

#include <concepts>
#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace runtime {

class ProviderContainer;
class Ref;

namespace detail {

template <class T>
bool sameValue(const T& a, const T& b) {
  if constexpr (std::equality_comparable<T>) {
    return a == b;
  } else {
    return false;
  }
}

// One provider's live node in a container.
class Element {
 public:
  explicit Element(std::string name) : name_(std::move(name)) {}
  Element(const Element&) = delete;
  Element& operator=(const Element&) = delete;
  virtual ~Element();

  const std::string& name() const { return name_; }
  bool building() const { return building_; }

  // First computation.
  void mount(ProviderContainer& container);

  void addDependent(Element* dependent);
  std::uint64_t addListener(std::function<void()> listener);
  void removeListener(std::uint64_t id);

 protected:
  // Computes the value (watching through `ref`). Returns true when the value changed.
  virtual bool compute(Ref& ref) = 0;

  // Recomputes after a watched value was replaced, then notifies when the value changed.
  void rebuild();
  // Tells dependents and listeners that the value was replaced.
  void notifyChanged();

  ProviderContainer* container_ = nullptr;

 private:
  void clearDependencies();

  std::string name_;
  bool building_ = false;
  std::vector<Element*> dependencies_;
  std::vector<Element*> dependents_;
  std::map<std::uint64_t, std::function<void()>> listeners_;
  std::uint64_t nextListenerId_ = 1;

  friend class runtime::Ref;
};

template <class T>
class ValueElement final : public Element {
 public:
  using Create = std::function<T(Ref&)>;

  ValueElement(std::string name, Create create)
      : Element(std::move(name)), create_(std::move(create)) {}
  ValueElement(std::string name, T fixed) : Element(std::move(name)), value_(std::move(fixed)) {}

  T get() const {
    if (error_) std::rethrow_exception(error_);
    return *value_;
  }

 protected:
  bool compute(Ref& ref) override {
    if (!create_) return false;  // an override: the value never changes
    std::optional<T> next;
    std::exception_ptr error;
    try {
      next.emplace(create_(ref));
    } catch (...) {
      error = std::current_exception();
    }
    const bool changed = error || error_ || !value_ || !sameValue(*value_, *next);
    value_ = std::move(next);
    error_ = std::move(error);
    return changed;
  }

 private:
  Create create_;
  std::optional<T> value_;
  std::exception_ptr error_;
};

template <class S>
class NotifierHost {
 public:
  virtual ~NotifierHost() = default;
  virtual void setState(S next) = 0;
  virtual const S& state() const = 0;
  virtual Ref& ref() = 0;
};

}  // namespace detail

// A provider's identity is its address: define providers once, as global constants.
class ProviderBase {
 public:
  explicit ProviderBase(std::string name) : name_(std::move(name)) {}
  ProviderBase(const ProviderBase&) = delete;
  ProviderBase& operator=(const ProviderBase&) = delete;
  virtual ~ProviderBase() = default;

  const std::string& name() const { return name_; }
  virtual std::unique_ptr<detail::Element> createElement() const = 0;

 private:
  std::string name_;
};

// Replaces a provider's element in a root container.
struct Override {
  const ProviderBase* provider;
  std::function<std::unique_ptr<detail::Element>()> makeElement;
};

// A value provider: its value is the result of `create`.
template <class T>
class Provider final : public ProviderBase {
 public:
  using Value = T;
  using Create = std::function<T(Ref&)>;

  Provider(std::string name, Create create)
      : ProviderBase(std::move(name)), create_(std::move(create)) {}

  std::unique_ptr<detail::Element> createElement() const override {
    return std::make_unique<detail::ValueElement<T>>(name(), create_);
  }

  // The provider holds `value` instead of computing it.
  Override overrideWithValue(T value) const {
    return Override{this, [value = std::move(value), name = name()] {
                      return std::make_unique<detail::ValueElement<T>>(name, value);
                    }};
  }

 private:
  Create create_;
};

// Base of state controllers: build() gives the initial state, operations replace it whole.
template <class S>
class Notifier {
 public:
  using State = S;
  virtual ~Notifier() = default;

  // The initial state. May watch other providers through ref(); runs again when one of them is
  // replaced.
  virtual S build() = 0;

  const S& state() const { return host().state(); }

 protected:
  // Replaces the state; watchers and listeners follow when it is not the same as before.
  void setState(S next) { host().setState(std::move(next)); }
  Ref& ref() { return host().ref(); }

 private:
  detail::NotifierHost<S>& host() const {
    if (!host_) throw std::logic_error("notifier is not attached to a container");
    return *host_;
  }
  detail::NotifierHost<S>* host_ = nullptr;

 public:
  // Used by the container only.
  void attach(detail::NotifierHost<S>* host) { host_ = host; }
};

// A provider of a notifier N (derived from Notifier<State>) and its state.
template <class N>
class NotifierProvider final : public ProviderBase {
 public:
  using State = typename N::State;
  using Make = std::function<std::unique_ptr<N>()>;

  explicit NotifierProvider(
      std::string name, Make make = [] { return std::make_unique<N>(); })
      : ProviderBase(std::move(name)), make_(std::move(make)) {}

  std::unique_ptr<detail::Element> createElement() const override;

 private:
  Make make_;
};

// A provider's handle on the container during its computation and, for notifiers, afterwards.
class Ref {
 public:
  Ref(ProviderContainer& container, detail::Element* owner)
      : container_(container), owner_(owner) {}

  // The value, recording a dependency: only during a computation or build().
  template <class T>
  T watch(const Provider<T>& provider);
  template <class N>
  typename N::State watch(const NotifierProvider<N>& provider);

  // The value, without a dependency.
  template <class T>
  T read(const Provider<T>& provider);
  template <class N>
  typename N::State read(const NotifierProvider<N>& provider);
  template <class N>
  N& notifier(const NotifierProvider<N>& provider);

  ProviderContainer& container() { return container_; }

 private:
  detail::Element& dependOn(detail::Element& element);

  ProviderContainer& container_;
  detail::Element* owner_;
};

namespace detail {

template <class N>
class NotifierElement final : public Element, public NotifierHost<typename N::State> {
 public:
  using S = typename N::State;

  NotifierElement(std::string name, std::unique_ptr<N> notifier)
      : Element(std::move(name)), notifier_(std::move(notifier)) {
    static_cast<Notifier<S>&>(*notifier_).attach(this);
  }
  ~NotifierElement() override { static_cast<Notifier<S>&>(*notifier_).attach(nullptr); }

  N& notifier() { return *notifier_; }

  S get() const {
    if (error_) std::rethrow_exception(error_);
    return *state_;
  }

  void setState(S next) override {
    const bool changed = error_ || !state_ || !sameValue(*state_, next);
    error_ = nullptr;
    state_.emplace(std::move(next));
    if (changed && !building()) notifyChanged();
  }

  const S& state() const override {
    if (error_) std::rethrow_exception(error_);
    if (!state_) throw std::logic_error("notifier state read before build() finished");
    return *state_;
  }

  Ref& ref() override { return *ref_; }

 protected:
  bool compute(Ref& ref) override {
    ref_.emplace(ref);
    // The old state is set aside while build() runs, so that build() cannot read it.
    std::optional<S> previous;
    previous.swap(state_);
    const bool hadError = error_ != nullptr;
    error_ = nullptr;
    try {
      S initial = notifier_->build();
      state_.emplace(std::move(initial));
    } catch (...) {
      error_ = std::current_exception();
    }
    if (error_ || hadError || !previous) return true;
    return !sameValue(*previous, *state_);
  }

 private:
  std::unique_ptr<N> notifier_;
  std::optional<S> state_;
  std::exception_ptr error_;
  std::optional<Ref> ref_;
};

}  // namespace detail

template <class N>
std::unique_ptr<detail::Element> NotifierProvider<N>::createElement() const {
  return std::make_unique<detail::NotifierElement<N>>(name(), make_());
}

// Removes its listener when destroyed. Must not outlive the container.
class Subscription {
 public:
  Subscription() = default;
  Subscription(detail::Element* element, std::uint64_t id) : element_(element), id_(id) {}
  Subscription(Subscription&& other) noexcept
      : element_(std::exchange(other.element_, nullptr)), id_(other.id_) {}
  Subscription& operator=(Subscription&& other) noexcept {
    if (this != &other) {
      reset();
      element_ = std::exchange(other.element_, nullptr);
      id_ = other.id_;
    }
    return *this;
  }
  ~Subscription() { reset(); }
  void reset() {
    if (element_) element_->removeListener(id_);
    element_ = nullptr;
  }

 private:
  detail::Element* element_ = nullptr;
  std::uint64_t id_ = 0;
};

class ProviderContainer {
 public:
  explicit ProviderContainer(std::vector<Override> overrides = {});
  ProviderContainer(const ProviderContainer&) = delete;
  ProviderContainer& operator=(const ProviderContainer&) = delete;
  ~ProviderContainer();

  template <class T>
  T read(const Provider<T>& provider) {
    return element<detail::ValueElement<T>>(provider).get();
  }
  template <class N>
  typename N::State read(const NotifierProvider<N>& provider) {
    return element<detail::NotifierElement<N>>(provider).get();
  }
  template <class N>
  N& notifier(const NotifierProvider<N>& provider) {
    return element<detail::NotifierElement<N>>(provider).notifier();
  }

  // Calls `onChange` after every replacement of the provider's value (not for the first one).
  template <class P>
  [[nodiscard]] Subscription listen(const P& provider, std::function<void()> onChange) {
    detail::Element& node = elementOf(provider);
    return Subscription(&node, node.addListener(std::move(onChange)));
  }

  // The provider's node, made and computed on first use.
  detail::Element& elementOf(const ProviderBase& provider);

 private:
  template <class E>
  E& element(const ProviderBase& provider) {
    return static_cast<E&>(elementOf(provider));
  }

  std::unordered_map<const ProviderBase*, Override> overrides_;
  std::unordered_map<const ProviderBase*, std::unique_ptr<detail::Element>> elements_;
  std::vector<const ProviderBase*> creationOrder_;
};

template <class T>
T Ref::watch(const Provider<T>& provider) {
  return static_cast<detail::ValueElement<T>&>(dependOn(container_.elementOf(provider))).get();
}
template <class N>
typename N::State Ref::watch(const NotifierProvider<N>& provider) {
  return static_cast<detail::NotifierElement<N>&>(dependOn(container_.elementOf(provider))).get();
}
template <class T>
T Ref::read(const Provider<T>& provider) {
  return container_.read(provider);
}
template <class N>
typename N::State Ref::read(const NotifierProvider<N>& provider) {
  return container_.read(provider);
}
template <class N>
N& Ref::notifier(const NotifierProvider<N>& provider) {
  return container_.notifier(provider);
}

}  // namespace runtime
