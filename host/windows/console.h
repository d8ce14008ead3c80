#pragma once

#include <cstdio>

namespace velkin {

// Creates a console and points standard output and standard error at it, then has the engine
// follow. Nothing changes when no console can be created.
void OpenDebugConsole();

// The second half of OpenDebugConsole: reopens standard output and error on "CONOUT$"; a stream
// whose reopen failed follows standard output's descriptor where there is one.
void PointStandardStreamsAtConsole();

// The console decision at start: the parent's console when there is one; otherwise a new one
// only under a debugger.
void ConnectConsole();

// Seam for tests: the function that reopens a standard stream. Null (the default) means
// freopen_s. Returns the previous one.
using ReopenFunction = errno_t (*)(FILE** result, const char* path, const char* mode, FILE* stream);
ReopenFunction ReopenFunctionForTesting(ReopenFunction f);

}  // namespace velkin
