#include "host/windows/command_line.h"

#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include <cwchar>
#include <memory>

namespace velkin {
namespace {

struct LocalMemoryDeleter {
  void operator()(wchar_t** memory) const { LocalFree(memory); }
};

}  // namespace

std::string Utf16ToUtf8(const wchar_t* text) {
  if (!text) return {};
  const int withTerminator =
      WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text, -1, nullptr, 0, nullptr, nullptr);
  const int count = withTerminator - 1;
  if (withTerminator == 0 || count == 0) return {};
  std::string result(static_cast<size_t>(count), '\0');
  const int converted =
      WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text, static_cast<int>(wcslen(text)),
                          result.data(), count, nullptr, nullptr);
  if (converted == 0) return {};
  return result;
}

std::vector<std::string> ArgumentsUtf8(const wchar_t* commandLine) {
  int count = 0;
  std::unique_ptr<wchar_t*, LocalMemoryDeleter> arguments(CommandLineToArgvW(commandLine, &count));
  if (!arguments) return {};
  std::vector<std::string> result;
  for (int index = 1; index < count; ++index) {
    result.push_back(Utf16ToUtf8(arguments.get()[index]));
  }
  return result;
}

std::vector<std::string> CommandLineArgumentsUtf8() {
  return ArgumentsUtf8(GetCommandLineW());
}

}  // namespace velkin
