#pragma once

namespace velkin {

// Creates a console and points standard output and standard error at it, then has the engine
// follow. Nothing changes when no console can be created.
void OpenDebugConsole();

// The console decision at start: the parent's console when there is one; otherwise a new one
// only under a debugger.
void ConnectConsole();

}  // namespace velkin
