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

// The port of the current row, or 0 without one.
std::int64_t currentPort(const CurrentRow& current, const LiveRows& rows) {
  return current.index() ? rows[*current.index()].row->port() : 0;
}

TEST(CurrentRowTest, NoRowIsCurrentUntilTheUserChoosesOne) {
  LiveRows rows;
  rows.reset(all({listening(80), listening(443)}));
  CurrentRow current;
  current.follow(rows);
  EXPECT_EQ(current.index(), std::nullopt);
  current.select(2, rows);
  EXPECT_EQ(current.index(), std::nullopt) << "a row beyond the list";
  current.move(RowMove::end, 10, rows);
  EXPECT_EQ(current.index(), 0u) << "every key starts at the first row";
  current.move(RowMove::end, 10, rows);
  EXPECT_EQ(currentPort(current, rows), 443);
  current.clear();
  current.follow(rows);
  EXPECT_EQ(current.index(), std::nullopt);

  LiveRows empty;
  current.move(RowMove::down, 10, empty);
  EXPECT_EQ(current.index(), std::nullopt);
}

// One scenario through the changes a list goes through: each step changes the list, and the
// current row is expected on the row of that port afterwards.
TEST(CurrentRowTest, TheChosenRowStaysCurrentThroughLiveUpdatesSearchesAndEmptyLists) {
  LiveRows rows;
  rows.reset(all({listening(22), listening(80), listening(443), listening(8080)}));
  CurrentRow current;
  current.select(2, rows);  // :443
  const auto now = LiveRows::Clock::now();
  const struct {
    const char* step;
    std::optional<std::vector<std::int64_t>> ports;  // none: the list is empty (loading)
    bool live;
    std::int64_t expectedPort;  // 0: no current row
  } steps[] = {
      {"rows go in above it", std::vector<std::int64_t>{21, 22, 25, 80, 443, 8080}, true, 443},
      {"a search without it: the row in its place", std::vector<std::int64_t>{21, 8080}, false,
       8080},
      {"the stand-in is followed while the chosen one is out",
       std::vector<std::int64_t>{21, 25, 53, 8080}, false, 8080},
      {"the list empties while it loads", std::nullopt, false, 0},
      {"the search cleared: the chosen row again", std::vector<std::int64_t>{22, 80, 443, 8080},
       false, 443},
      {"it goes away: greyed out, still current", std::vector<std::int64_t>{22, 80, 8080}, true,
       443},
  };
  for (const auto& step : steps) {
    if (!step.ports) {
      rows.reset(std::nullopt);
    } else {
      std::vector<PortRow> list;
      for (const std::int64_t port : *step.ports) list.push_back(listening(port));
      if (step.live) {
        rows.update(all(std::move(list)), now);
      } else {
        rows.reset(all(std::move(list)));
      }
    }
    current.follow(rows);
    EXPECT_EQ(currentPort(current, rows), step.expectedPort) << step.step;
  }
  // Once the greyed row has left, the row that took its place; the keys go on from there.
  rows.expire(now + LiveRows::kMarkDuration);
  current.follow(rows);
  EXPECT_EQ(currentPort(current, rows), 8080);
  current.move(RowMove::up, 10, rows);
  EXPECT_EQ(currentPort(current, rows), 80);
  rows.reset(all({listening(80), listening(443), listening(8080)}));
  current.follow(rows);
  EXPECT_EQ(currentPort(current, rows), 80) << "the keys chose it: the row that left is forgotten";
}

// Once an administrator shows the owner of a socket hidden from the user, the row of that owner
// is the current row at once (in its own place in the list), not the hidden row that greys out.
TEST(CurrentRowTest, ARevealedOwnersRowBecomesCurrentInPlaceOfTheHiddenOne) {
  const auto hidden = [] {
    return PortRow("TCP", "0.0.0.0:22", 22, 0, "LISTENING", nullptr, "0.0.0.0:0", nullptr,
                   OwnerStatus::notVisible);
  };
  const auto owned = [](std::int64_t pid) {
    return PortRow("TCP", "0.0.0.0:22", 22, pid, "LISTENING",
                   std::make_shared<const std::string>("sshd"), "0.0.0.0:0");
  };
  LiveRows rows;
  rows.reset(all({listening(80), listening(443), hidden()}));
  CurrentRow current;
  current.select(2, rows);
  const auto now = LiveRows::Clock::now();
  rows.update(all({owned(900), listening(80), listening(443)}), now);
  current.follow(rows);
  ASSERT_TRUE(current.index());
  EXPECT_EQ(rows[*current.index()].row->pid(), 900) << "the row of the owner, not the greyed one";
  EXPECT_NE(rows[*current.index()].mark, RowMark::departing);
  // It is the chosen row from then on: it stays current when the hidden row has left.
  rows.expire(now + LiveRows::kMarkDuration);
  current.follow(rows);
  EXPECT_EQ(currentPort(current, rows), 22);

  // A row of a known owner that went away stays current while greyed, even when another process
  // holds the same socket now: only a hidden owner is taken for the one revealed.
  rows.reset(all({owned(900), listening(80)}));
  current.select(0, rows);
  rows.update(all({owned(901), listening(80)}), now);
  current.follow(rows);
  ASSERT_TRUE(current.index());
  EXPECT_EQ(rows[*current.index()].row->pid(), 900);
}

}  // namespace
}  // namespace velkin
