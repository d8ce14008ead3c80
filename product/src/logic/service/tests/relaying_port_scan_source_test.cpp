#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "product/src/logic/service/relaying_port_scan_source.h"
#include "runtime/async/run_loop.h"

namespace velkin {
namespace {

using Clock = std::chrono::steady_clock;

// A scan source that gives the rows the test set.
class FixedRows : public PortScanSource {
 public:
  std::vector<PortRow> rows;
  runtime::Future<std::vector<PortRow>> scan(ScanTimings*) const override {
    return runtime::makeReadyFuture(rows);
  }
};

PortRow listener(std::int64_t port, std::int64_t pid, std::string name) {
  return PortRow("TCP", "127.0.0.1:" + std::to_string(port), port, pid, "LISTENING",
                 std::make_shared<const std::string>(std::move(name)), "0.0.0.0:0");
}

struct Fixture {
  std::shared_ptr<FixedRows> rows = std::make_shared<FixedRows>();
  int wslAsked = 0;
  int engineAsked = 0;
  Clock::time_point now{};
  RelayingPortScanSource source{
      rows,
      [this] {
        ++wslAsked;
        return runtime::makeReadyFuture(relays::WslFacts{
            {{"Ubuntu", {{"TCP", "0.0.0.0:80", 80, {{"nginx", 812}}}}, {}}}, std::nullopt});
      },
      [this] {
        ++engineAsked;
        return runtime::makeReadyFuture(relays::EngineFacts{
            RelayGap::none, {}, {{"aa11", "web", "nginx", {{"0.0.0.0", 80, 8080, "tcp"}}}}});
      },
      [this] { return now; }};
};

TEST(RelayingPortScanSourceTest, NothingIsAskedWithoutARelayRow) {
  runtime::RunLoop loop;
  Fixture fixture;
  fixture.rows->rows = {listener(80, 5, "nginx.exe")};
  ScanTimings timings;
  const std::vector<PortRow> rows = loop.wait(fixture.source.scan(&timings));
  EXPECT_EQ(fixture.wslAsked + fixture.engineAsked, 0);
  EXPECT_FALSE(rows[0].relay());
  EXPECT_TRUE(timings.empty());
}

TEST(RelayingPortScanSourceTest, RelayRowsNameTheirOwnersAndTheAnswersAreKeptAWhile) {
  runtime::RunLoop loop;
  Fixture fixture;
  fixture.rows->rows = {listener(80, 40, "wslrelay.exe"),
                        listener(8080, 41, "com.docker.backend.exe")};
  ScanTimings timings;
  std::vector<PortRow> rows = loop.wait(fixture.source.scan(&timings));
  ASSERT_TRUE(rows[0].relay() && rows[0].relay()->listener);
  EXPECT_EQ(*rows[0].relay()->listener->processName(), "nginx");
  EXPECT_EQ(rows[0].relay()->distribution, "Ubuntu");
  ASSERT_TRUE(rows[1].relay() && rows[1].relay()->container);
  EXPECT_EQ(rows[1].relay()->container->shownName(), "web");
  ASSERT_EQ(timings.size(), 1u);
  EXPECT_EQ(timings[0].name, "relays");
  // Within the kept time both answers serve again; after it, each is asked anew.
  fixture.now += kRelayAnswersKeptFor - std::chrono::milliseconds(1);
  rows = loop.wait(fixture.source.scan(nullptr));
  EXPECT_EQ(fixture.wslAsked, 1);
  EXPECT_EQ(fixture.engineAsked, 1);
  EXPECT_TRUE(rows[0].relay()->listener);
  fixture.now += std::chrono::milliseconds(1);
  rows = loop.wait(fixture.source.scan(nullptr));
  EXPECT_EQ(fixture.wslAsked, 2);
  EXPECT_EQ(fixture.engineAsked, 2);
  // Only the system whose relay is listed is asked.
  fixture.rows->rows = {listener(80, 40, "wslhost.exe")};
  fixture.now += kRelayAnswersKeptFor;
  rows = loop.wait(fixture.source.scan(nullptr));
  EXPECT_EQ(fixture.wslAsked, 3);
  EXPECT_EQ(fixture.engineAsked, 2);
}

TEST(RelayingPortScanSourceTest, AnAnswerThatFailsIsSaidAndAskedAgain) {
  runtime::RunLoop loop;
  auto rows = std::make_shared<FixedRows>();
  rows->rows = {listener(80, 40, "wslrelay.exe")};
  int asked = 0;
  const RelayingPortScanSource source(
      rows,
      [&asked] {
        ++asked;
        return runtime::makeFailedFuture<relays::WslFacts>(
            std::make_exception_ptr(std::runtime_error("no thread")));
      },
      nullptr);
  const std::vector<PortRow> scanned = loop.wait(source.scan(nullptr));
  EXPECT_EQ(scanned[0].relay()->gap, RelayGap::notAnswering);
  EXPECT_EQ(scanned[0].relay()->gapText, "no thread");
  (void)loop.wait(source.scan(nullptr));
  EXPECT_EQ(asked, 2);
}

}  // namespace
}  // namespace velkin
