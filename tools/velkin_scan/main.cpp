#include <iostream>
#include <string>
#include <vector>

#include "tools/velkin_scan/scan_tool.h"

#ifdef _WIN32
#include <windows.h>

#include <cwchar>
#endif

namespace {

std::vector<std::string> argumentsOf(int argc, char** argv) {
#ifdef _WIN32
  // The narrow argv is in the ANSI code page; take the UTF-16 command line instead.
  (void)argc;
  (void)argv;
  int count = 0;
  wchar_t** wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
  std::vector<std::string> arguments;
  for (int i = 1; wide && i < count; ++i) {
    const int length = static_cast<int>(std::wcslen(wide[i]));
    const int size =
        ::WideCharToMultiByte(CP_UTF8, 0, wide[i], length, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(size), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, wide[i], length, utf8.data(), size, nullptr, nullptr);
    arguments.push_back(std::move(utf8));
  }
  if (wide) ::LocalFree(wide);
  return arguments;
#else
  return std::vector<std::string>(argv + 1, argv + argc);
#endif
}

}  // namespace

int main(int argc, char** argv) {
#ifdef _WIN32
  ::SetConsoleOutputCP(CP_UTF8);  // the rows hold an em dash and any process name
#endif
  return velkin::scan_tool::runScanTool(argumentsOf(argc, argv), std::cout, std::cerr);
}
