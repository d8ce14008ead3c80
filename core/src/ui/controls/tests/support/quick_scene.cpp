#include "core/src/ui/controls/tests/support/quick_scene.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQuickStyle>
#include <QTest>

namespace orvane::testing {

namespace {

std::unique_ptr<QGuiApplication>& application() {
  static std::unique_ptr<QGuiApplication> app;
  return app;
}

// Ends the application before the process's exit handlers run, while Qt is still whole.
class GuiApplicationEnvironment final : public ::testing::Environment {
 public:
  void TearDown() override { application().reset(); }
};

// GoogleTest takes ownership of registered environments.
[[maybe_unused]] const auto* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new GuiApplicationEnvironment);

}  // namespace

void ensureGuiApplication() {
  auto& app = application();
  if (app) return;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "ui-test";
  static char* argv[] = {name, nullptr};
  app = std::make_unique<QGuiApplication>(argc, argv);
  QQuickStyle::setStyle("Material");
}

QuickScene::QuickScene(QSize size) {
  ensureGuiApplication();
  engine_ = std::make_unique<QQmlEngine>();
  engine_->addImportPath("qrc:/qt/qml");
  window_ = std::make_unique<QQuickWindow>();
  window_->resize(size);
  window_->show();
}

QuickScene::~QuickScene() {
  root_.reset();
  window_.reset();
  engine_.reset();
}

QQuickItem* QuickScene::load(const QByteArray& qml, const QVariantMap& properties) {
  QQmlComponent component(engine_.get());
  component.setData(qml, QUrl("qrc:/ui-test/Scene.qml"));
  if (!component.isReady()) {
    ADD_FAILURE() << component.errorString().toStdString();
    return nullptr;
  }
  std::unique_ptr<QObject> object(component.createWithInitialProperties(properties));
  if (!object) {
    ADD_FAILURE() << component.errorString().toStdString();
    return nullptr;
  }
  auto* item = qobject_cast<QQuickItem*>(object.get());
  if (!item) {
    ADD_FAILURE() << "the scene's root is not an item";
    return nullptr;
  }
  object.release();
  root_.reset(item);
  item->setParentItem(window_->contentItem());
  item->setSize(window_->size());
  QObject::connect(window_.get(), &QQuickWindow::widthChanged, item,
                   [item, this] { item->setWidth(window_->width()); });
  QObject::connect(window_.get(), &QQuickWindow::heightChanged, item,
                   [item, this] { item->setHeight(window_->height()); });
  return item;
}

QObject* QuickScene::find(const QString& objectName) const {
  if (root_ && root_->objectName() == objectName) return root_.get();
  if (root_) {
    if (auto* found = root_->findChild<QObject*>(objectName)) return found;
  }
  // Popups live in the window's overlay.
  return window_->contentItem()->findChild<QObject*>(objectName);
}

QQuickItem* QuickScene::item(const QString& objectName) const {
  return qobject_cast<QQuickItem*>(find(objectName));
}

bool QuickScene::waitFor(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
  QElapsedTimer timer;
  timer.start();
  while (!done()) {
    if (timer.elapsed() > timeout.count()) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QTest::qWait(5);
  }
  return true;
}

void QuickScene::pump(std::chrono::milliseconds duration) {
  QTest::qWait(int(duration.count()));
}

QImage QuickScene::grab() {
  return window_->grabWindow();
}

}  // namespace orvane::testing
