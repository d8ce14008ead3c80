#pragma once

class QAccessibleInterface;
class QObject;
class QString;

namespace velkin {

// Assistive technology reaches a program's windows through the top-level windows that have an
// accessible interface. The host's top-level window is a plain window that holds the engine's
// view as a child window, and has none of its own: without one, a screen reader finds the
// program with nothing in it. This makes the host window a frame, named by its title, whose
// one child is the view's own tree (EngineWindow::accessibleRoot() hands it out).
void installHostWindowAccessibility();

// The accessible interface for `object` when it is a host window (of `className`), else none.
// Installed by installHostWindowAccessibility(); the interface belongs to Qt's accessibility
// cache.
QAccessibleInterface* hostWindowAccessible(const QString& className, QObject* object);

}  // namespace velkin
