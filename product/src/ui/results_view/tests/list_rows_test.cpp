#include "product/src/ui/results_view/list_rows.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velkin {
namespace {

PortRow listening(std::int64_t port) {
  return PortRow("TCP", "0.0.0.0:" + std::to_string(port), port, port, "LISTENING", nullptr,
                 "0.0.0.0:0");
}

FilteredRows rowsOf(const std::vector<std::int64_t>& ports) {
  std::vector<PortRow> rows;
  for (const std::int64_t port : ports) rows.push_back(listening(port));
  return FilteredRows(std::make_shared<const std::vector<PortRow>>(std::move(rows)));
}

class ListRowsTest : public ::testing::Test {
 protected:
  ListRowsTest() {
    QObject::connect(&rows, &ListRows::topRowMoved, [this](int row) { moved.push_back(row); });
  }

  // Turns the event loop until `done`, for at most `seconds`.
  template <class Done>
  bool waitFor(Done done, int seconds) {
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < seconds * 1000) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return done();
  }

  int argc = 1;
  char name[16] = "list_rows_test";
  char* argv[1] = {name};
  QCoreApplication app{argc, argv};
  ListRows rows;
  std::vector<int> moved;
};

TEST_F(ListRowsTest, ALiveUpdateKeepsTheTopRowOnTopWhereverItMoves) {
  struct Case {
    const char* name;
    int top;
    std::vector<std::int64_t> after;
    std::vector<int> moved;  // where the top row went; nothing when it stayed
  };
  const Case cases[] = {
      {"a row above it", 1, {22, 80, 443, 8080}, {2}},
      {"two rows above it", 2, {21, 22, 80, 443, 8080}, {4}},
      {"a row below it", 1, {80, 443, 8080, 9000}, {}},
      // A row that went away stays, greyed, until its mark ends.
      {"a row above it going away", 1, {443, 8080}, {}},
      {"no row on top", -1, {22, 80, 443, 8080}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ListRows list;
    std::vector<int> seen;
    QObject::connect(&list, &ListRows::topRowMoved, [&seen](int row) { seen.push_back(row); });
    list.replace(rowsOf({80, 443, 8080}));
    list.setTopRow(c.top);
    list.update(rowsOf(c.after), ListSort{});
    EXPECT_EQ(seen, c.moved);
  }
}

TEST_F(ListRowsTest, TheTopRowMovesUpWhenTheRowsAboveItLeaveAtTheEndOfTheirMarks) {
  rows.replace(rowsOf({80, 443, 8080}));
  rows.setTopRow(2);  // 8080
  int expiries = 0;
  QObject::connect(&rows, &ListRows::marksExpired, [&expiries] { ++expiries; });
  rows.update(rowsOf({8080}), ListSort{});
  EXPECT_EQ(rows.count(), 3);  // greyed until their marks end
  EXPECT_TRUE(moved.empty());

  ASSERT_TRUE(waitFor([&] { return rows.count() == 1; }, 5));
  EXPECT_GE(expiries, 1);
  EXPECT_EQ(moved, (std::vector<int>{0}));
  ASSERT_NE(rows.at(0), nullptr);
  EXPECT_EQ(rows.at(0)->port(), 8080);
  EXPECT_EQ(rows.at(1), nullptr);
}

TEST_F(ListRowsTest, TheCurrentRowFollowsItsRowThroughALiveUpdate) {
  rows.replace(rowsOf({80, 443, 8080}));
  EXPECT_EQ(rows.current(), -1);
  rows.select(1);
  EXPECT_EQ(rows.current(), 1);
  rows.update(rowsOf({22, 80, 443, 8080}), ListSort{});
  EXPECT_EQ(rows.current(), 2);
  rows.move(RowMove::end, 10);
  EXPECT_EQ(rows.current(), 3);
  // A row beyond the list changes nothing.
  rows.select(-1);
  rows.select(99);
  EXPECT_EQ(rows.current(), 3);
}

}  // namespace
}  // namespace velkin
