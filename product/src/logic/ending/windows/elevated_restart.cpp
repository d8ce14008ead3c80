#include "product/src/logic/ending/windows/elevated_restart.h"

#include <windows.h>
// After windows.h:
#include <objbase.h>
#include <shellapi.h>

#include <stdexcept>
#include <utility>

#include "runtime/async/background.h"
#include "runtime/system/com_apartment.h"
#include "runtime/system/error_text.h"

namespace velkin::windows_ending {
namespace {

using ShellExecuteExFunction = BOOL(WINAPI*)(SHELLEXECUTEINFOW*);

// Bound on every call. Only the system directory is searched, so a planted shell32.dll beside
// the program or in the working directory is never loaded. The library is not released: the
// shell may go on working in its threads after the call.
ShellExecuteExFunction bindShellExecuteEx(DWORD& error) {
  const HMODULE shell32 = ::LoadLibraryExW(L"shell32.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
  if (!shell32) {
    error = ::GetLastError();
    return nullptr;
  }
  const auto function = reinterpret_cast<ShellExecuteExFunction>(
      reinterpret_cast<void*>(::GetProcAddress(shell32, "ShellExecuteExW")));
  if (!function) error = ::GetLastError();
  return function;
}

using runtime::ComApartment;

std::wstring moduleFileName() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length =
        ::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return {};
    // A path that filled the buffer may have been cut: try again with more room.
    if (length < path.size()) {
      path.resize(length);
      return path;
    }
    path.resize(path.size() * 2);
  }
}

ShellStarted shellExecute(const ShellStart& start) {
  DWORD error = 0;
  const ShellExecuteExFunction execute = bindShellExecuteEx(error);
  if (!execute) return {.error = static_cast<std::uint32_t>(error)};
  const ComApartment com;
  SHELLEXECUTEINFOW info{};
  info.cbSize = sizeof info;
  // The process handle is ours; the call returns only once the program has been started (or
  // refused), and any failure is reported here rather than in a message box of the shell's.
  info.fMask = SEE_MASK_NOCLOSEPROCESS | SEE_MASK_NOASYNC | SEE_MASK_FLAG_NO_UI;
  info.lpVerb = start.verb.c_str();
  info.lpFile = start.file.c_str();
  info.lpParameters = start.parameters.empty() ? nullptr : start.parameters.c_str();
  info.nShow = SW_SHOWNORMAL;
  if (!execute(&info)) return {.error = static_cast<std::uint32_t>(::GetLastError())};
  return {.process = runtime::UniqueHandle(info.hProcess)};
}

}  // namespace

RestartCalls systemRestartCalls() {
  return {.programPath = moduleFileName,
          .commandLine = [] { return std::wstring(::GetCommandLineW()); },
          .shellExecute = shellExecute};
}

std::wstring argumentsOf(std::wstring_view commandLine) {
  std::size_t at = 0;
  if (!commandLine.empty() && commandLine.front() == L'"') {
    const std::size_t closing = commandLine.find(L'"', 1);
    at = closing == std::wstring_view::npos ? commandLine.size() : closing + 1;
  } else {
    at = std::min(commandLine.find_first_of(L" \t"), commandLine.size());
  }
  at = std::min(commandLine.find_first_not_of(L" \t", at), commandLine.size());
  return std::wstring(commandLine.substr(at));
}

RestartReport startElevated(const RestartCalls& calls) {
  const std::wstring program = calls.programPath();
  if (program.empty()) {
    return {.outcome = RestartOutcome::failed,
            .systemText = runtime::systemErrorText(::GetLastError())};
  }
  const ShellStarted started = calls.shellExecute(
      {.verb = L"runas", .file = program, .parameters = argumentsOf(calls.commandLine())});
  if (started.error == 0) return {.outcome = RestartOutcome::started};
  if (started.error == ERROR_CANCELLED) return {.outcome = RestartOutcome::declined};
  return {.outcome = RestartOutcome::failed, .systemText = runtime::systemErrorText(started.error)};
}

runtime::Future<RestartOutcome> restartAsAdministrator(RestartCalls calls,
                                                       std::function<void()> closeWindow) {
  const RestartReport report = co_await runtime::runInBackground(
      [calls = std::move(calls)] { return startElevated(calls); });
  if (report.outcome == RestartOutcome::failed) throw std::runtime_error(report.systemText);
  if (report.outcome == RestartOutcome::started && closeWindow) closeWindow();
  co_return report.outcome;
}

}  // namespace velkin::windows_ending
