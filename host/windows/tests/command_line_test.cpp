#include "host/windows/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velkin {
namespace {

TEST(utf16ToUtf8, ConvertsWellFormedTextAndGivesEmptyForTheRest) {
  struct Case {
    const wchar_t* text;
    std::string expected;
  };
  const Case cases[] = {
      {nullptr, ""},
      {L"", ""},
      {L"plain", "plain"},
      {L"Gr\u00fc\u00dfe \u65e5\u672c",
       "Gr\xc3\xbc\xc3\x9f"
       "e \xe6\x97\xa5\xe6\x9c\xac"},
      {L"\U0001F600", "\xf0\x9f\x98\x80"},  // a surrogate pair
      {L"a\xD800z", ""},                    // an unpaired high surrogate
      {L"\xDC00", ""},                      // an unpaired low surrogate
  };
  for (const Case& c : cases) {
    EXPECT_EQ(utf16ToUtf8(c.text), c.expected) << (c.text ? "text" : "null");
  }
}

TEST(argumentsUtf8, SplitsByWindowsRulesAndSkipsTheProgramPath) {
  struct Case {
    const wchar_t* commandLine;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {L"velkin.exe", {}},
      {L"\"C:\\Program Files\\Velkin\\velkin.exe\"", {}},
      {L"velkin.exe \"two words\" next", {"two words", "next"}},
      {L"velkin.exe \"\" after", {"", "after"}},
      {L"velkin.exe first \xD800 third", {"first", "", "third"}},
      {L"velkin.exe \u00fcber \u041f\u0440\u0438\u0432\u0435\u0442",
       {"\xc3\xbc"
        "ber",
        "\xd0\x9f\xd1\x80\xd0\xb8\xd0\xb2\xd0\xb5\xd1\x82"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(argumentsUtf8(c.commandLine), c.expected);
  }
}

}  // namespace
}  // namespace velkin
