#include "core/src/app/bootstrap/engine_ui_toolkit.h"

#include <QCoreApplication>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <memory>

#include "core/src/app/bootstrap/orvane_bootstrap.h"
#include "core/src/app/orvane_app/desktop_brightness.h"
#include "core/src/app/orvane_app/mount_orvane_app.h"
#include "engine/app_side/app_binding.h"

namespace orvane {
namespace {

// What mounting leaves behind, kept until the engine ends.
struct MountedRoot {
  std::unique_ptr<runtime::ProviderContainer> container;
  std::unique_ptr<DesktopBrightness> desktop;
  QPointer<QQuickItem> root;

  // The views go before the providers they read.
  void unmount(QQmlEngine& engine) {
    if (root) std::unique_ptr<QQuickItem>(root.data()).reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    engine.collectGarbage();
    desktop.reset();
    container.reset();
  }
};

}  // namespace

EngineUiToolkit& EngineUiToolkit::instance() {
  static EngineUiToolkit toolkit;
  return toolkit;
}

void EngineUiToolkit::ensureInitialized() {
  engine::AppBinding::ensureInitialized();
}

runtime::Future<nlohmann::ordered_json> EngineUiToolkit::invokeMethod(
    const std::string& channel, const std::string& method,
    const nlohmann::ordered_json& arguments) {
  return engine::AppBinding::ensureInitialized().channels().invoke(channel, method, arguments);
}

void EngineUiToolkit::mountRoot(std::vector<runtime::Override> overrides, HomeBuilder home) {
  auto& binding = engine::AppBinding::ensureInitialized();
  auto mounted = std::make_shared<MountedRoot>();
  mounted->container = std::make_unique<runtime::ProviderContainer>(std::move(overrides));
  mounted->desktop = std::make_unique<DesktopBrightness>(binding.desktopPrefersDark());
  binding.onDesktopAppearanceChanged(
      mounted->desktop.get(),
      [desktop = mounted->desktop.get()](bool dark) { desktop->setPrefersDark(dark); });
  QQmlEngine& qml = binding.qmlEngine();
  binding.addShutdownHandler([mounted, &qml] { mounted->unmount(qml); });

  const QUrl document = documentOf(home(BuildContext{*mounted->container}));
  mounted->root =
      mountOrvaneApp(qml, binding.window(), *mounted->container, document, *mounted->desktop);
}

QUrl EngineUiToolkit::documentOf(const ViewType& view) {
  const QString folder = QString::fromStdString(view.module).replace('.', '/');
  return QUrl(
      QStringLiteral("qrc:/qt/qml/%1/%2.qml").arg(folder, QString::fromStdString(view.name)));
}

runtime::Future<void> OrvaneBootstrap::run(AppSpec spec, HomeBuilder home,
                                           std::vector<runtime::Override> overrides) {
  return run(EngineUiToolkit::instance(), std::move(spec), std::move(home), std::move(overrides));
}

}  // namespace orvane
