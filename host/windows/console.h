#pragma once

#include <cstdio>

namespace velkin {

// Creates a console and points standard output and standard error at it, then has the engine
// follow. Nothing changes when no console can be created.
void openDebugConsole();

// The second half of openDebugConsole: reopens standard output and error on "CONOUT$"; a stream
// whose reopen failed follows standard output's descriptor where there is one.
void pointStandardStreamsAtConsole();

// The console decision at start: the parent's console when there is one; otherwise a new one
// only under a debugger.
void connectConsole();

// Seam for tests: the runtime calls that point the standard streams at the console, by default
// freopen_s, _fileno (-1 for a stream that a failed reopen left closed) and _dup2. Returns the
// calls in use before.
struct StandardStreamCalls {
  errno_t (*reopen)(FILE** result, const char* path, const char* mode, FILE* stream);
  int (*descriptorOf)(FILE* stream);
  int (*duplicate)(int from, int to);
};
StandardStreamCalls standardStreamCallsForTesting(const StandardStreamCalls& calls);

}  // namespace velkin
