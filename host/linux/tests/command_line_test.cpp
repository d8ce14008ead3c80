#include "host/linux/command_line.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace velkin {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(CommandLineTest, TheApplicationGetsTheArgumentsAfterTheProgramPath) {
  const char* none[] = {"/opt/velkin/velkin"};
  EXPECT_THAT(commandLineArgumentsUtf8(1, none), IsEmpty());

  const char* some[] = {"velkin", "with space", "", "Größe", "日本"};
  EXPECT_THAT(commandLineArgumentsUtf8(5, some), ElementsAre("with space", "", "Größe", "日本"));
}

TEST(CommandLineTest, AnArgumentThatIsNotUtf8BecomesEmptyInItsPlace) {
  const char* arguments[] = {"velkin", "a", "bad \xff\xfe", "\xed\xa0\x80", "c"};
  EXPECT_THAT(commandLineArgumentsUtf8(5, arguments), ElementsAre("a", "", "", "c"));
}

}  // namespace
}  // namespace velkin
