#include "host/windows/console.h"

#include <io.h>
#include <windows.h>

#include <cstdio>
#include <iostream>

#include "engine/engine_api.h"

namespace velkin {
namespace {

ReopenFunction g_reopenOverride = nullptr;
DuplicateFunction g_duplicateOverride = nullptr;
DescriptorFunction g_descriptorOverride = nullptr;

int DescriptorOf(FILE* stream) {
  return g_descriptorOverride ? g_descriptorOverride(stream) : _fileno(stream);
}

errno_t Reopen(FILE** result, const char* path, const char* mode, FILE* stream) {
  if (g_reopenOverride) return g_reopenOverride(result, path, mode, stream);
  return freopen_s(result, path, mode, stream);
}

// Points descriptor `to` where descriptor `from` points, when `from` is open and another one.
// A failed reopen can leave a stream without a descriptor (-1), and duplicating that would end
// the process through the runtime's invalid-parameter handler.
void FollowDescriptor(int from, int to) {
  if (from < 0 || from == to) return;
  if (g_duplicateOverride) {
    g_duplicateOverride(from, to);
  } else {
    _dup2(from, to);
  }
}

}  // namespace

ReopenFunction ReopenFunctionForTesting(ReopenFunction f) {
  const ReopenFunction previous = g_reopenOverride;
  g_reopenOverride = f;
  return previous;
}

DescriptorFunction DescriptorFunctionForTesting(DescriptorFunction f) {
  const DescriptorFunction previous = g_descriptorOverride;
  g_descriptorOverride = f;
  return previous;
}

DuplicateFunction DuplicateFunctionForTesting(DuplicateFunction f) {
  const DuplicateFunction previous = g_duplicateOverride;
  g_duplicateOverride = f;
  return previous;
}

void PointStandardStreamsAtConsole() {
  FILE* stream = nullptr;
  if (Reopen(&stream, "CONOUT$", "w", stdout) != 0) {
    FollowDescriptor(DescriptorOf(stdout), 1);
  }
  if (Reopen(&stream, "CONOUT$", "w", stderr) != 0) {
    // Error output follows standard output when its own reopen failed.
    FollowDescriptor(DescriptorOf(stdout), 2);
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
