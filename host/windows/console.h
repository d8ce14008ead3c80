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

// Seam for tests: the function that points one descriptor where another points. Null (the
// default) means _dup2. Returns the previous one.
using DuplicateFunction = int (*)(int from, int to);
DuplicateFunction DuplicateFunctionForTesting(DuplicateFunction f);

// Seam for tests: the descriptor of a stream. Null (the default) means _fileno, which gives -1
// for a stream that a failed reopen left closed.
using DescriptorFunction = int (*)(FILE* stream);
DescriptorFunction DescriptorFunctionForTesting(DescriptorFunction f);

}  // namespace velkin
