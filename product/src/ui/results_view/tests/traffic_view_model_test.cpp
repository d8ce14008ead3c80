#include "product/src/ui/results_view/traffic_view_model.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace velkin {
namespace {

using namespace std::chrono_literals;

PortRow connection(std::string local, std::optional<std::uint64_t> sent,
                   std::optional<std::uint64_t> received, std::int64_t pid = 812,
                   TrafficGap gap = TrafficGap::none) {
  const std::int64_t port = std::stoll(local.substr(local.rfind(':') + 1));
  return PortRow("TCP", std::move(local), port, pid, "ESTABLISHED",
                 std::make_shared<const std::string>("nginx"), "203.0.113.7:443")
      .withTraffic({.bytesSent = sent, .bytesReceived = received, .gap = gap});
}

TEST(TrafficView, AmountsAreWrittenAsEachLanguageWritesThem) {
  struct Case {
    const AppStrings* strings;
    std::uint64_t bytes;
    const char* text;
  };
  const Case cases[] = {
      {&kAppStringsEn, 0, "0\u00A0B"},
      {&kAppStringsEn, 950, "950\u00A0B"},
      {&kAppStringsEn, 1023, "1023\u00A0B"},
      {&kAppStringsEn, 1024, "1.0\u00A0KB"},
      {&kAppStringsEn, 1260, "1.2\u00A0KB"},
      {&kAppStringsEn, 10 * 1024 + 600, "11\u00A0KB"},
      {&kAppStringsEn, 1536ull * 1024 * 1024, "1.5\u00A0GB"},
      {&kAppStringsEn, 10'240ull << 30, "10\u00A0TB"},
      {&kAppStringsEn, ~0ull, "16777216\u00A0TB"},
      {&kAppStringsDe, 1260, "1,2\u00A0KB"},
      {&kAppStringsFr, 5ull << 20, "5,0\u00A0Mo"},
      {&kAppStringsRu, 300, "300\u00A0Б"},
      {&kAppStringsJa, 2048, "2.0\u00A0KB"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(byteAmountText(c.bytes, *c.strings), c.text) << c.bytes;
  }
  EXPECT_EQ(byteRateText(35.0 * 1024, kAppStringsEn), "35\u00A0KB/s");
  EXPECT_EQ(byteRateText(-3, kAppStringsEn), "0\u00A0B/s");
  EXPECT_EQ(byteRateText(500, kAppStringsTr), "500\u00A0B/sn");
}

TEST(TrafficView, ARateIsTheChangeBetweenTwoScans) {
  TrafficRates rates;
  const auto start = TrafficRates::Clock::now();
  const PortRow first = connection("10.0.0.5:51000", 1000, 5000);
  rates.observe({first}, start);
  EXPECT_FALSE(rates.rateOf(first)) << "one scan has no change";

  const PortRow second = connection("10.0.0.5:51000", 3000, 5000 + 40960);
  rates.observe({second}, start + 2s);
  ASSERT_TRUE(rates.rateOf(second));
  EXPECT_DOUBLE_EQ(rates.rateOf(second)->sentPerSecond, 1000);
  EXPECT_DOUBLE_EQ(rates.rateOf(second)->receivedPerSecond, 20480);
  EXPECT_FALSE(rates.rateOf(connection("10.0.0.5:51001", 3000, 5000))) << "another connection";

  // Counts that went back are another connection on the same ends.
  const PortRow again = connection("10.0.0.5:51000", 10, 10);
  rates.observe({again}, start + 3s);
  EXPECT_FALSE(rates.rateOf(again));
  // One that is gone is forgotten.
  rates.observe({}, start + 4s);
  rates.observe({second}, start + 5s);
  EXPECT_FALSE(rates.rateOf(second));
}

TEST(TrafficView, TheCardSaysBothWaysWithTheirRatesInLiveMode) {
  const PortRow row = connection("10.0.0.5:51000", 1260, 300 * 1024);
  TileTraffic tile = tileTraffic(row, std::nullopt, kAppStringsEn);
  EXPECT_EQ(tile.sent, "\u2191 1.2\u00A0KB");
  EXPECT_EQ(tile.received, "\u2193 300\u00A0KB");
  EXPECT_EQ(tile.spoken, "sent 1.2\u00A0KB, received 300\u00A0KB");
  tile = tileTraffic(row, TrafficRate{35 * 1024, 2 * 1024}, kAppStringsEn);
  EXPECT_EQ(tile.sent, "\u2191 1.2\u00A0KB \u00B7 35\u00A0KB/s");
  EXPECT_EQ(tile.received, "\u2193 300\u00A0KB \u00B7 2.0\u00A0KB/s");
  EXPECT_EQ(tile.spoken, "sent 1.2\u00A0KB at 35\u00A0KB/s, received 300\u00A0KB at 2.0\u00A0KB/s");
  EXPECT_EQ(tileTraffic(row, TrafficRate{35 * 1024, 2 * 1024}, kAppStringsDe).spoken,
            "gesendet 1,2\u00A0KB mit 35\u00A0KB/s, empfangen 300\u00A0KB mit 2,0\u00A0KB/s");
  const TileTraffic unknown = tileTraffic(
      connection("10.0.0.5:51000", std::nullopt, std::nullopt, 812, TrafficGap::needsAdministrator),
      std::nullopt, kAppStringsEn);
  EXPECT_TRUE(unknown.sent.empty() && unknown.received.empty() && unknown.spoken.empty());
}

TEST(TrafficView, TheDetailsSumAProcesssConnectionsAndSayWhyWhenThereIsNone) {
  const PortRow listener("TCP", "0.0.0.0:443", 443, 812, "LISTENING",
                         std::make_shared<const std::string>("nginx"), "0.0.0.0:0");
  const PortRow udp("UDP", "0.0.0.0:5353", 5353, 812, std::nullopt,
                    std::make_shared<const std::string>("nginx"), "*:*");
  const std::vector<PortRow> scan = {listener, connection("10.0.0.5:443", 1024, 2048),
                                     connection("10.0.0.5:444", 1024, 1024),
                                     connection("10.0.0.5:445", 99, 99, 900), udp};
  DetailLine line = processTrafficLine(listener, scan, kAppStringsEn);
  EXPECT_EQ(line.label, "Traffic");
  EXPECT_EQ(line.value, "Sent 2.0\u00A0KB \u00B7 Received 3.0\u00A0KB") << "its own connections";
  EXPECT_TRUE(line.known);
  EXPECT_EQ(line.copyValue, line.value);
  EXPECT_EQ(line.shortenedNote,
            "UDP sockets are not counted: the system keeps no byte counts for them.");

  line = processTrafficLine(listener, {listener, udp}, kAppStringsEn);
  EXPECT_FALSE(line.known);
  EXPECT_EQ(line.value,
            "No TCP connection in the list: listeners and UDP sockets keep no byte counts.");
  EXPECT_TRUE(line.shortenedNote.empty());

  line = processTrafficLine(
      listener,
      {connection("10.0.0.5:443", std::nullopt, std::nullopt, 812, TrafficGap::needsAdministrator)},
      kAppStringsEn);
  EXPECT_FALSE(line.known);
  EXPECT_EQ(line.value.rfind("Windows counts the bytes of each connection only for an "
                             "administrator",
                             0),
            0u);
  EXPECT_EQ(processTrafficLine(
                listener,
                {connection("10.0.0.5:443", std::nullopt, std::nullopt, 812, TrafficGap::unknown)},
                kAppStringsEn)
                .value,
            "unknown");
}

}  // namespace
}  // namespace velkin
