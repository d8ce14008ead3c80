#include "product/src/ui/results_view/list_sort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "product/src/logic/parser/port_rows_builder.h"

namespace velkin {
namespace {

std::shared_ptr<const std::string> text(const char* value) {
  return std::make_shared<const std::string>(value);
}

// Rows in the default order, each named by a letter that the cases list, with every kind of
// value a column can hold and lack.
struct Named {
  char name;
  PortRow row;
};

std::vector<Named> sample() {
  const auto root = std::make_shared<const ProcessDetails>(ProcessDetails{.user = "root"});
  const auto alice = std::make_shared<const ProcessDetails>(ProcessDetails{.user = "Alice"});
  const auto bob = std::make_shared<const ProcessDetails>(ProcessDetails{.user = "bob"});
  std::vector<Named> rows;
  rows.push_back(
      {'a', PortRow("TCP", "0.0.0.0:22", 22, 900, "LISTENING", text("sshd"), "0.0.0.0:0", root)
                .withPortName(text("ssh"))});
  rows.push_back({'b', PortRow("UDP", "[::]:53", 53, 120, std::nullopt, text("dnsmasq"), "*:*", bob)
                           .withPortName(text("domain"))});
  rows.push_back(
      {'c', PortRow("TCP", "127.0.0.1:631", 631, 75, "LISTENING", text("Cupsd"), "0.0.0.0:0", root)
                .withPortName(text("ipp"))});
  rows.push_back({'d', PortRow("TCP", "[::1]:8080", 8080, 0, "LISTENING", nullptr, "[::]:0", alice,
                               OwnerStatus::notVisible)});
  const auto counted = [](std::uint64_t sent, std::uint64_t received) {
    return ConnectionTraffic{.bytesSent = sent, .bytesReceived = received, .gap = TrafficGap::none};
  };
  rows.push_back({'e', PortRow("TCP", "10.0.0.9:41000", 41000, 5000, "ESTABLISHED", text("firefox"),
                               "140.82.112.3:443", alice)
                           .withTraffic(counted(5000, 100))});
  // More than 32 bits received.
  rows.push_back({'f', PortRow("TCP", "10.0.0.10:41001", 41001, 5000, "ESTABLISHED",
                               text("firefox"), "9.9.9.9:443", alice)
                           .withTraffic(counted(300, std::uint64_t(1) << 40))});
  // Half a count is none, as the views show it.
  rows.push_back({'g', PortRow("TCP", "[fe80::1%2]:41002", 41002, 0, "TIME_WAIT", nullptr,
                               "[fe80::2%2]:22", nullptr, OwnerStatus::noProcess)
                           .withTraffic({.bytesSent = 10, .gap = TrafficGap::unknown})});
  rows.push_back({'h', PortRow("TCP", "10.0.0.9:41003", 41003, 1200, "CLOSE_WAIT", text("curl"),
                               "10.0.0.2:80", bob)
                           .withTraffic(counted(70000, 100))});
  return rows;
}

std::vector<PortRow> rowsOf(const std::vector<Named>& named) {
  std::vector<PortRow> rows;
  for (const Named& n : named) rows.push_back(n.row);
  return rows;
}

std::string lettersOf(const std::vector<Named>& named, const std::vector<std::uint32_t>& order) {
  std::string letters;
  for (const std::uint32_t i : order) letters += named[i].name;
  return letters;
}

TEST(ListSortTest, EachColumnSortsItsWayWithMissingValuesLast) {
  const struct {
    const char* sort;
    const char* expected;
  } cases[] = {
      {"", "abcdefgh"},  // the default order, listening first
      {"port", "abcdefgh"},
      {"-port", "hgfedcba"},
      {"protocol", "acdefghb"},  // TCP, UDP; ties keep the default order
      {"-protocol", "bacdefgh"},
      // By family, then the address as numbers (10.0.0.9 before 10.0.0.10), then the port.
      {"localAddress", "aehfcbdg"},
      {"-localAddress", "gdbcfhea"},
      // Only connections have a peer; the listeners come last either way.
      {"remoteAddress", "fhegabcd"},
      {"-remoteAddress", "gehfabcd"},
      {"state", "hefacdgb"},  // a UDP socket has no state
      {"-state", "gacdefhb"},
      // Without regard to letter case; an owner that cannot be named last.
      {"processName", "chbefadg"},
      {"pid", "cbahefdg"},
      {"-pid", "efhabcdg"},
      {"user", "defbhacg"},
      {"portName", "bcadefgh"},
      {"-portName", "acbdefgh"},
      // Bytes as numbers; listeners, UDP and a connection without counts last either way.
      {"bytesSent", "fehabcdg"},
      {"-bytesSent", "hefabcdg"},
      {"bytesReceived", "ehfabcdg"},
      {"-bytesReceived", "fehabcdg"},  // e and h tie: the default order
      {"bytesReceived,-bytesSent", "hefabcdg"},
      // A second key orders what the first leaves tied.
      {"user,-port", "fedhbcag"},
      {"protocol,-pid", "efhacdgb"},
  };
  const std::vector<Named> named = sample();
  const std::vector<PortRow> rows = rowsOf(named);
  for (const auto& c : cases) {
    const ListSort sort = ListSort::parse(c.sort);
    EXPECT_EQ(lettersOf(named, sortedOrder(rows, sort)), c.expected) << "sort '" << c.sort << "'";
  }
}

// A live update puts a new row where the sort would: sortsBefore and sortedOrder agree on any
// list.
TEST(ListSortTest, TheComparisonOfTwoRowsAgreesWithTheSortOfTheList) {
  std::mt19937 random(7);
  const char* names[] = {"nginx", "Nginx", "apache2", "sshd", "", "\xC3\x89lan", "zsh"};
  const char* states[] = {"LISTENING", "ESTABLISHED", "TIME_WAIT", "close_wait"};
  const char* hosts[] = {"10.0.0.1",    "10.0.0.10", "9.0.0.1", "[::1]",
                         "[fe80::1%3]", "[::]",      "*",       "127.0.0.1"};
  std::vector<PortRow> rows;
  for (int i = 0; i < 300; ++i) {
    const bool udp = random() % 4 == 0;
    const std::int64_t port = std::int64_t(random() % 70);
    const std::string host = hosts[random() % std::size(hosts)];
    const std::string local = host + ":" + std::to_string(port);
    const std::string peer =
        std::string(hosts[random() % std::size(hosts)]) + ":" + std::to_string(random() % 5);
    const auto details = random() % 3 ? std::make_shared<const ProcessDetails>(ProcessDetails{
                                            .user = std::string(names[random() % 7])})
                                      : nullptr;
    const OwnerStatus status = random() % 5 ? OwnerStatus::known : OwnerStatus::notVisible;
    PortRow row(udp ? "UDP" : "TCP", local, port, std::int64_t(random() % 9),
                udp ? std::nullopt : std::optional<std::string>(states[random() % 4]),
                random() % 4 ? text(names[random() % 7]) : nullptr, udp ? "*:*" : peer, details,
                status);
    if (random() % 2) row = std::move(row).withPortName(text(names[random() % 7]));
    if (!udp && random() % 3) {
      row = std::move(row).withTraffic({.bytesSent = random() % 4 * 1000,
                                        .bytesReceived = std::uint64_t(random() % 3) << 40,
                                        .gap = TrafficGap::none});
    }
    rows.push_back(std::move(row));
  }
  rows = sortPortRows(std::move(rows));
  for (const char* stored :
       {"port", "-protocol", "localAddress", "-remoteAddress", "state", "-processName", "pid",
        "-user", "portName", "bytesSent", "-bytesReceived", "user,-localAddress",
        "-state,processName,pid", "-bytesSent,bytesReceived,port"}) {
    const ListSort sort = ListSort::parse(stored);
    const std::vector<std::uint32_t> order = sortedOrder(rows, sort);
    ASSERT_EQ(order.size(), rows.size());
    for (std::size_t i = 1; i < order.size(); ++i) {
      EXPECT_FALSE(sortsBefore(rows[order[i]], rows[order[i - 1]], sort))
          << stored << " at " << i << ": " << rows[order[i]].localAddress() << " before "
          << rows[order[i - 1]].localAddress();
    }
  }
}

TEST(ListSortTest, ClicksAndShiftClicksMakeTheKeys) {
  ListSort sort;
  sort = sort.clicked(ListColumn::port);
  EXPECT_EQ(sort.stored(), "port");
  sort = sort.clicked(ListColumn::port);
  EXPECT_EQ(sort.stored(), "-port") << "a second click reverses";
  sort = sort.clicked(ListColumn::port);
  EXPECT_EQ(sort.stored(), "port");
  sort = sort.added(ListColumn::pid);
  EXPECT_EQ(sort.stored(), "port,pid");
  sort = sort.added(ListColumn::pid);
  EXPECT_EQ(sort.stored(), "port,-pid") << "Shift+click on a key reverses it in its place";
  sort = sort.added(ListColumn::user);
  sort = sort.added(ListColumn::state);
  EXPECT_EQ(sort.stored(), "port,-pid,state") << "three keys at most: the last gives way";
  sort = sort.clicked(ListColumn::pid);
  EXPECT_EQ(sort.stored(), "pid") << "a plain click sorts by that column alone";
  ASSERT_TRUE(sort.keyOf(ListColumn::pid));
  EXPECT_FALSE(sort.keyOf(ListColumn::port));
}

TEST(ListSortTest, TheStoredOrderReadsBackAndAnOddOneIsTheDefault) {
  const struct {
    const char* stored;
    const char* read;
  } cases[] = {
      {"port", "port"}, {"-processName,pid", "-processName,pid"}, {"", ""},
      {"nonsense", ""}, {"pid,,-pid,port", "pid,port"},  // a column named twice counts once
      {"--port", ""},   {"port,pid,user,state", "port,pid,user"}, {"Port", ""},  // names are exact
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ListSort::parse(c.stored).stored(), c.read) << c.stored;
  }
}

}  // namespace
}  // namespace velkin
