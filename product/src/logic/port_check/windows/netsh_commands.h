#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/async/future.h"

// Running netsh, the system's network shell, for a port check: by its full path, its console
// output decoded, and what it printed kept for a short while.
namespace velkin::windows_ports {

// How long one command may run before it is stopped.
inline constexpr std::chrono::seconds kNetshTimeLimit{15};
// How long what netsh printed is kept: a burst of checks (a search typed key by key) asks once,
// and a check a little later sees what changed.
inline constexpr std::chrono::seconds kNetshKeptFor{10};

// The full path of netsh.exe in the system directory, as UTF-8.
std::string netshProgram();

// A console program's output as UTF-8: as it is when it is UTF-8 already, else read in the
// console's code page `codePage` (what a program without a console of its own prints in).
std::string decodeConsoleOutput(std::string_view bytes, unsigned codePage);

// Runs netsh with `arguments` and completes with what it printed on its standard output,
// decoded in the console's code page; its exit code is not looked at (a command that fails
// says so in its words). Fails when it cannot be started or the time limit strikes.
runtime::Future<std::string> runNetsh(std::vector<std::string> arguments);

// What netsh printed for each command, kept for a short while. Loop thread only.
class NetshOutputs {
 public:
  using Run = std::function<runtime::Future<std::string>(std::vector<std::string> arguments)>;
  using Clock = std::function<std::chrono::steady_clock::time_point()>;

  NetshOutputs(Run run, Clock clock, std::chrono::milliseconds keptFor = kNetshKeptFor);

  // What netsh prints for `arguments`: from a run that started less than the kept time ago,
  // else from a new one. A run that fails gives an empty text (netsh's tables are optional)
  // and is not kept.
  runtime::Future<std::string> output(std::vector<std::string> arguments);

 private:
  struct Kept {
    std::chrono::steady_clock::time_point started;
    runtime::Future<std::optional<std::string>> output;
  };

  Run run_;
  Clock clock_;
  std::chrono::milliseconds keptFor_;
  std::map<std::vector<std::string>, Kept> kept_;
};

}  // namespace velkin::windows_ports
