#include "host/windows/console.h"

#include <io.h>
#include <windows.h>

#include <cstdio>
#include <iostream>

#include "engine/engine_api.h"

namespace velkin {
namespace {

ReopenFunction g_reopenOverride = nullptr;

errno_t Reopen(FILE** result, const char* path, const char* mode, FILE* stream) {
  if (g_reopenOverride) return g_reopenOverride(result, path, mode, stream);
  return freopen_s(result, path, mode, stream);
}

// Points descriptor `to` where descriptor `from` points, when `from` is open and another one.
// A failed reopen can leave a stream without a descriptor (-1), and duplicating that would end
// the process through the runtime's invalid-parameter handler.
void FollowDescriptor(int from, int to) {
  if (from >= 0 && from != to) _dup2(from, to);
}

}  // namespace

ReopenFunction ReopenFunctionForTesting(ReopenFunction f) {
  const ReopenFunction previous = g_reopenOverride;
  g_reopenOverride = f;
  return previous;
}

void PointStandardStreamsAtConsole() {
  FILE* stream = nullptr;
  if (Reopen(&stream, "CONOUT$", "w", stdout) != 0) {
    FollowDescriptor(_fileno(stdout), 1);
  }
  if (Reopen(&stream, "CONOUT$", "w", stderr) != 0) {
    // Error output follows standard output when its own reopen failed.
    FollowDescriptor(_fileno(stdout), 2);
  }
  std::ios::sync_with_stdio(true);
  velkin_engine_resync_output_streams();
}

void OpenDebugConsole() {
  if (!AllocConsole()) return;
  PointStandardStreamsAtConsole();
}

void ConnectConsole() {
  if (!AttachConsole(ATTACH_PARENT_PROCESS) && IsDebuggerPresent()) {
    OpenDebugConsole();
  }
}

}  // namespace velkin
