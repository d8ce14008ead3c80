#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "product/src/logic/service/command_output_source.h"

namespace velkin {

// The listing commands on Windows: runs each command through the command interpreter of the
// system directory, with the console switched to UTF-8 first, and returns what it printed.
class WindowsCommandOutputSource : public CommandOutputSource {
 public:
  // How long one command may run before it is killed and the scan fails.
  static constexpr std::chrono::seconds kTimeLimit{60};

  runtime::Future<std::string> netstat() const override;
  runtime::Future<std::string> tasklist() const override;

 protected:
  // Runs `command` as cmd.exe /c "chcp 65001 >nul && <command>" and completes with its standard
  // output decoded as UTF-8. Fails when cmd.exe cannot be started or the time limit strikes, and
  // with CommandFailedError when the command exits with a non-zero code without printing
  // anything but white space on standard output. A non-zero exit with output keeps the output.
  runtime::Future<std::string> _run(std::string command) const;
};

// What _run does, with the time limit as a parameter.
runtime::Future<std::string> runInCommandInterpreter(std::string command,
                                                     std::chrono::milliseconds timeLimit);

// The failure text of a command that exited with `exitCode` and printed `standardError` (raw
// bytes: UTF-8, or the console's legacy code page when they are not valid UTF-8): the command,
// the exit code and the first line of standard error that is not blank.
std::string commandFailureText(const std::string& command, int exitCode,
                               std::string_view standardError);

// The full path of cmd.exe in the system directory, as UTF-8.
std::string systemCommandInterpreter();

}  // namespace velkin
