#pragma once

#include <chrono>
#include <string>

#include "product/src/logic/service/port_scan_source.h"

namespace velkin {

// The scan source on Windows: runs each command through the command interpreter of the system
// directory, with the console switched to UTF-8 first, and returns what it printed.
class WindowsPortScanSource : public PortScanSource {
 public:
  // How long one command may run before it is killed and the scan fails.
  static constexpr std::chrono::seconds kTimeLimit{60};

  runtime::Future<std::string> netstat() const override;
  runtime::Future<std::string> tasklist() const override;

 protected:
  // Runs `command` as cmd.exe /c "chcp 65001 >nul && <command>" and completes with its standard
  // output decoded as UTF-8. Fails when cmd.exe cannot be started or the time limit strikes.
  runtime::Future<std::string> _run(std::string command) const;
};

// What _run does, with the time limit as a parameter.
runtime::Future<std::string> runInCommandInterpreter(std::string command,
                                                     std::chrono::milliseconds timeLimit);

// The full path of cmd.exe in the system directory, as UTF-8.
std::string systemCommandInterpreter();

}  // namespace velkin
