#pragma once

#include <QImage>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>
#include <chrono>
#include <functional>
#include <memory>

namespace orvane::testing {

// Makes the process's QGuiApplication on Qt's offscreen platform (once).
void ensureGuiApplication();

// A real Qt Quick scene for UI tests: a window of a given size with a QML engine whose import
// path holds the project's QML modules.
class QuickScene {
 public:
  explicit QuickScene(QSize size = {1100, 760});
  ~QuickScene();

  QQmlEngine& engine() { return *engine_; }
  QQuickWindow& window() { return *window_; }

  // Creates `qml` (the text of a QML document) as the window's content, filling it; fails the
  // test on QML errors. `properties` are set before the component completes.
  QQuickItem* load(const QByteArray& qml, const QVariantMap& properties = {});

  // The item of the scene with this object name (searching items and their popups' content).
  QObject* find(const QString& objectName) const;
  QQuickItem* item(const QString& objectName) const;

  // Runs the loop until `done` holds or `timeout` passes; returns whether `done` holds.
  static bool waitFor(const std::function<bool()>& done,
                      std::chrono::milliseconds timeout = std::chrono::seconds(5));
  // Runs the loop for `duration`.
  static void pump(std::chrono::milliseconds duration);

  // Renders the window and returns the image.
  QImage grab();

 private:
  std::unique_ptr<QQmlEngine> engine_;
  std::unique_ptr<QQuickWindow> window_;
  std::unique_ptr<QQuickItem> root_;
};

}  // namespace orvane::testing
