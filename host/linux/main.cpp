// velkin: the Linux host program. It builds the engine project from the "data" folder beside
// the program, opens the top-level window (which starts the engine and the application), and
// runs the event loop until the window is closed.

#include <QGuiApplication>
#include <cstdio>
#include <string>
#include <vector>

#include "host/linux/command_line.h"
#include "host/linux/display_check.h"
#include "host/linux/engine_project.h"
#include "host/linux/engine_window.h"
#include "host/linux/window_accessible.h"

int main(int argc, char** argv) {
  // Qt ends the process when no platform starts; say which display could not be used instead.
  velkin::DisplayCheck display = velkin::checkDisplay(velkin::thisSystem());
  if (display.failure) {
    std::fprintf(stderr, "%s\n", display.failure->c_str());
    return 1;
  }
  // The arguments belong to the application: Qt gets only the program name, so that none of
  // them is taken as one of Qt's own options, and the platform that the check reached.
  auto project = velkin::EngineProject::fromDataFolder("data");
  project.entryPointArguments = velkin::commandLineArgumentsUtf8(argc, argv);
  std::string platformOption = "-platform";
  std::string platform = display.platform.value_or("");
  std::vector<char*> qtArguments = {argv[0]};
  if (display.platform) {
    qtArguments.push_back(platformOption.data());
    qtArguments.push_back(platform.data());
  }
  int qtArgc = static_cast<int>(qtArguments.size());
  qtArguments.push_back(nullptr);
  QGuiApplication application(qtArgc, qtArguments.data());
  display.connection.reset();  // Qt holds its own connection now
  QGuiApplication::setQuitOnLastWindowClosed(false);
  velkin::installHostWindowAccessibility();

  auto window = std::make_unique<velkin::EngineWindow>(std::move(project));
  if (!window->open(QStringLiteral("velkin"), QPoint(10, 10), QSize(1280, 720))) return 1;
  window->setQuitOnClose(true);
  // 0 after a normal close; the application ends the loop with 1 when it cannot start.
  const int exitCode = QGuiApplication::exec();
  window.reset();
  return exitCode;
}
