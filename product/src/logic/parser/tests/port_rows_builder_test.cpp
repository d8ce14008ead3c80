#include "product/src/logic/parser/port_rows_builder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace velkin {
namespace {

std::vector<std::string> summary(const std::vector<PortRow>& rows) {
  std::vector<std::string> result;
  for (const PortRow& row : rows) {
    result.push_back(row.protocol() + " " + std::to_string(row.port()) + " " +
                     row.state().value_or("-") + " " +
                     (row.processName() ? *row.processName() : "?"));
  }
  return result;
}

TEST(BuildPortRowsTest, ListeningFirstThenPortThenProtocol) {
  const std::vector<PortRow> rows = {
      {"TCP", "10.0.0.2:80", 80, 10, "ESTABLISHED", nullptr},
      {"TCP", "0.0.0.0:445", 445, 4, "LISTENING", nullptr},
      {"UDP", "0.0.0.0:53", 53, 20, std::nullopt, nullptr},
      {"TCP", "0.0.0.0:53", 53, 20, "listening", nullptr},
      {"TCP", "10.0.0.2:7", 7, 10, "TIME_WAIT", nullptr},
  };
  EXPECT_EQ(summary(buildPortRows(rows, {})),
            (std::vector<std::string>{"TCP 53 listening ?", "UDP 53 - ?", "TCP 445 LISTENING ?",
                                      "TCP 7 TIME_WAIT ?", "TCP 80 ESTABLISHED ?"}));
}

TEST(BuildPortRowsTest, JoinsSharedNamesAndLeavesTheInputAlone) {
  const auto system = std::make_shared<const std::string>("System");
  const auto empty = std::make_shared<const std::string>("");
  const ProcessNames names = {{4, system}, {8, empty}};
  const std::vector<PortRow> rows = {
      {"TCP", "[::]:445", 445, 4, "LISTENING", nullptr},
      {"TCP", "0.0.0.0:445", 445, 4, "LISTENING", nullptr},  // a duplicate socket stays
      {"UDP", "0.0.0.0:500", 500, 8, std::nullopt, nullptr},
      {"UDP", "0.0.0.0:600", 600, 9, std::nullopt, nullptr},
  };
  const std::vector<PortRow> built = buildPortRows(rows, names);

  ASSERT_EQ(built.size(), 4u);
  EXPECT_EQ(built[0].processName(), system);  // one name object for every row of the process
  EXPECT_EQ(built[1].processName(), system);
  EXPECT_EQ(built[2].processName(), empty);  // present and empty
  EXPECT_EQ(built[3].processName(), nullptr);
  EXPECT_EQ(built[3].copyText(), "UDP :600 \u2014 PID 9 (9)");

  EXPECT_EQ(rows[0].localAddress(), "[::]:445");  // the caller's rows are unchanged
  for (const PortRow& row : rows) EXPECT_EQ(row.processName(), nullptr);
  EXPECT_TRUE(buildPortRows({}, names).empty());
}

}  // namespace
}  // namespace velkin
