#include "product/src/ui/results_view/table_view_model.h"

#include "product/src/logic/host_names/host_names.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace velkin {
namespace {

std::shared_ptr<const std::string> text(const char* value) {
  return std::make_shared<const std::string>(value);
}

PortRow listener(const char* local, std::int64_t port, const char* protocol = "TCP") {
  const bool udp = std::string_view(protocol) == "UDP";
  return PortRow(protocol, local, port, 42,
                 udp ? std::nullopt : std::optional<std::string>("LISTENING"), text("server"),
                 udp ? "*:*" : "0.0.0.0:0");
}

TEST(TableViewModelTest, CellsShowEachColumnsValueAsItIs) {
  const auto details = std::make_shared<const ProcessDetails>(ProcessDetails{.user = "alice\n"});
  const PortRow connection =
      PortRow("TCP", "10.0.0.9:41000", 41000, 5000, "ESTABLISHED", text("fire\u202efox"),
              "140.82.112.3:443", details)
          .withPortName(text("x<b>"))
          .withTraffic({.bytesSent = 1258291, .bytesReceived = 950, .gap = TrafficGap::none});
  const TableCells cells = tableCells(connection, kAppStringsEn, std::nullopt, std::nullopt);
  const std::vector<std::string> expected = {"41000",
                                             "TCP",
                                             "10.0.0.9:41000",
                                             "140.82.112.3:443",
                                             "ESTABLISHED",
                                             "fire\\u202efox",
                                             "5000",
                                             "alice\\n",
                                             "x<b>",
                                             "\u2191 1.2\u00A0MB",
                                             "\u2193 950\u00A0B"};
  EXPECT_EQ(std::vector<std::string>(cells.begin(), cells.end()), expected);

  // In live mode the traffic's cells are the card's, with the rate; a screen reader hears them
  // in words, and every other cell as it is shown.
  const TrafficRate rate{.sentPerSecond = 37 * 1024, .receivedPerSecond = 0};
  const TableCells live = tableCells(connection, kAppStringsEn, std::nullopt, rate);
  const TileTraffic card = tileTraffic(connection, rate, kAppStringsEn);
  EXPECT_EQ(live[std::size_t(ListColumn::sent)], card.sent);
  EXPECT_EQ(live[std::size_t(ListColumn::sent)], "\u2191 1.2\u00A0MB \u00B7 37\u00A0KB/s");
  EXPECT_EQ(live[std::size_t(ListColumn::received)], card.received);
  const TableCells names = tableCellNames(live, connection, rate, kAppStringsEn);
  EXPECT_EQ(names[std::size_t(ListColumn::sent)], "1.2\u00A0MB at 37\u00A0KB/s");
  EXPECT_EQ(names[std::size_t(ListColumn::received)], "950\u00A0B at 0\u00A0B/s");
  EXPECT_EQ(names[std::size_t(ListColumn::process)], live[std::size_t(ListColumn::process)]);
  EXPECT_EQ(tableCellNames(cells, connection, std::nullopt,
                           kAppStringsEn)[std::size_t(ListColumn::received)],
            "950\u00A0B");

  // With the name its side gives itself, marked as such.
  EXPECT_EQ(tableCells(connection, kAppStringsEn, "lb-140.github.com", std::nullopt)[3],
            "140.82.112.3:443 (calls itself \u2068lb-140.github.com\u2069)");
  EXPECT_EQ(remoteHostOf(connection), "140.82.112.3");

  // A UDP socket of a process that cannot be seen: no state, no PID, no peer.
  const PortRow hidden("UDP", "[::]:5353", 5353, 0, std::nullopt, nullptr, "*:*",
                       std::make_shared<const ProcessDetails>(ProcessDetails{.user = "root"}),
                       OwnerStatus::notVisible);
  const TableCells hiddenCells = tableCells(hidden, kAppStringsDe, "ignored", std::nullopt);
  EXPECT_EQ(hiddenCells[std::size_t(ListColumn::remoteAddress)], "");
  EXPECT_EQ(hiddenCells[std::size_t(ListColumn::state)], "");
  EXPECT_EQ(hiddenCells[std::size_t(ListColumn::pid)], "");
  EXPECT_EQ(hiddenCells[std::size_t(ListColumn::process)], kAppStringsDe.ownerNotVisible);
  EXPECT_EQ(hiddenCells[std::size_t(ListColumn::user)], "root");
  EXPECT_EQ(hiddenCells[std::size_t(ListColumn::sent)], "") << "UDP keeps no counts";
  EXPECT_EQ(hiddenCells[std::size_t(ListColumn::received)], "");
  EXPECT_EQ(remoteHostOf(hidden), "");
  EXPECT_EQ(remoteHostOf(PortRow("TCP", "[::1]:1", 1, 1, "ESTABLISHED", nullptr, "[fe80::2%3]:22")),
            "fe80::2%3");

  EXPECT_EQ(portNameLine(listener("0.0.0.0:5432", 5432).withPortName(text("postgresql"))),
            "5432 \u00B7 postgresql");
  EXPECT_EQ(portNameLine(listener("0.0.0.0:5432", 5432)), "");
}

TEST(TableViewModelTest, HeadersAndTheAnnouncementSayTheOrder) {
  const ListSort two = ListSort::parse("-pid,port");
  EXPECT_EQ(headerSortState(ListColumn::pid, two, kAppStringsEn), "descending, sort key 1");
  EXPECT_EQ(headerSortState(ListColumn::port, two, kAppStringsEn), "ascending, sort key 2");
  EXPECT_EQ(headerSortState(ListColumn::user, two, kAppStringsEn), "");
  EXPECT_EQ(headerSortState(ListColumn::port, ListSort::parse("port"), kAppStringsEn), "ascending");
  EXPECT_EQ(sortAnnouncement(two, kAppStringsEn),
            "Sorted by PID, descending, then by Port, ascending");
  EXPECT_EQ(sortAnnouncement(ListSort{}, kAppStringsEn), "Listening sockets first, then by port");
  EXPECT_EQ(sortAnnouncement(ListSort::parse("processName"), kAppStringsJa),
            "プロセスの昇順で並べ替え");
  for (std::size_t i = 0; i < kListColumnCount; ++i) {
    EXPECT_FALSE(columnTitle(ListColumn(i), kAppStringsKo).empty());
  }
}

TEST(TableViewModelTest, TheBrowserOpensATcpListenerWhereItListens) {
  const struct {
    std::vector<PortRow> scan;
    std::optional<std::string> expected;
  } cases[] = {
      {{listener("0.0.0.0:8080", 8080)}, "http://localhost:8080/"},
      {{listener("[::]:8080", 8080)}, "http://localhost:8080/"},
      {{listener("127.0.0.1:3000", 3000)}, "http://127.0.0.1:3000/"},
      {{listener("[::1]:3000", 3000)}, "http://[::1]:3000/"},
      {{listener("192.168.1.5:80", 80)}, "http://192.168.1.5:80/"},
      {{listener("[fe80::1%12]:80", 80)}, "http://[fe80::1%2512]:80/"},
      // Several addresses, or one of them every address: localhost serves.
      {{listener("127.0.0.1:5000", 5000), listener("[::1]:5000", 5000)}, "http://localhost:5000/"},
      {{listener("127.0.0.1:5000", 5000), listener("0.0.0.0:5000", 5000)},
       "http://localhost:5000/"},
      // Not a TCP listener.
      {{listener("0.0.0.0:53", 53, "UDP")}, std::nullopt},
      {{PortRow("TCP", "10.0.0.9:41000", 41000, 5, "ESTABLISHED", nullptr, "1.2.3.4:443")},
       std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(browserAddressFor(c.scan.front(), c.scan), c.expected)
        << c.scan.front().localAddress();
  }
}

}  // namespace
}  // namespace velkin
