#include "product/src/ui/results_view/current_row.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace velkin {
namespace {

TEST(CurrentRowTest, KeysMoveTheCurrentRowWithinTheList) {
  using M = RowMove;
  const struct {
    std::optional<std::size_t> from;
    RowMove move;
    std::optional<std::size_t> to;
  } cases[] = {
      {std::nullopt, M::down, 0},
      {std::nullopt, M::end, 0},  // first the first row
      {0, M::up, 0},
      {0, M::down, 1},
      {9, M::down, 9},  // stops at the ends
      {5, M::pageUp, 1},
      {3, M::pageUp, 0},
      {5, M::pageDown, 9},
      {2, M::pageDown, 6},
      {7, M::home, 0},
      {2, M::end, 9},
      {42, M::up, 8},  // from past the end
  };
  for (const auto& c : cases) {
    EXPECT_EQ(movedRow(c.from, c.move, 10, 4), c.to)
        << (c.from ? std::to_string(*c.from) : "none") << " key " << int(c.move);
  }
  EXPECT_EQ(movedRow(3, RowMove::down, 0, 4), std::nullopt);
  EXPECT_EQ(movedRow(3, RowMove::pageDown, 10, 0), 4u) << "a page is at least one row";
}

PortRow listening(std::int64_t port) {
  return PortRow("TCP", "0.0.0.0:" + std::to_string(port), port, 7, "LISTENING", nullptr,
                 "0.0.0.0:0");
}

FilteredRows all(std::vector<PortRow> rows) {
  return FilteredRows(std::make_shared<const std::vector<PortRow>>(std::move(rows)));
}

// The current row is followed by its identity through updates and searches, and once it has
// left, the row that took its place is current.
TEST(CurrentRowTest, TheCurrentRowFollowsItsSocketAndThenItsPlace) {
  LiveRows rows;
  rows.reset(all({listening(80), listening(443), listening(8080)}));
  const RowKey key = RowKey::of(*rows[1].row);
  EXPECT_EQ(followRow(key, 1, rows), 1u);

  const auto now = LiveRows::Clock::now();
  rows.update(all({listening(22), listening(25), listening(443), listening(8080)}), now);
  EXPECT_EQ(followRow(key, 1, rows), 3u) << "two rows went in above it";

  rows.reset(all({listening(8080)}));  // a search that hides it
  EXPECT_EQ(followRow(key, 3, rows), 0u) << "the last row takes its place";
  rows.reset(all({listening(21), listening(22), listening(23), listening(24), listening(443)}));
  EXPECT_EQ(followRow(key, 0, rows), 4u) << "found again when the search shows it";
  rows.reset(std::nullopt);
  EXPECT_EQ(followRow(key, 4, rows), std::nullopt);
}

}  // namespace
}  // namespace velkin
