#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/process/windows_command_line.h"
#include "runtime/system/utf16.h"

#ifdef _WIN32
#include <windows.h>
// after windows.h, which it needs
#include <shellapi.h>
#endif

namespace runtime {
namespace {

struct QuotingCase {
  std::string argument;
  std::string quoted;
};

const std::vector<QuotingCase> kQuotingCases = {
    {"/c", "/c"},
    {"", "\"\""},
    {"chcp 65001 >nul && netstat -ano", "\"chcp 65001 >nul && netstat -ano\""},
    {"tab\there", "\"tab\there\""},
    {"say \"hi\"", "\"say \\\"hi\\\"\""},
    {"C:\\dir\\", "C:\\dir\\"},              // no blank: backslashes stay literal
    {"C:\\my dir\\", "\"C:\\my dir\\\\\""},  // before the closing quote they double
    {"a\\\"b", "\"a\\\\\\\"b\""},            // a backslash before a quote: 2n + 1
    {"a\\\\b c", "\"a\\\\b c\""},            // backslashes inside stay as they are
    {"Grüße ✓", "\"Grüße ✓\""},
};

TEST(WindowsCommandLineTest, QuotesOnlyWhatNeedsQuoting) {
  for (const QuotingCase& c : kQuotingCases) {
    EXPECT_EQ(quoteWindowsArgument(c.argument), c.quoted) << c.argument;
  }
}

TEST(WindowsCommandLineTest, TheProgramAlwaysStandsInQuotes) {
  EXPECT_EQ(windowsCommandLine("C:\\Windows\\system32\\cmd.exe",
                               {"/c", "chcp 65001 >nul && tasklist /fo csv /nh"}),
            "\"C:\\Windows\\system32\\cmd.exe\" /c \"chcp 65001 >nul && tasklist /fo csv /nh\"");
  EXPECT_THROW(windowsCommandLine("bad\"name", {}), std::invalid_argument);
}

#ifdef _WIN32
TEST(WindowsCommandLineTest, CommandLineToArgvWGivesBackEveryArgument) {
  std::vector<std::string> arguments;
  for (const QuotingCase& c : kQuotingCases) arguments.push_back(c.argument);
  const std::wstring line = toWide(windowsCommandLine("C:\\Program Files\\x.exe", arguments));
  int count = 0;
  LPWSTR* parsed = CommandLineToArgvW(line.c_str(), &count);
  ASSERT_NE(parsed, nullptr);
  ASSERT_EQ(count, static_cast<int>(arguments.size()) + 1);
  EXPECT_EQ(std::wstring(parsed[0]), L"C:\\Program Files\\x.exe");
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    EXPECT_EQ(std::wstring(parsed[i + 1]), toWide(arguments[i])) << arguments[i];
  }
  LocalFree(parsed);
}
#endif

}  // namespace
}  // namespace runtime
