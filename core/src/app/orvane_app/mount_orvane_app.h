#pragma once

// Start-up's entry into the views: mounts the application root into a Qt Quick window.

#include <QUrl>

class QQmlEngine;
class QQuickItem;
class QQuickWindow;

namespace runtime {
class ProviderContainer;
}

namespace orvane {

class DesktopBrightness;

// Mounts the application root (OrvaneApp) with `home` below it, filling `window`.
//  - `engine` builds the window's views. The toolkit's Material style is chosen here, so the
//    engine must not have built any of the toolkit's controls before.
//  - `container` holds the providers with start-up's overrides. It must outlive the window and
//    every object of the engine.
//  - `home` is the QML document of the home view, made once below the root (so it sees the
//    root's theme, language and provider container); for example
//    qrc:/qt/qml/Velkin/Main/VelkinHome.qml. Its modules must be linked into the program.
//  - `desktop` is the desktop's light or dark preference, which the caller keeps current while
//    the window lives.
// Returns the root item; it belongs to the window's content item. Throws std::runtime_error
// with the QML errors when the root cannot be made.
QQuickItem* mountOrvaneApp(QQmlEngine& engine, QQuickWindow& window,
                           runtime::ProviderContainer& container, const QUrl& home,
                           DesktopBrightness& desktop);

}  // namespace orvane
