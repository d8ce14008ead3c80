#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "product/main/velkin_app_spec.h"
#include "tools/velkin_scan/scan_options.h"
#include "tools/velkin_scan/scan_tool.h"

namespace velkin::scan_tool {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

TEST(ScanOptionsTest, HelpAndVersionPrintTheirTextAndEndWithZero) {
  const std::string version = "velkin-scan " + velkinAppSpec()->version + "\n";
  const struct {
    std::vector<std::string> arguments;
    std::string out;
  } cases[] = {
      {{"--help"}, std::string(usageText())},
      {{"-h"}, std::string(usageText())},
      {{"--version"}, version},
      // Wherever they stand, and before anything else on the line is read.
      {{"--format", "xml", "--help"}, std::string(usageText())},
      {{"--repeat", "2", "--version", "--help"}, version},
  };
  for (const auto& c : cases) {
    std::ostringstream out, err;
    EXPECT_EQ(runScanTool(c.arguments, out, err), 0) << c.arguments.back();
    EXPECT_EQ(out.str(), c.out) << c.arguments.back();
    EXPECT_EQ(err.str(), "") << c.arguments.back();
  }
}

// The usage names every option the tool reads, the two it answers alone among them.
TEST(ScanOptionsTest, TheUsageNamesEveryOption) {
  for (const char* option : {"--source native", "--source commands", "--netstat FILE",
                             "--tasklist FILE", "--format text", "--format csv", "--format json",
                             "--repeat N", "--watch", "--interval MS", "-h, --help", "--version"}) {
    EXPECT_THAT(std::string(usageText()), HasSubstr("  " + std::string(option) + " ")) << option;
  }
  EXPECT_THAT(std::string(usageText()), StartsWith("usage: velkin-scan "));
}

}  // namespace
}  // namespace velkin::scan_tool
