#pragma once

// What the application library gets from the engine on a Qt platform, beyond the C contract:
// the QML engine and the window its views are drawn in, the desktop's light or dark preference,
// and a call when the engine ends. Everything here is for the UI thread.
//
// Outside Windows the native window of a view (velkin_view_native_window) is the view's QWindow,
// as a pointer value: a Qt host makes it a child of its own top-level QWindow. On Windows it is
// the HWND of the view's container, and windowOfNativeHandle finds the Qt window inside it.

#include <QMetaObject>
#include <functional>
#include <string>
#include <vector>

#include "engine/engine_api.h"

class QObject;
class QQmlEngine;
class QQuickWindow;
class QWindow;

namespace engine {

// The QML engine that builds the application's views; null for a null engine.
VELKIN_ENGINE_EXPORT QQmlEngine* qmlEngineOf(VelkinEngine* engine);

// The window the application's views are drawn in; null before the engine has a view.
VELKIN_ENGINE_EXPORT QQuickWindow* viewWindowOf(VelkinEngine* engine);

// The QWindow behind a view's native window value.
VELKIN_ENGINE_EXPORT QWindow* windowOfNativeHandle(VelkinNativeWindow handle);

// The arguments the host handed to the application (after the program path).
VELKIN_ENGINE_EXPORT std::vector<std::string> entryPointArgumentsOf(VelkinEngine* engine);

// Whether the desktop asks for dark colours now; `onChange` hears every later change while
// `context` lives.
VELKIN_ENGINE_EXPORT bool desktopPrefersDark(VelkinEngine* engine);
VELKIN_ENGINE_EXPORT QMetaObject::Connection onDesktopAppearanceChanged(
    VelkinEngine* engine, QObject* context, std::function<void(bool dark)> onChange);

// Called once when the engine ends, latest first, while its view still exists; the
// application takes its views and state down here.
VELKIN_ENGINE_EXPORT void addShutdownHandler(VelkinEngine* engine, std::function<void()> handler);

}  // namespace engine
