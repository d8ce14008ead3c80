#include "core/src/app/orvane_app/mount_orvane_app.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlExtensionPlugin>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <memory>
#include <stdexcept>

#include "core/src/app/orvane_app/desktop_brightness.h"
#include "core/src/ui/provider_bridge/provider_scope.h"

// The core's QML modules are static; linking this file brings them in.
Q_IMPORT_QML_PLUGIN(Orvane_UiPlugin)
Q_IMPORT_QML_PLUGIN(Orvane_BrandingPlugin)
Q_IMPORT_QML_PLUGIN(Orvane_AppPlugin)

namespace orvane {

QQuickItem* mountOrvaneApp(QQmlEngine& engine, QQuickWindow& window,
                           runtime::ProviderContainer& container, const QUrl& home,
                           DesktopBrightness& desktop) {
  QQuickStyle::setStyle("Material");
  engine.addImportPath("qrc:/qt/qml");
  ProviderScope::attach(engine, container);

  QQmlComponent component(&engine, QUrl("qrc:/qt/qml/Orvane/App/OrvaneApp.qml"));
  if (!component.isReady()) throw std::runtime_error(component.errorString().toStdString());
  std::unique_ptr<QObject> object(component.beginCreate(engine.rootContext()));
  auto* root = qobject_cast<QQuickItem*>(object.get());
  if (!root) throw std::runtime_error(component.errorString().toStdString());
  // The root fills the window's content and goes with it.
  QQmlEngine::setObjectOwnership(root, QQmlEngine::CppOwnership);
  root->setParentItem(window.contentItem());
  root->setParent(window.contentItem());
  component.setInitialProperties(root,
                                 {{"home", home}, {"desktop", QVariant::fromValue(&desktop)}});
  component.completeCreate();
  if (component.isError()) throw std::runtime_error(component.errorString().toStdString());
  return qobject_cast<QQuickItem*>(object.release());
}

}  // namespace orvane
