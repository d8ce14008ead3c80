#pragma once

#include <QString>

namespace engine {

// A path of the project as the engine uses it: relative paths resolve against the folder of the
// running program, so the program finds its files wherever it is started from.
QString resolveAgainstProgramFolder(const QString& path);

}  // namespace engine
