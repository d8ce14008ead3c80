#include "product/src/logic/service/windows_command_output_source.h"

#include "product/src/logic/service/command_port_scan_source.h"
#include "product/src/logic/service/describing_port_scan_source.h"
#include "product/src/logic/service/platform_port_scan_source.h"

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "runtime/process/process.h"
#include "runtime/system/utf16.h"
#include "runtime/text/utf8.h"
#include "runtime/text/white_space.h"

namespace velkin {
namespace {

// Text of the console's legacy code page (what chcp and programs print before the switch to
// UTF-8) as UTF-8.
std::string fromLegacyCodePage(std::string_view bytes) {
  if (bytes.empty()) return {};
  const UINT codePage = ::GetOEMCP();
  const int wideSize =
      ::MultiByteToWideChar(codePage, 0, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0);
  if (wideSize <= 0) return runtime::decodeUtf8(bytes);
  std::wstring wide(static_cast<std::size_t>(wideSize), L'\0');
  ::MultiByteToWideChar(codePage, 0, bytes.data(), static_cast<int>(bytes.size()), wide.data(),
                        wideSize);
  return runtime::toUtf8(wide);
}

// How much of a command's standard error is kept to explain its failure.
constexpr std::size_t kKeptErrorBytes = 4096;

bool isBlank(std::string_view text) {
  return runtime::trim(runtime::decodeUtf8(text)).empty();
}

}  // namespace

std::string commandFailureText(const std::string& command, int exitCode,
                               std::string_view standardError) {
  // Line breaks are the same bytes in UTF-8 and in every console code page, so the first line
  // can be found before it is decoded.
  std::string firstLine;
  std::string_view rest = standardError;
  while (!rest.empty() && firstLine.empty()) {
    const std::size_t end = rest.find_first_of("\r\n");
    const std::string_view line = rest.substr(0, end);
    const std::string text =
        runtime::isValidUtf8(line) ? std::string(line) : fromLegacyCodePage(line);
    firstLine = std::string(runtime::trim(text));
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
  }
  // Windows exit codes are unsigned; large ones are status codes, best read in hexadecimal.
  const auto code = static_cast<std::uint32_t>(exitCode);
  std::string codeText = std::to_string(code);
  if (code >= 0x10000000u) {
    char hex[16];
    std::snprintf(hex, sizeof hex, "0x%08X", static_cast<unsigned>(code));
    codeText += std::string(" (") + hex + ")";
  }
  std::string message = "The command \"" + command + "\" failed with exit code " + codeText;
  if (firstLine.empty()) return message + " and printed no message.";
  return message + ": " + firstLine;
}

runtime::Future<std::string> WindowsCommandOutputSource::netstat() const {
  return _run("netstat -ano");
}

runtime::Future<std::string> WindowsCommandOutputSource::tasklist() const {
  return _run("tasklist /fo csv /nh");
}

runtime::Future<std::string> WindowsCommandOutputSource::_run(std::string command) const {
  return runInCommandInterpreter(std::move(command), kTimeLimit);
}

std::shared_ptr<const CommandOutputSource> platformCommandOutputSource() {
  static const auto kSource = std::make_shared<const WindowsCommandOutputSource>();
  return kSource;
}

std::shared_ptr<const PortScanSource> platformCommandPortScanSource() {
  // The listing names each socket's process; what more is known of it comes from the system.
  static const auto kSource = std::make_shared<const DescribingPortScanSource>(
      std::make_shared<const CommandPortScanSource>(platformCommandOutputSource()));
  return kSource;
}

std::string systemCommandInterpreter() {
  wchar_t directory[MAX_PATH];
  const UINT length = ::GetSystemDirectoryW(directory, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) {
    throw std::runtime_error("Cannot find the system directory (error " +
                             std::to_string(::GetLastError()) + ").");
  }
  return runtime::toUtf8(std::wstring(directory, length) + L"\\cmd.exe");
}

runtime::Future<std::string> runInCommandInterpreter(std::string command,
                                                     std::chrono::milliseconds timeLimit) {
  // The bare name "cmd" would be searched in the program's folder and the working directory
  // before the system directory, so a planted cmd.exe there would run: use the full path.
  std::string output;
  std::string errors;
  runtime::ProcessOptions options;
  options.program = systemCommandInterpreter();
  options.arguments = {"/c", "chcp 65001 >nul && " + command};
  options.onStdout = [&output](std::string_view chunk) { output.append(chunk); };
  // Standard error only explains a failure: its first line is enough, so keep a little of it.
  options.onStderr = [&errors](std::string_view chunk) {
    const std::size_t room = errors.size() < kKeptErrorBytes ? kKeptErrorBytes - errors.size() : 0;
    errors.append(chunk.substr(0, room));
  };
  options.timeLimit = timeLimit;
  int exitCode = 0;
  try {
    exitCode = co_await runtime::runProcess(std::move(options));
  } catch (const runtime::ProcessTimeoutError&) {
    throw runtime::ProcessTimeoutError(
        runtime::timeLimitText("The command \"" + command + "\"", timeLimit));
  }
  // A failure with output keeps the output (a listing may end with an error and still be
  // useful); a failure without it is no empty listing, it is a failed command.
  if (exitCode != 0 && isBlank(output)) {
    throw CommandFailedError(commandFailureText(command, exitCode, errors));
  }
  co_return runtime::decodeUtf8(output);
}

}  // namespace velkin
