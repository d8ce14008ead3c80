#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "runtime/async/future.h"
#include "runtime/system/unique_handle.h"

// Starting this program again with administrator rights, for a process that refused to end: the
// shell's "runas" verb on the same executable with the same arguments, which shows the system's
// consent prompt. This window closes only once the elevated one has started.
namespace velkin::windows_ending {

// What is handed to ShellExecuteExW.
struct ShellStart {
  std::wstring verb{};
  std::wstring file{};
  std::wstring parameters{};  // as they stand on a command line, quotes and all
};

// What ShellExecuteExW gave: the started process (owned), or the system's error code.
struct ShellStarted {
  runtime::UniqueHandle process{};
  std::uint32_t error = 0;
};

// The system calls that the restart goes through. The system's own by default; tests replace
// them, since a test must not raise a consent prompt.
struct RestartCalls {
  // GetModuleFileNameW of this process.
  std::function<std::wstring()> programPath;
  // GetCommandLineW.
  std::function<std::wstring()> commandLine;
  // ShellExecuteExW with SEE_MASK_NOCLOSEPROCESS; blocks while the consent prompt is up.
  std::function<ShellStarted(const ShellStart&)> shellExecute;
};

RestartCalls systemRestartCalls();

// The arguments of a command line, as written there: everything after the program's name (read
// as Windows reads the first word: up to the closing quote when it starts with one, else up to
// the first blank) and the blanks that follow it.
std::wstring argumentsOf(std::wstring_view commandLine);

enum class RestartOutcome {
  started,   // the elevated program runs
  declined,  // the user said no to the consent prompt
  failed,
};

struct RestartReport {
  RestartOutcome outcome = RestartOutcome::failed;
  std::string systemText{};  // for a failure, the system's words
};

// Starts this program again elevated ("runas", the same file and arguments). Blocks until the
// consent prompt is answered.
RestartReport startElevated(const RestartCalls& calls);

// startElevated off the loop; back on the loop, `closeWindow` is called only when the elevated
// program has started. A declined prompt changes nothing. Any other failure fails the result
// with the system's words, and nothing closes.
runtime::Future<RestartOutcome> restartAsAdministrator(RestartCalls calls,
                                                       std::function<void()> closeWindow);

}  // namespace velkin::windows_ending
