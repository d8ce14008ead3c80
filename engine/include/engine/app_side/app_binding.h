#pragma once

#include <QObject>
#include <functional>
#include <memory>
#include <vector>

#include "engine/app_side/method_channel.h"
#include "engine/app_side/qt_event_loop.h"
#include "engine/engine_api.h"

class QQmlEngine;
class QQuickWindow;

namespace engine {

// The application's binding to the engine that runs it: the application's event loop on the
// engine's UI loop, the method channels to the plugins, and the engine's QML engine and window.
// Made by the first ensureInitialized() inside the application's entry point; ends with the
// engine, after the application's own shutdown handlers.
class AppBinding final {
 public:
  // The binding of the engine that runs this application, made on first use. Throws
  // std::logic_error outside an application started by an engine.
  static AppBinding& ensureInitialized();
  // The binding, when one exists.
  static AppBinding* instance();

  struct ConstructionToken {
   private:
    ConstructionToken() = default;
    friend class AppBinding;
  };
  AppBinding(VelkinEngine* engine, ConstructionToken);
  AppBinding(const AppBinding&) = delete;
  AppBinding& operator=(const AppBinding&) = delete;
  ~AppBinding();

  VelkinEngine* engine() const { return engine_; }
  MethodChannels& channels() { return channels_; }
  QQmlEngine& qmlEngine() const;
  QQuickWindow& window() const;

  // The desktop's light or dark preference, and its changes while `context` lives.
  bool desktopPrefersDark() const;
  void onDesktopAppearanceChanged(QObject* context, std::function<void(bool dark)> onChange);

  // Runs when the engine ends, latest first, before the loop goes away.
  void addShutdownHandler(std::function<void()> handler);

 private:
  static void shutDown();

  VelkinEngine* engine_;
  std::unique_ptr<QtEventLoop> loop_;
  MethodChannels channels_;
  std::vector<std::function<void()>> shutdownHandlers_;
};

}  // namespace engine
