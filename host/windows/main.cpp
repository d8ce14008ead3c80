// velkin.exe: opens the top-level window, which starts the UI engine and the application, and
// runs the message loop until the window is closed.
#include <windows.h>
// After windows.h, which it needs.
#include <objbase.h>

#include <memory>

#include "host/windows/command_line.h"
#include "host/windows/console.h"
#include "host/windows/engine_project.h"
#include "host/windows/engine_window.h"

int APIENTRY wWinMain(HINSTANCE, HINSTANCE, wchar_t*, int) {
  velkin::connectConsole();
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);

  velkin::EngineProject project = velkin::EngineProject::fromDataFolder(L"data");
  project.entryPointArguments = velkin::commandLineArgumentsUtf8();

  auto window = std::make_unique<velkin::EngineWindow>(project);
  const bool opened = window->open(L"velkin", {10, 10}, {1280, 720});
  if (opened) {
    window->setQuitOnDestroy(true);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0)) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
    CoUninitialize();
  }
  // 0 after a normal close; the application's code when it ended the program; 1 when the
  // window, the engine or the view could not be made.
  const int exitCode = opened ? window->exitCode() : 1;
  window.reset();
  return exitCode;
}
