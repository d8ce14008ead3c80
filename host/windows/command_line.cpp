#include "host/windows/command_line.h"

#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include <memory>
#include <string_view>

#include "runtime/system/utf16.h"

namespace velkin {
namespace {

struct LocalMemoryDeleter {
  void operator()(wchar_t** memory) const { LocalFree(memory); }
};

}  // namespace

std::string utf16ToUtf8(const wchar_t* text) {
  if (!text) return {};
  return runtime::toUtf8Checked(std::wstring_view(text)).value_or(std::string());
}

std::vector<std::string> argumentsUtf8(const wchar_t* commandLine) {
  int count = 0;
  std::unique_ptr<wchar_t*, LocalMemoryDeleter> arguments(CommandLineToArgvW(commandLine, &count));
  if (!arguments) return {};
  std::vector<std::string> result;
  for (int index = 1; index < count; ++index) {
    result.push_back(utf16ToUtf8(arguments.get()[index]));
  }
  return result;
}

std::vector<std::string> commandLineArgumentsUtf8() {
  return argumentsUtf8(GetCommandLineW());
}

}  // namespace velkin
