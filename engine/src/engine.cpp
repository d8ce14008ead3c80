#include "engine/src/engine.h"

#include <QCoreApplication>
#include <QDir>
#include <QMetaObject>
#include <QQmlComponent>

#include "engine/src/view.h"
#if defined(_WIN32)
#include "engine/src/windows_app_mode.h"
#endif

namespace engine {
namespace {

Engine* runningApplicationEngine = nullptr;

}  // namespace

Engine::Engine(ResolvedProject project)
    : project_(std::move(project)),
      qml_(std::make_unique<QQmlEngine>()),
      appearance_(DesktopAppearance::createForPlatform()),
      library_(project_.applicationLibraryPath, project_.entryPoint) {
  // QML modules linked into the application library live in its resources.
  qml_->addImportPath(QStringLiteral("qrc:/qt/qml"));
  // The asset folder holds the application's QML modules and files.
  if (!project_.assetsPath.isEmpty()) {
    qml_->addImportPath(project_.assetsPath);
    qml_->setBaseUrl(QUrl::fromLocalFile(QDir(project_.assetsPath).absolutePath() + '/'));
  }
  // Qt Quick's own QML types, registered before the view exists. Qt Quick looks up its
  // accessibility properties (roles and names) through them once, at the first question
  // assistive technology asks about an item; a question before their registration would leave
  // every role and name empty for the program's lifetime.
  QQmlComponent quickTypes(qml_.get());
  quickTypes.setData("import QtQuick\nItem {}", QUrl());
}

Engine::~Engine() {
  shutDown();
  view_ = nullptr;
}

void Engine::attachView(View* view) {
  view_ = view;
  if (view_ && pendingNextFrame_) view_->setNextFrameCallback(std::exchange(pendingNextFrame_, {}));
}

void Engine::startApplication() {
  runningApplicationEngine = this;
  library_.callEntryPoint();
}

Engine* Engine::applicationEngine() {
  return runningApplicationEngine;
}

void Engine::setNextFrameCallback(std::function<void()> callback) {
  if (view_) {
    view_->setNextFrameCallback(std::move(callback));
  } else {
    pendingNextFrame_ = std::move(callback);
  }
}

PluginRegistrar& Engine::registrar(const std::string& pluginName) {
  auto& slot = registrars_[pluginName];
  if (!slot) slot = std::make_unique<PluginRegistrar>(*this, pluginName);
  return *slot;
}

void Engine::setExitHandler(std::function<void(int)> handler) {
  exitHandler_ = std::move(handler);
}

void Engine::requestExit(int exitCode) {
  if (shutDown_) return;
  // The QML engine is the context: a request still queued when the engine ends is dropped.
  QMetaObject::invokeMethod(
      qml_.get(),
      [this, exitCode] {
        if (shutDown_) return;
        if (exitHandler_) {
          exitHandler_(exitCode);
        } else {
          QCoreApplication::exit(exitCode);
        }
      },
      Qt::QueuedConnection);
}

#if defined(_WIN32)
bool Engine::offerWindowMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam,
                                LRESULT* result) {
  if (shutDown_) return false;
  // Heard, not claimed: the host re-themes its title bar from the same message.
  if (WindowsAppMode::announcesAppModeChange(message, lparam)) appearance_->refresh();
  for (auto& [name, registrar] : registrars_) {
    if (registrar->offerMessage(window, message, wparam, lparam, result)) return true;
  }
  return false;
}
#endif

void Engine::addShutdownHandler(std::function<void()> handler) {
  if (shutDown_) return;
  shutdownHandlers_.push_back(std::move(handler));
}

void Engine::shutDown() {
  if (shutDown_) return;
  shutDown_ = true;
  while (!shutdownHandlers_.empty()) {
    auto handler = std::move(shutdownHandlers_.back());
    shutdownHandlers_.pop_back();
    handler();
  }
  channels_.close();
  for (auto& [name, registrar] : registrars_) registrar->notifyDestroyed();
  if (view_) view_->setNextFrameCallback(nullptr);
  pendingNextFrame_ = nullptr;
  exitHandler_ = nullptr;
  if (runningApplicationEngine == this) runningApplicationEngine = nullptr;
}

}  // namespace engine
