#include "product/src/logic/models/row_changes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace velkin {
namespace {

PortRow tcp(int port, std::int64_t pid, const char* state, const char* foreign = "0.0.0.0:0") {
  return PortRow("TCP", "0.0.0.0:" + std::to_string(port), port, pid, state, nullptr, foreign);
}

PortRow udp(int port, std::int64_t pid) {
  return PortRow("UDP", "0.0.0.0:" + std::to_string(port), port, pid, std::nullopt, nullptr, "*:*");
}

// `row` held by `others` too.
PortRow sharedBy(PortRow row, std::vector<std::int64_t> others) {
  auto holders = std::make_shared<std::vector<SocketHolder>>();
  for (const std::int64_t pid : others) holders->push_back({pid});
  return std::move(row).withOtherHolders(std::move(holders));
}

TEST(CompareRowsTest, FindsWhatAppearedWentAwayAndChangedStateWhateverTheOrder) {
  const std::vector<PortRow> before = {
      tcp(80, 10, "LISTENING"),
      tcp(5000, 11, "ESTABLISHED", "1.2.3.4:443"),
      udp(53, 12),
      tcp(6000, 13, "ESTABLISHED", "1.2.3.4:443"),
      sharedBy(tcp(8080, 20, "LISTENING"), {21, 22}),
      sharedBy(tcp(8443, 30, "LISTENING"), {31}),
  };
  const std::vector<PortRow> after = {
      udp(53, 12),                                  // moved
      tcp(5000, 11, "CLOSE_WAIT", "1.2.3.4:443"),   // state changed
      tcp(6000, 13, "ESTABLISHED", "1.2.3.4:444"),  // another peer: another socket
      tcp(80, 99, "LISTENING"),                     // another process: another socket
      udp(53, 12),                                  // listed twice now
      sharedBy(tcp(8080, 20, "LISTENING"), {21}),   // a worker ended: its holders changed
      sharedBy(tcp(8443, 30, "LISTENING"), {31}),   // the same holders
  };
  const RowChanges changes = compareRows(before, after);
  EXPECT_EQ(changes.appeared, (std::vector<std::size_t>{2, 3, 4}));
  EXPECT_EQ(changes.gone, (std::vector<std::size_t>{0, 3}));
  EXPECT_EQ(changes.changed, (std::vector<std::pair<std::size_t, std::size_t>>{{1, 1}, {4, 5}}));
  EXPECT_FALSE(changes.empty());
}

TEST(CompareRowsTest, EqualListsAndEmptyListsHaveNoChanges) {
  const std::vector<PortRow> rows = {tcp(80, 10, "LISTENING"), udp(53, 12), udp(53, 12)};
  EXPECT_TRUE(compareRows(rows, rows).empty());
  EXPECT_TRUE(compareRows({}, {}).empty());
  EXPECT_EQ(compareRows({}, rows).appeared, (std::vector<std::size_t>{0, 1, 2}));
  EXPECT_EQ(compareRows(rows, {}).gone, (std::vector<std::size_t>{0, 1, 2}));
  const std::vector<PortRow> once = {udp(53, 12)};
  EXPECT_EQ(compareRows(rows, once).gone, (std::vector<std::size_t>{0, 2}));
}

}  // namespace
}  // namespace velkin
