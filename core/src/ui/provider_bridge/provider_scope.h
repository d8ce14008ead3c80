#pragma once

#include <QObject>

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

}  // namespace orvane
