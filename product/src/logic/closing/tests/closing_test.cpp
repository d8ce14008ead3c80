#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "product/src/logic/closing/close_offer.h"
#include "product/src/logic/closing/connection_endpoint.h"
#include "runtime/async/run_loop.h"

namespace velkin {
namespace {

using sockets::AddressFamily;

TEST(ConnectionEndpointTest, ReadsEveryFormTheListWritesAndWritesItBack) {
  struct Case {
    const char* text;
    AddressFamily family;
    std::uint16_t port;
    std::uint32_t scope;
    const char* written;  // as the list writes it
  };
  const Case cases[] = {
      {"10.0.0.5:443", AddressFamily::ipv4, 443, 0, "10.0.0.5:443"},
      {"0.0.0.0:0", AddressFamily::ipv4, 0, 0, "0.0.0.0:0"},
      {"255.255.255.255:65535", AddressFamily::ipv4, 65535, 0, "255.255.255.255:65535"},
      {"[::1]:8080", AddressFamily::ipv6, 8080, 0, "[::1]:8080"},
      {"[::]:445", AddressFamily::ipv6, 445, 0, "[::]:445"},
      {"[2001:DB8:0:0:0:0:0:1]:22", AddressFamily::ipv6, 22, 0, "[2001:db8::1]:22"},
      {"[fe80::1%12]:5353", AddressFamily::ipv6, 5353, 12, "[fe80::1%12]:5353"},
      {"[::ffff:192.0.2.7]:80", AddressFamily::ipv6, 80, 0, "[::ffff:192.0.2.7]:80"},
      {"[1:2:3:4:5:6:7:8]:1", AddressFamily::ipv6, 1, 0, "[1:2:3:4:5:6:7:8]:1"},
  };
  for (const Case& c : cases) {
    const auto endpoint = parseEndpoint(c.text);
    ASSERT_TRUE(endpoint) << c.text;
    EXPECT_EQ(endpoint->family, c.family) << c.text;
    EXPECT_EQ(endpoint->port, c.port) << c.text;
    EXPECT_EQ(endpoint->scope, c.scope) << c.text;
    EXPECT_EQ(endpointText(*endpoint), c.written) << c.text;
  }
  EXPECT_EQ(parseEndpoint("192.0.2.7:80")->address[3], 7);
  EXPECT_EQ(parseEndpoint("[::1]:80")->address[15], 1);
}

TEST(ConnectionEndpointTest, TakesNothingButAnAddressAndAPort) {
  // A program of higher rights gets these texts: names, paths and shell words never pass.
  const char* const refused[] = {
      "",
      ":80",
      "10.0.0.5",
      "10.0.0.5:",
      "10.0.0.5:65536",
      "10.0.0.5:-1",
      "10.0.0.5:+80",
      "10.0.0.5:80 ",
      " 10.0.0.5:80",
      "10.0.0.256:80",
      "10.0.0:80",
      "10.0.0.5.6:80",
      "010.0.0.5:80",
      "localhost:80",
      "example.com:443",
      "/etc/passwd",
      "../x:1",
      "10.0.0.5:80;reboot",
      "$(id):80",
      "10.0.0.5:8\n0",
      "::1:80",
      "[::1:80",
      "[:::1]:80",
      "[1:2:3:4:5:6:7:8:9]:1",
      "[1::2::3]:1",
      "[12345::]:1",
      "[fe80::1%]:1",
      "[fe80::1%eth0]:1",
      "[::ffff:1.2.3]:1",
      "[1.2.3.4]:1",
      "[::g]:1",
      "*:*",
      "10.0.0.5:0x50",
  };
  for (const char* text : refused) EXPECT_FALSE(parseEndpoint(text)) << text;
}

PortRow tcpRow(std::string local, std::string state, std::string foreign) {
  const auto name = std::make_shared<const std::string>("curl");
  const std::int64_t port = std::stoll(local.substr(local.rfind(':') + 1));
  return PortRow("TCP", std::move(local), port, 41, std::move(state), name, std::move(foreign));
}

TEST(CloseOfferTest, OffersEveryTcpConnectionThatIsNotListening) {
  EXPECT_TRUE(closeTargetOf(tcpRow("10.0.0.5:51000", "ESTABLISHED", "203.0.113.7:443")));
  EXPECT_TRUE(closeTargetOf(tcpRow("10.0.0.5:51000", "TIME_WAIT", "203.0.113.7:443")));
  EXPECT_TRUE(closeTargetOf(tcpRow("[::1]:5000", "CLOSE_WAIT", "[::1]:6000")));
  EXPECT_FALSE(closeTargetOf(tcpRow("0.0.0.0:80", "LISTENING", "0.0.0.0:0")));
  EXPECT_FALSE(closeTargetOf(tcpRow("0.0.0.0:80", "ABHÖREN", "0.0.0.0:0")))
      << "a translated listening state";
  EXPECT_FALSE(closeTargetOf(tcpRow("10.0.0.5:51000", "SYN_SENT", "")));
  EXPECT_FALSE(closeTargetOf(tcpRow("10.0.0.5:51000", "ESTABLISHED", "[::1]:443")))
      << "ends of two families";
  EXPECT_FALSE(
      closeTargetOf(PortRow("UDP", "0.0.0.0:5353", 5353, 9, std::nullopt, nullptr, "*:*")));
  const auto target = closeTargetOf(tcpRow("10.0.0.5:51000", "ESTABLISHED", "203.0.113.7:443"));
  EXPECT_EQ(endpointText(target->local), "10.0.0.5:51000");
  EXPECT_EQ(endpointText(target->remote), "203.0.113.7:443");
}

TEST(CloseOfferTest, FindsTheConnectionInAnyStateAndNoOther) {
  const CloseTarget target =
      *closeTargetOf(tcpRow("10.0.0.5:51000", "ESTABLISHED", "203.0.113.7:443"));
  EXPECT_TRUE(listsConnection({tcpRow("10.0.0.5:51000", "FIN_WAIT_1", "203.0.113.7:443")}, target));
  EXPECT_FALSE(listsConnection({tcpRow("10.0.0.5:51000", "ESTABLISHED", "203.0.113.7:444"),
                                tcpRow("10.0.0.5:51001", "ESTABLISHED", "203.0.113.7:443"),
                                tcpRow("0.0.0.0:51000", "LISTENING", "0.0.0.0:0")},
                               target));
}

class FakeCloser final : public ConnectionCloser {
 public:
  CloseReport report{.outcome = CloseOutcome::closed};
  mutable std::vector<CloseTarget> asked;
  runtime::Future<CloseReport> close(CloseTarget target) const override {
    asked.push_back(target);
    return runtime::makeReadyFuture(report);
  }
};

TEST(CloseOfferTest, AConnectionTheScanStillListsIsStillThere) {
  runtime::RunLoop loop;
  const PortRow row = tcpRow("10.0.0.5:51000", "ESTABLISHED", "203.0.113.7:443");
  const CloseTarget target = *closeTargetOf(row);
  auto closer = std::make_shared<FakeCloser>();
  int scans = 0;
  std::vector<PortRow> next = {row};
  const Rescan rescan = [&] {
    ++scans;
    return runtime::makeReadyFuture(next);
  };

  // The system says it closed it and the scan still lists it: as Wine's SetTcpEntry does.
  EXPECT_EQ(loop.wait(closeAndConfirm(closer, rescan, target)).outcome, CloseOutcome::stillThere);
  EXPECT_EQ(scans, 1);
  ASSERT_EQ(closer->asked.size(), 1u);
  EXPECT_EQ(closer->asked[0], target);

  next.clear();
  EXPECT_EQ(loop.wait(closeAndConfirm(closer, rescan, target)).outcome, CloseOutcome::closed);

  // A refusal scans nothing; a scan that fails leaves the system's word.
  closer->report = {.outcome = CloseOutcome::notAllowed, .obstacle = CloseObstacle::needsNetAdmin};
  EXPECT_EQ(loop.wait(closeAndConfirm(closer, rescan, target)).obstacle,
            CloseObstacle::needsNetAdmin);
  EXPECT_EQ(scans, 2);
  closer->report = {.outcome = CloseOutcome::closed};
  const Rescan failing = [] {
    return runtime::makeFailedFuture<std::vector<PortRow>>(
        std::make_exception_ptr(std::runtime_error("no tables")));
  };
  EXPECT_EQ(loop.wait(closeAndConfirm(closer, failing, target)).outcome, CloseOutcome::closed);
}

}  // namespace
}  // namespace velkin
