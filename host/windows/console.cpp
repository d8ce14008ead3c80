#include "host/windows/console.h"

#include <io.h>
#include <windows.h>

#include <cstdio>
#include <iostream>
#include <utility>

#include "engine/engine_api.h"

namespace velkin {
namespace {

// The runtime's own calls, unless a test put others in their place.
StandardStreamCalls g_calls{&freopen_s, &_fileno, &_dup2};

// Points descriptor `to` where descriptor `from` points, when `from` is open and another one.
// A failed reopen can leave a stream without a descriptor (-1), and duplicating that would end
// the process through the runtime's invalid-parameter handler.
void followDescriptor(int from, int to) {
  if (from >= 0 && from != to) g_calls.duplicate(from, to);
}

}  // namespace

StandardStreamCalls standardStreamCallsForTesting(const StandardStreamCalls& calls) {
  return std::exchange(g_calls, calls);
}

void pointStandardStreamsAtConsole() {
  FILE* stream = nullptr;
  if (g_calls.reopen(&stream, "CONOUT$", "w", stdout) != 0) {
    followDescriptor(g_calls.descriptorOf(stdout), 1);
  }
  if (g_calls.reopen(&stream, "CONOUT$", "w", stderr) != 0) {
    // Error output follows standard output when its own reopen failed.
    followDescriptor(g_calls.descriptorOf(stdout), 2);
  }
  std::ios::sync_with_stdio(true);
  velkin_engine_resync_output_streams();
}

void openDebugConsole() {
  if (!AllocConsole()) return;
  pointStandardStreamsAtConsole();
}

void connectConsole() {
  if (!AttachConsole(ATTACH_PARENT_PROCESS) && IsDebuggerPresent()) {
    openDebugConsole();
  }
}

}  // namespace velkin
