#include "engine/src/project_paths.h"

#include <QCoreApplication>
#include <QDir>

namespace engine {

QString resolveAgainstProgramFolder(const QString& path) {
  if (path.isEmpty() || QDir::isAbsolutePath(path)) return QDir::cleanPath(path);
  return QDir::cleanPath(QDir(QCoreApplication::applicationDirPath()).filePath(path));
}

}  // namespace engine
