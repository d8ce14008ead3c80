#pragma once

#include <chrono>
#include <functional>

#include "product/src/logic/ending/end_request.h"
#include "product/src/logic/relays/windows/wsl_commands.h"
#include "runtime/async/future.h"

// Ending a Linux process inside a WSL distribution, from Windows: through wsl.exe, each PID an
// argument of its own (never a shell's text), with the same rule as any process that Velkin
// ends: it is checked to be the process that was listed just before it is signalled.
namespace velkin::windows_ending {

// How long a process asked to end (SIGTERM) is waited for before the outcome says it still
// runs, and how often it is looked at meanwhile.
inline constexpr std::chrono::milliseconds kWslPatience{3000};
inline constexpr std::chrono::milliseconds kWslPollInterval{500};

// Waits `duration` off the loop.
using Pause = std::function<runtime::Future<void>(std::chrono::milliseconds duration)>;
runtime::Future<void> pauseInBackground(std::chrono::milliseconds duration);

// Ends the request's targets, which run in the distribution each names: reads their stat
// (`wsl.exe -d NAME -e cat /proc/PID/stat …`) and, only when each is still the process it names
// (the same start tick, and the same command name as its program mark), signals them
// (`wsl.exe -d NAME -e kill -s TERM|KILL PID …`, as the distribution's default user), then looks
// until they are gone, for at most `patience`. A refusal of the distribution's own ("Operation
// not permitted") is EndOutcome::notAllowed; wsl.exe that cannot be run, failed in its words.
// Children are not part of it.
runtime::Future<EndReport> endInWsl(EndRequest request, windows_relays::WslRun run, Pause pause,
                                    std::chrono::milliseconds patience = kWslPatience);

}  // namespace velkin::windows_ending
