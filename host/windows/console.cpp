#include "host/windows/console.h"

#include <io.h>
#include <windows.h>

#include <cstdio>
#include <iostream>

#include "engine/engine_api.h"

namespace velkin {

void OpenDebugConsole() {
  if (!AllocConsole()) return;
  FILE* stream = nullptr;
  if (freopen_s(&stream, "CONOUT$", "w", stdout) != 0) {
    _dup2(_fileno(stdout), 1);
  }
  if (freopen_s(&stream, "CONOUT$", "w", stderr) != 0) {
    // Error output follows standard output when its own reopen failed.
    _dup2(_fileno(stdout), 2);
  }
  std::ios::sync_with_stdio(true);
  velkin_engine_resync_output_streams();
}

void ConnectConsole() {
  if (!AttachConsole(ATTACH_PARENT_PROCESS) && IsDebuggerPresent()) {
    OpenDebugConsole();
  }
}

}  // namespace velkin
