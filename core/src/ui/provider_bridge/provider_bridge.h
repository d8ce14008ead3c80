#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/providers/provider_container.h"

namespace orvane {

// A text of the logic (UTF-8) as a Qt string.
QString qText(std::string_view text);

// Base of the objects that bring provider values to QML. A bridge names the providers it
// watches (watch(), in its constructor). Once the object is complete (all its QML properties
// set) it reaches the container of its engine, listens to those providers and builds its
// content with rebuild(); every later change of one of them rebuilds it again. attached()
// follows the first build.
//
// rebuild() stores each property's new value with assign(), which remembers the notify signal
// of every property whose value differs, and then sends those signals with emitAssigned(): a
// property's signal fires when, and only when, its value changed, and every binding that
// reacts to one of them already sees all the new values.
class ProviderBridge : public QObject, public QQmlParserStatus {
  Q_OBJECT
  QML_ANONYMOUS
  Q_INTERFACES(QQmlParserStatus)

 public:
  explicit ProviderBridge(QObject* parent = nullptr);
  ~ProviderBridge() override;

  void classBegin() override {}
  void componentComplete() override;

 protected:
  // Rebuilds the bridge on every change of `provider` (a provider of static storage).
  template <class P>
  void watch(const P& provider) {
    watches_.push_back(
        [&provider](runtime::ProviderContainer& container, std::function<void()> onChange) {
          return container.listen(provider, std::move(onChange));
        });
  }

  // Reads the watched providers and updates the properties.
  virtual void rebuild() = 0;
  // Once, right after the first rebuild().
  virtual void attached() {}

  // The container of the engine; null until the object is complete.
  runtime::ProviderContainer* container() const { return container_; }

  // Stores `value` in `field`; when that changes the field, `notify` is sent by the next
  // emitAssigned().
  template <class T, class Bridge>
  void assign(T& field, T value, void (Bridge::*notify)()) {
    if (field == value) return;
    field = std::move(value);
    notifyLater(notify);
  }
  // Sends `notify` with the next emitAssigned(): for a property whose value a part of the bridge
  // keeps, and which that part says has changed.
  template <class Bridge>
  void notifyLater(void (Bridge::*notify)()) {
    assigned_.push_back([this, notify] { (static_cast<Bridge*>(this)->*notify)(); });
  }
  // Sends the signals of the fields that assign() changed, in the order they were assigned.
  void emitAssigned();

 private:
  using Watch =
      std::function<runtime::Subscription(runtime::ProviderContainer&, std::function<void()>)>;

  std::vector<Watch> watches_;
  runtime::ProviderContainer* container_ = nullptr;
  std::vector<runtime::Subscription> subscriptions_;
  std::vector<std::function<void()>> assigned_;
};

}  // namespace orvane
