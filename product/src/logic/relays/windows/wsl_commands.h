#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "product/src/logic/relays/relay_owners.h"
#include "runtime/async/future.h"

// Asking WSL which of its processes listen on which port: wsl.exe by its full path, its
// arguments passed as data (never through a shell), each call under a time limit.
namespace velkin::windows_relays {

// How long one call of wsl.exe may run before it is stopped.
inline constexpr std::chrono::seconds kWslTimeLimit{10};

// What one call printed, and its exit code.
struct CommandRun {
  int exitCode = 0;
  std::string output;  // standard output, its bytes as they came
  std::string errors;  // standard error
};

// Runs wsl.exe with `arguments`. Fails when it cannot be started or the time limit strikes.
using WslRun = std::function<runtime::Future<CommandRun>(std::vector<std::string> arguments)>;

// The full path of wsl.exe in the system directory, as UTF-8.
std::string wslProgram();

// The system's own WslRun.
runtime::Future<CommandRun> runWsl(std::vector<std::string> arguments);

// The running distributions (`wsl.exe -l -q --running`), then each one's TCP listeners with their
// processes (`-d NAME -u root -e ss -tlnpH`, as root, who sees every process's sockets) and the
// stat of those processes (`-d NAME -e cat /proc/PID/stat …`), one distribution after the other.
// Only running distributions are asked, so none is started. Never fails: a wsl.exe that cannot
// be run gives its words as the facts' failure; a distribution that cannot be asked, no
// listeners.
runtime::Future<relays::WslFacts> askWsl(WslRun run);

}  // namespace velkin::windows_relays
