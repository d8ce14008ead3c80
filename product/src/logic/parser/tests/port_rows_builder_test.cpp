#include "product/src/logic/parser/port_rows_builder.h"

#include <gtest/gtest.h>

#include <algorithm>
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

// Real ports and protocols take a radix sort; extreme ports or many protocol texts take the
// comparison sort. Both must give the display order.
TEST(BuildPortRowsTest, OrderHoldsForAnyPortsAndProtocols) {
  const std::vector<std::string> fewProtocols = {"UDP", "TCP"};
  const std::vector<std::string> manyProtocols = {"UDP", "TCP",  "b", "a",        "TCPV6",
                                                  "",    "SCTP", "Z", "\xC3\x9C", "ICMP"};
  const std::vector<std::int64_t> realPorts = {65535, 0, 80, 53, 80, 443, 53, 0};
  const std::vector<std::int64_t> extremePorts = {INT64_MAX, INT64_MIN, -1, 0, 53, INT64_MAX, -1};
  for (const auto* protocols : {&fewProtocols, &manyProtocols}) {
    for (const auto* ports : {&realPorts, &extremePorts}) {
      std::vector<PortRow> rows;
      for (std::size_t i = 0; i < 60; ++i) {
        const std::int64_t port = (*ports)[i % ports->size()];
        std::optional<std::string> state;
        if (i % 3 == 1) state = "LISTENING";
        if (i % 3 == 2) state = "ESTABLISHED";
        rows.emplace_back((*protocols)[i % protocols->size()], "x:" + std::to_string(port), port,
                          static_cast<std::int64_t>(i), state, nullptr);
      }
      const std::vector<PortRow> built = buildPortRows(rows, {});
      ASSERT_EQ(built.size(), rows.size());
      const auto displaysBefore = [](const PortRow& a, const PortRow& b) {
        if (a.isListening() != b.isListening()) return a.isListening();
        if (a.port() != b.port()) return a.port() < b.port();
        return a.protocol() < b.protocol();
      };
      EXPECT_TRUE(std::is_sorted(built.begin(), built.end(), displaysBefore));
      std::vector<std::int64_t> pids;  // every row exactly once
      for (const PortRow& row : built) pids.push_back(row.pid());
      std::sort(pids.begin(), pids.end());
      for (std::size_t i = 0; i < pids.size(); ++i)
        EXPECT_EQ(pids[i], static_cast<std::int64_t>(i));
    }
  }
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
