#include "product/src/logic/service/windows_port_scan_source.h"

#include <windows.h>

#include <stdexcept>
#include <utility>

#include "runtime/process/process.h"
#include "runtime/text/utf8.h"

namespace velkin {

runtime::Future<std::string> WindowsPortScanSource::netstat() const {
  return _run("netstat -ano");
}

runtime::Future<std::string> WindowsPortScanSource::tasklist() const {
  return _run("tasklist /fo csv /nh");
}

runtime::Future<std::string> WindowsPortScanSource::_run(std::string command) const {
  return runInCommandInterpreter(std::move(command), kTimeLimit);
}

std::string systemCommandInterpreter() {
  wchar_t directory[MAX_PATH];
  const UINT length = ::GetSystemDirectoryW(directory, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) {
    throw std::runtime_error("Cannot find the system directory (error " +
                             std::to_string(::GetLastError()) + ").");
  }
  const std::wstring path = std::wstring(directory, length) + L"\\cmd.exe";
  const int size = ::WideCharToMultiByte(CP_UTF8, 0, path.data(), static_cast<int>(path.size()),
                                         nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(size), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, path.data(), static_cast<int>(path.size()), utf8.data(), size,
                        nullptr, nullptr);
  return utf8;
}

runtime::Future<std::string> runInCommandInterpreter(std::string command,
                                                     std::chrono::milliseconds timeLimit) {
  // The bare name "cmd" would be searched in the program's folder and the working directory
  // before the system directory, so a planted cmd.exe there would run: use the full path.
  std::string output;
  runtime::ProcessOptions options;
  options.program = systemCommandInterpreter();
  options.arguments = {"/c", "chcp 65001 >nul && " + command};
  options.onStdout = [&output](std::string_view chunk) { output.append(chunk); };
  options.timeLimit = timeLimit;  // standard error is drained and discarded
  try {
    // The exit code plays no part: whatever reached standard output is the result.
    co_await runtime::runProcess(std::move(options));
  } catch (const runtime::ProcessTimeoutError&) {
    throw runtime::ProcessTimeoutError(
        runtime::timeLimitText("The command \"" + command + "\"", timeLimit));
  }
  co_return runtime::decodeUtf8(output);
}

}  // namespace velkin
