#pragma once

#include <QObject>
#include <QQmlParserStatus>

#include "runtime/providers/provider_container.h"

class QQmlEngine;

namespace orvane {

// Connects the QML objects of one engine to the application's provider container: the root
// scope of the view tree. Objects that the engine creates find the container through it.
class ProviderScope final : public QObject {
  Q_OBJECT

 public:
  // Makes `container` the scope of `engine` for the engine's life. The container must outlive
  // every object the engine creates.
  static void attach(QQmlEngine& engine, runtime::ProviderContainer& container);

  // The container of the engine that created `object`. Throws std::logic_error when the object
  // was not created by an engine with a scope.
  static runtime::ProviderContainer& containerOf(const QObject& object);

 private:
  ProviderScope(QQmlEngine& engine, runtime::ProviderContainer& container);

  runtime::ProviderContainer& container_;
};

// Base of the objects that bring provider values to QML. It reaches the container once the
// object is complete (all its QML properties set) and then calls attached(), where a bridge
// reads its providers and subscribes to their changes.
class ProviderBridge : public QObject, public QQmlParserStatus {
  Q_OBJECT
  Q_INTERFACES(QQmlParserStatus)

 public:
  explicit ProviderBridge(QObject* parent = nullptr) : QObject(parent) {}

  void classBegin() override {}
  void componentComplete() override;

 protected:
  virtual void attached(runtime::ProviderContainer& container) = 0;
};

}  // namespace orvane
