// velkin: the Linux host program. It builds the engine project from the "data" folder beside
// the program, opens the top-level window (which starts the engine and the application), and
// runs the event loop until the window is closed.

#include <QGuiApplication>
#include <cstdio>

#include "host/linux/command_line.h"
#include "host/linux/display_check.h"
#include "host/linux/engine_project.h"
#include "host/linux/engine_window.h"

int main(int argc, char** argv) {
  // Without a display Qt would abort; say what is missing instead.
  if (const auto missing = velkin::missingDisplay()) {
    std::fprintf(stderr, "%s\n", missing->c_str());
    return 1;
  }
  // The arguments belong to the application: Qt gets only the program name, so that none of
  // them is taken as one of Qt's own options.
  auto project = velkin::EngineProject::fromDataFolder("data");
  project.entryPointArguments = velkin::commandLineArgumentsUtf8(argc, argv);
  int qtArgc = 1;
  char* qtArgv[] = {argv[0], nullptr};
  QGuiApplication application(qtArgc, qtArgv);
  QGuiApplication::setQuitOnLastWindowClosed(false);

  auto window = std::make_unique<velkin::EngineWindow>(std::move(project));
  if (!window->open(QStringLiteral("velkin"), QPoint(10, 10), QSize(1280, 720))) return 1;
  window->setQuitOnClose(true);
  // 0 after a normal close; the application ends the loop with 1 when it cannot start.
  const int exitCode = QGuiApplication::exec();
  window.reset();
  return exitCode;
}
