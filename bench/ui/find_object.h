#pragma once

#include <QObject>
#include <QQuickItem>

namespace velkin::bench {

// The object named `name` at or below `root`, through its children and, for an item, its child
// items; null when there is none.
inline QObject* findObject(QObject* root, const char* name) {
  if (root->objectName() == QLatin1String(name)) return root;
  for (QObject* child : root->children()) {
    if (QObject* found = findObject(child, name)) return found;
  }
  if (auto* item = qobject_cast<QQuickItem*>(root)) {
    for (QQuickItem* child : item->childItems()) {
      if (QObject* found = findObject(child, name)) return found;
    }
  }
  return nullptr;
}

}  // namespace velkin::bench
