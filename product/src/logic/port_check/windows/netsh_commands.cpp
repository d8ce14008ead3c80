#include "product/src/logic/port_check/windows/netsh_commands.h"

#include <windows.h>

#include <stdexcept>
#include <utility>

#include "runtime/process/process.h"
#include "runtime/system/utf16.h"
#include "runtime/text/utf8.h"

namespace velkin::windows_ports {

namespace {

// Completes with the output of `run`, or with nothing when it failed: never fails itself.
runtime::Future<std::optional<std::string>> settledRun(const NetshOutputs::Run& run,
                                                       std::vector<std::string> arguments) {
  try {
    runtime::Future<std::string> output = run(std::move(arguments));
    std::string text = co_await std::move(output);
    co_return std::optional<std::string>(std::move(text));
  } catch (...) {
    co_return std::optional<std::string>();
  }
}

// The text of a kept run. The run is shared by every check that asks for it: its value is
// copied, never taken.
runtime::Future<std::string> textOf(runtime::Future<std::optional<std::string>> kept) {
  const std::optional<std::string> text = co_await kept;
  co_return text.value_or(std::string());
}

}  // namespace

std::string netshProgram() {
  wchar_t directory[MAX_PATH];
  const UINT length = ::GetSystemDirectoryW(directory, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) {
    throw std::runtime_error("Cannot find the system directory (error " +
                             std::to_string(::GetLastError()) + ").");
  }
  return runtime::toUtf8(std::wstring(directory, length) + L"\\netsh.exe");
}

std::string decodeConsoleOutput(std::string_view bytes, unsigned codePage) {
  if (bytes.empty() || runtime::isValidUtf8(bytes)) return std::string(bytes);
  const int wideSize =
      ::MultiByteToWideChar(codePage, 0, bytes.data(), int(bytes.size()), nullptr, 0);
  if (wideSize <= 0) return runtime::decodeUtf8(bytes);
  std::wstring wide(std::size_t(wideSize), L'\0');
  ::MultiByteToWideChar(codePage, 0, bytes.data(), int(bytes.size()), wide.data(), wideSize);
  return runtime::toUtf8(wide);
}

runtime::Future<std::string> runNetsh(std::vector<std::string> arguments) {
  // The bare name would be searched in the program's folder and the working directory before
  // the system directory: the full path runs the system's own.
  std::string output;
  runtime::ProcessOptions options;
  options.program = netshProgram();
  options.arguments = std::move(arguments);
  options.onStdout = [&output](std::string_view chunk) { output.append(chunk); };
  options.timeLimit = kNetshTimeLimit;
  runtime::Future<int> exited = runtime::runProcess(std::move(options));
  (void)co_await exited;
  co_return decodeConsoleOutput(output, ::GetOEMCP());
}

NetshOutputs::NetshOutputs(Run run, Clock clock, std::chrono::milliseconds keptFor)
    : run_(std::move(run)), clock_(std::move(clock)), keptFor_(keptFor) {}

runtime::Future<std::string> NetshOutputs::output(std::vector<std::string> arguments) {
  const auto now = clock_();
  const auto found = kept_.find(arguments);
  if (found != kept_.end()) {
    const Kept& kept = found->second;
    const bool failed = kept.output.isReady() && !kept.output.value().has_value();
    if (!failed && now - kept.started < keptFor_) return textOf(kept.output);
    kept_.erase(found);
  }
  runtime::Future<std::optional<std::string>> output = settledRun(run_, arguments);
  kept_.insert_or_assign(std::move(arguments), Kept{now, output});
  return textOf(std::move(output));
}

}  // namespace velkin::windows_ports
