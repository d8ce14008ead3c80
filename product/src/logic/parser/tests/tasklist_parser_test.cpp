#include "product/src/logic/parser/tasklist_parser.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace velkin {
namespace {

// The parsed names as plain values, absent entries left out.
std::map<std::int64_t, std::string> plain(const ProcessNames& names) {
  std::map<std::int64_t, std::string> result;
  for (const auto& [pid, name] : names) {
    EXPECT_NE(name, nullptr);
    if (name) result.emplace(pid, *name);
  }
  return result;
}

TEST(ParseTasklistTest, ReadsNameAndPidOfEveryProcessLine) {
  const std::vector<std::string> lines = {
      "",
      "\"System Idle Process\",\"0\",\"Services\",\"0\",\"8 K\"",
      "\"System\",\"4\",\"Services\",\"0\",\"144 K\"",
      "\"svchost.exe\",\"1044\",\"Services\",\"0\",\"12,345 K\"",
      "\"\xD0\x9F\xD1\x80\xD0\xBE\xD0\xB3.exe\",\"5120\",\"Console\",\"1\",\"1 K\"",
  };
  const std::map<std::int64_t, std::string> expected = {
      {0, "System Idle Process"},
      {4, "System"},
      {1044, "svchost.exe"},
      {5120, "\xD0\x9F\xD1\x80\xD0\xBE\xD0\xB3.exe"},
  };
  for (const char* lineEnd : {"\r\n", "\n", "\r"}) {
    std::string text;
    for (const std::string& line : lines) text += line + lineEnd;
    EXPECT_EQ(plain(parseTasklist(text)), expected) << testing::PrintToString(lineEnd);
  }
}

TEST(ParseTasklistTest, MatchesOnlyTheAnchoredPattern) {
  const struct {
    std::string line;
    std::map<std::int64_t, std::string> expected;
  } cases[] = {
      {"\"Image Name\",\"PID\",\"Session Name\",\"Session#\",\"Mem Usage\"", {}},  // heading
      {"\"\",\"77\"", {{77, ""}}},                     // an empty name is present
      {"   \"a.exe\",\"5\",\"x\"  ", {{5, "a.exe"}}},  // the line is trimmed first
      {"\uFEFF\"a.exe\",\"5\"", {{5, "a.exe"}}},       // byte-order marks as well
      {" \uFEFF \uFEFF\"a.exe\",\"5\" \uFEFF", {{5, "a.exe"}}},
      {"x\uFEFF\"a.exe\",\"5\"", {}},
      {"\"a.exe\",\"5\"", {{5, "a.exe"}}},          // nothing needs to follow
      {"\"a,b c.exe\",\"6\"", {{6, "a,b c.exe"}}},  // commas inside the name
      {"\"a.exe\",\"007\"", {{7, "a.exe"}}},
      {"x\"a.exe\",\"5\"", {}},  // anchored at the start
      {"\"a.exe\",\"5", {}},     // no closing quote
      {"\"a.exe\", \"5\"", {}},
      {"\"a.exe\",\"\"", {}},  // no digits
      {"\"a.exe\",\"5x\"", {}},
      {"\"a.exe\",\"-5\"", {}},
      {"\"a.exe\",\"\xD9\xA5\"", {}},  // Arabic-Indic five is no digit
      {"\"a\"b.exe\",\"5\"", {}},      // the name cannot hold a quote
      {"a.exe,5", {}},
      {"\"a.exe\",\"9223372036854775807\"", {{INT64_MAX, "a.exe"}}},
      {"\"a.exe\",\"9223372036854775808\"", {}},  // overflow skips the line
      {"INFO: No tasks are running which match the specified criteria.", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(plain(parseTasklist(c.line)), c.expected) << c.line;
}

TEST(ParseTasklistTest, ARecordingThatStartsWithAByteOrderMarkKeepsItsFirstProcess) {
  const ProcessNames names =
      parseTasklist("\uFEFF\"System Idle Process\",\"0\"\r\n\"System\",\"4\"\r\n");
  EXPECT_EQ(plain(names),
            (std::map<std::int64_t, std::string>{{0, "System Idle Process"}, {4, "System"}}));
}

TEST(ParseTasklistTest, LaterLineWins) {
  const ProcessNames names = parseTasklist("\"A\",\"4\"\r\n\"C\",\"8\"\r\n\"B\",\"4\"\r\n");
  EXPECT_EQ(plain(names), (std::map<std::int64_t, std::string>{{4, "B"}, {8, "C"}}));
}

TEST(ParseTasklistTest, NoUsableLinesGiveNoNames) {
  EXPECT_TRUE(parseTasklist("").empty());
  EXPECT_TRUE(parseTasklist("\r\n\n").empty());
}

}  // namespace
}  // namespace velkin
