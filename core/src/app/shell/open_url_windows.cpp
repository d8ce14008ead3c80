#include <windows.h>

#include <exception>
#include <optional>
#include <stdexcept>
#include <string>

#include "core/src/app/shell/links.h"
#include "runtime/system/utf16.h"

namespace orvane {

namespace {

using ShellExecuteWFunction = HINSTANCE(WINAPI*)(HWND, LPCWSTR, LPCWSTR, LPCWSTR, LPCWSTR, INT);

// Bound on every call. Only the system directory is searched, so a planted shell32.dll beside
// the program or in the working directory is never loaded. The library is not released: the
// shell may go on working in its threads after ShellExecuteW has returned.
ShellExecuteWFunction bindShellExecute() {
  const HMODULE shell32 = LoadLibraryExW(L"shell32.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
  if (!shell32) {
    throw std::runtime_error("shell32.dll could not be loaded (code " +
                             std::to_string(GetLastError()) + ")");
  }
  const auto function = reinterpret_cast<ShellExecuteWFunction>(
      reinterpret_cast<void*>(GetProcAddress(shell32, "ShellExecuteW")));
  if (!function) throw std::runtime_error("ShellExecuteW was not found in shell32.dll");
  return function;
}

void shellOpen(const std::string& url) {
  const ShellExecuteWFunction shellExecute = bindShellExecute();
  // Both UTF-16 copies are owned by local values and released on every path.
  const std::wstring operation = L"open";
  const std::optional<std::wstring> file = runtime::toWideChecked(url);
  if (!file) throw std::invalid_argument("the address is not valid UTF-8");
  const auto result = reinterpret_cast<INT_PTR>(
      shellExecute(nullptr, operation.c_str(), file->c_str(), nullptr, nullptr, SW_SHOWNORMAL));
  if (result <= 32) {
    throw StateError("ShellExecuteW failed for \"" + url + "\" (code " + std::to_string(result) +
                     ")");
  }
}

}  // namespace

runtime::Future<void> openUrl(std::string url) {
  try {
    shellOpen(url);
    return runtime::makeReadyFuture();
  } catch (...) {
    return runtime::makeFailedFuture<void>(std::current_exception());
  }
}

}  // namespace orvane
