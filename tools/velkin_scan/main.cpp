#include <atomic>
#include <csignal>
#include <iostream>
#include <ostream>
#include <string>
#include <vector>

#ifndef _WIN32
#include <unistd.h>
#endif

#include "tools/velkin_scan/file_output.h"
#include "tools/velkin_scan/scan_tool.h"

#ifdef _WIN32
#include <io.h>
#include <windows.h>
// after windows.h
#include <shellapi.h>

#include <memory>

#include "runtime/system/utf16.h"
#endif

namespace {

std::vector<std::string> argumentsOf(int argc, char** argv) {
#ifdef _WIN32
  // The narrow argv is in the ANSI code page; take the UTF-16 command line instead.
  (void)argc;
  (void)argv;
  int count = 0;
  const auto freeArguments = [](wchar_t** arguments) { ::LocalFree(arguments); };
  const std::unique_ptr<wchar_t*, decltype(freeArguments)> wide(
      ::CommandLineToArgvW(::GetCommandLineW(), &count), freeArguments);
  std::vector<std::string> arguments;
  for (int i = 1; wide && i < count; ++i) {
    arguments.push_back(runtime::toUtf8Checked(wide.get()[i]).value_or(std::string()));
  }
  return arguments;
#else
  return std::vector<std::string>(argv + 1, argv + argc);
#endif
}

// Set by Ctrl+C or SIGTERM: --watch then ends after the scan under way, with exit code 0.
std::atomic<bool> stopRequested{false};
static_assert(std::atomic<bool>::is_always_lock_free, "set from a signal handler");

extern "C" void requestStop(int) {
  stopRequested.store(true);
}

#ifdef _WIN32
BOOL WINAPI consoleControl(DWORD) {
  stopRequested.store(true);
  return TRUE;  // handled: the process ends by itself once the watch has stopped
}
#endif

}  // namespace

int main(int argc, char** argv) {
#ifdef _WIN32
  ::SetConsoleOutputCP(CP_UTF8);  // the rows hold an em dash and any process name
  ::SetConsoleCtrlHandler(consoleControl, TRUE);
#endif
  std::signal(SIGINT, requestStop);
  std::signal(SIGTERM, requestStop);
  // The rows go out byte for byte (csv's CR LF stays CR LF on Windows too); messages to the
  // standard error stay in its text mode.
  velkin::scan_tool::FileOutput rows(velkin::scan_tool::FileOutput::standardOutput());
  std::ostream out(&rows);
  // --free asks on a terminal before it ends anything, never on a pipe or a file.
#ifdef _WIN32
  const bool terminal = ::_isatty(::_fileno(stdin)) != 0;
#else
  const bool terminal = ::isatty(STDIN_FILENO) != 0;
#endif
  return velkin::scan_tool::runScanTool(
      argumentsOf(argc, argv), out, std::cerr, [](int) { return stopRequested.load(); },
      terminal ? &std::cin : nullptr);
}
