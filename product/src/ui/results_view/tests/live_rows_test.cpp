#include "product/src/ui/results_view/live_rows.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace velkin {
namespace {

using Clock = LiveRows::Clock;
using Kind = ListEdit::Kind;

PortRow listening(std::int64_t port, std::int64_t pid) {
  return PortRow("TCP", "0.0.0.0:" + std::to_string(port), port, pid, "LISTENING", nullptr,
                 "0.0.0.0:0");
}
PortRow connection(std::int64_t port, std::int64_t pid, const char* state, const char* peer) {
  return PortRow("TCP", "10.0.0.5:" + std::to_string(port), port, pid, std::string(state), nullptr,
                 peer);
}

FilteredRows all(std::vector<PortRow> rows) {
  return FilteredRows(std::make_shared<const std::vector<PortRow>>(std::move(rows)));
}

// The shown list as "port:mark" items, marks as + (appeared) and - (departing).
std::vector<std::string> shown(const LiveRows& live) {
  std::vector<std::string> items;
  for (std::size_t i = 0; i < live.size(); ++i) {
    const LiveRows::Entry& entry = live[i];
    std::string item = std::to_string(entry.row->port());
    if (entry.mark == RowMark::appeared) item += "+";
    if (entry.mark == RowMark::departing) item += "-";
    items.push_back(item);
  }
  return items;
}

using Items = std::vector<std::string>;

TEST(LiveRowsTest, AnUpdateInsertsNewRowsInOrderAndGreysThoseThatWentAway) {
  LiveRows live;
  live.reset(all({listening(80, 1), listening(443, 2), listening(8080, 3)}));
  EXPECT_EQ(shown(live), (Items{"80", "443", "8080"}));

  const Clock::time_point t0 = Clock::now();
  const auto edits = live.update(
      all({listening(22, 9), listening(80, 1), listening(8080, 3), listening(9000, 4)}), t0);
  EXPECT_EQ(shown(live), (Items{"22+", "80", "443-", "8080", "9000+"}));
  // The new rows go in at their places, then the departing row changes where it now stands.
  EXPECT_EQ(edits, (std::vector<ListEdit>{
                       {Kind::insert, 0, 1}, {Kind::insert, 4, 1}, {Kind::change, 2, 1}}));
  EXPECT_EQ(live.nextExpiry(), t0 + LiveRows::kMarkDuration);

  // Marks hold for their whole time, then the departing row leaves and the tint ends.
  EXPECT_TRUE(live.expire(t0 + LiveRows::kMarkDuration - std::chrono::milliseconds(1)).empty());
  const auto expiry = live.expire(t0 + LiveRows::kMarkDuration);
  EXPECT_EQ(shown(live), (Items{"22", "80", "8080", "9000"}));
  EXPECT_EQ(expiry, (std::vector<ListEdit>{
                        {Kind::remove, 2, 1}, {Kind::change, 0, 1}, {Kind::change, 3, 1}}));
  EXPECT_FALSE(live.nextExpiry());
}

TEST(LiveRowsTest, AStateChangeIsAChangeInPlaceAndUnchangedRowsAreNotTouched) {
  LiveRows live;
  live.reset(all({listening(80, 1), connection(5000, 7, "ESTABLISHED", "1.2.3.4:443"),
                  connection(5001, 7, "ESTABLISHED", "1.2.3.4:443")}));
  const auto edits =
      live.update(all({listening(80, 1), connection(5000, 7, "ESTABLISHED", "1.2.3.4:443"),
                       connection(5001, 7, "CLOSE_WAIT", "1.2.3.4:443")}),
                  Clock::now());
  EXPECT_EQ(edits, (std::vector<ListEdit>{{Kind::change, 2, 1}}));
  EXPECT_EQ(live[2].row->state(), "CLOSE_WAIT");
  EXPECT_TRUE(live.update(all({listening(80, 1), connection(5000, 7, "ESTABLISHED", "1.2.3.4:443"),
                               connection(5001, 7, "CLOSE_WAIT", "1.2.3.4:443")}),
                          Clock::now())
                  .empty());
}

// A row that comes back while it is still on its way out is simply there again; a departing row
// keeps its own copy, so it outlives the scan it came from.
TEST(LiveRowsTest, ADepartingRowThatComesBackStaysAndDepartedRowsOutliveTheirScan) {
  LiveRows live;
  live.reset(all({listening(80, 1), listening(443, 2)}));
  const Clock::time_point t0 = Clock::now();
  live.update(all({listening(80, 1)}), t0);
  live.update(all({listening(80, 1)}), t0 + std::chrono::seconds(1));
  EXPECT_EQ(shown(live), (Items{"80", "443-"}));
  EXPECT_EQ(live[1].row->localAddress(), "0.0.0.0:443");

  const auto edits = live.update(all({listening(80, 1), listening(443, 2)}), t0);
  EXPECT_EQ(shown(live), (Items{"80", "443"}));
  EXPECT_EQ(edits, (std::vector<ListEdit>{{Kind::change, 1, 1}}));
}

TEST(LiveRowsTest, TheRowOnTopIsFoundAgainAfterTheEdits) {
  const std::vector<ListEdit> edits = {
      {Kind::change, 4, 1}, {Kind::insert, 0, 2}, {Kind::remove, 5, 1}, {Kind::insert, 9, 1}};
  EXPECT_EQ(indexAfterEdits(0, edits), 2u);  // two inserted before it
  EXPECT_EQ(indexAfterEdits(2, edits), 4u);
  EXPECT_EQ(indexAfterEdits(3, edits), std::nullopt);  // at 5 after the inserts: removed
  EXPECT_EQ(indexAfterEdits(4, edits), 5u);
  EXPECT_EQ(indexAfterEdits(8, edits), 10u);  // past the last insert, which lands before it
}

}  // namespace
}  // namespace velkin

namespace velkin {
namespace {

// Sorted by another column, a live update puts new rows where that order does.
TEST(LiveRowsTest, NewRowsGoWhereTheListsOrderPutsThem) {
  const auto descendingPort = [](const PortRow& a, const PortRow& b) {
    return a.port() > b.port();
  };
  LiveRows live;
  live.reset(all({listening(8080, 3), listening(443, 2), listening(80, 1)}));
  const Clock::time_point t0 = Clock::now();
  const auto edits = live.update(all({listening(9000, 4), listening(8080, 3), listening(443, 2),
                                      listening(80, 1), listening(22, 9)}),
                                 t0, descendingPort);
  EXPECT_EQ(shown(live), (Items{"9000+", "8080", "443", "80", "22+"}));
  EXPECT_EQ(edits, (std::vector<ListEdit>{{Kind::insert, 0, 1}, {Kind::insert, 4, 1}}));
}

}  // namespace
}  // namespace velkin
