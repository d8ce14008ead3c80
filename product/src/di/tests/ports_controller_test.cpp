#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "product/src/di/port_scan_source_provider.h"
#include "product/src/di/ports_controller.h"
#include "product/src/logic/service/platform_port_scan_source.h"
#include "product/src/logic/service/tests/fake_port_scan_source.h"
#include "runtime/async/run_loop.h"

namespace velkin {
namespace {

using testing::FakePortScanSource;

const std::string kNetstat =
    "  Proto  Local Address          Foreign Address        State           PID\r\n"
    "  TCP    0.0.0.0:445            0.0.0.0:0              LISTENING       4\r\n"
    "  TCP    10.0.0.2:50000         20.1.2.3:443           ESTABLISHED     7\r\n";
const std::string kTasklist = "\"System\",\"4\",\"Services\",\"0\",\"144 K\"\r\n";
const std::string kOtherNetstat =
    "  UDP    0.0.0.0:5353           *:*                                    9\r\n";

runtime::Future<std::string> failing(const std::string& text) {
  return runtime::makeFailedFuture<std::string>(std::make_exception_ptr(std::runtime_error(text)));
}

std::vector<std::string> copyTexts(const PortsState& state) {
  std::vector<std::string> texts;
  for (const PortRow& row : state.rows()) texts.push_back(row.copyText());
  return texts;
}

class PortsControllerTest : public ::testing::Test {
 protected:
  std::shared_ptr<const PortsState> state() { return container.read(portsProvider); }
  PortsController& controller() { return container.notifier(portsProvider); }

  runtime::RunLoop loop;
  std::shared_ptr<FakePortScanSource> source = std::make_shared<FakePortScanSource>();
  runtime::ProviderContainer container{
      {portScanSourceProvider.overrideWithValue(std::shared_ptr<const PortScanSource>(source))}};
};

TEST_F(PortsControllerTest, StartsInTheSharedInitialStateWithoutScanning) {
  EXPECT_EQ(state(), PortsState::initial());
  loop.runUntilIdle();
  EXPECT_TRUE(source->calls.empty());
}

TEST_F(PortsControllerTest, ASuccessfulScanGivesTheReadyPhaseWithItsRows) {
  source->answer(kNetstat, kTasklist);
  loop.wait(controller().load());
  EXPECT_EQ(state()->phase(), PortsPhase::ready);
  EXPECT_EQ(copyTexts(*state()),
            (std::vector<std::string>{"TCP :445 — System (4)", "TCP :50000 — PID 7 (7)"}));
  EXPECT_FALSE(state()->error());

  source->answer("", "");
  loop.wait(controller().load());
  EXPECT_EQ(state()->phase(), PortsPhase::ready);
  EXPECT_TRUE(state()->rows().empty());
}

TEST_F(PortsControllerTest, AFailureShowsItsTextAndALaterSuccessClearsIt) {
  source->answer(kNetstat, kTasklist);
  loop.wait(controller().load());
  source->netstatAnswers.push_back(failing("Cannot start \"cmd\": Access is denied."));
  auto failedLoad = controller().load();
  loop.wait(failedLoad);  // load() itself never fails
  EXPECT_FALSE(failedLoad.hasError());
  EXPECT_EQ(state()->phase(), PortsPhase::failed);
  EXPECT_EQ(state()->error(), "Cannot start \"cmd\": Access is denied.");
  EXPECT_TRUE(state()->rows().empty()) << "rows of an earlier scan are not kept";

  controller().setShowAll(true);
  EXPECT_EQ(state()->phase(), PortsPhase::failed);
  EXPECT_EQ(state()->error(), "Cannot start \"cmd\": Access is denied.");
  EXPECT_TRUE(state()->showAll());

  source->answer(kNetstat, kTasklist);
  loop.wait(controller().load());
  EXPECT_EQ(state()->phase(), PortsPhase::ready);
  EXPECT_FALSE(state()->error());
  EXPECT_FALSE(state()->showAll());
}

TEST_F(PortsControllerTest, ARefreshResetsQueryAndToggleAtOnceAndAgainWhenItEnds) {
  source->answer(kNetstat, kTasklist);
  loop.wait(controller().load());
  controller().setQuery("  SQL ");
  controller().setShowAll(true);
  EXPECT_EQ(state()->query(), "  SQL ");
  EXPECT_EQ(state()->rows().size(), 2u) << "setQuery keeps the rows";

  int notifications = 0;
  auto subscription = container.listen(portsProvider, [&] { ++notifications; });
  runtime::Promise<std::string> netstat;
  source->netstatAnswers.push_back(netstat.future());
  source->tasklistAnswers.push_back(runtime::makeReadyFuture(kTasklist));
  auto refresh = controller().load();
  EXPECT_EQ(state(), PortsState::initial());
  EXPECT_EQ(notifications, 1);

  controller().setQuery("445");  // typing while the scan runs is stored...
  EXPECT_EQ(state()->phase(), PortsPhase::loading);
  EXPECT_EQ(state()->query(), "445");

  netstat.resolve(kNetstat);
  loop.wait(refresh);
  EXPECT_EQ(state()->phase(), PortsPhase::ready);  // ...and cleared when it ends
  EXPECT_EQ(state()->query(), "");
  EXPECT_FALSE(state()->showAll());
  EXPECT_EQ(notifications, 3);
}

TEST_F(PortsControllerTest, OfOverlappingLoadsTheOneThatEndsLastDecides) {
  runtime::Promise<std::string> first, second;
  source->netstatAnswers.push_back(first.future());
  source->netstatAnswers.push_back(second.future());
  auto firstLoad = controller().load();
  auto secondLoad = controller().load();

  source->tasklistAnswers.push_back(runtime::makeReadyFuture(kTasklist));
  second.resolve(kOtherNetstat);
  loop.wait(secondLoad);
  EXPECT_EQ(copyTexts(*state()), std::vector<std::string>{"UDP :5353 — PID 9 (9)"});

  source->tasklistAnswers.push_back(runtime::makeReadyFuture(kTasklist));
  first.resolve(kNetstat);
  loop.wait(firstLoad);
  EXPECT_EQ(state()->phase(), PortsPhase::ready);
  EXPECT_EQ(copyTexts(*state()).size(), 2u);
}

TEST(PortsControllerLifetimeTest, AScanEndingAfterTheContainerIsGoneTouchesNothing) {
  runtime::RunLoop loop;
  auto source = std::make_shared<FakePortScanSource>();
  runtime::Promise<std::string> netstat;
  source->netstatAnswers.push_back(netstat.future());
  source->tasklistAnswers.push_back(runtime::makeReadyFuture(kTasklist));
  runtime::Future<void> load = runtime::makeReadyFuture();
  {
    runtime::ProviderContainer container(
        {portScanSourceProvider.overrideWithValue(std::shared_ptr<const PortScanSource>(source))});
    load = container.notifier(portsProvider).load();
  }
  netstat.resolve(kNetstat);
  loop.wait(load);
}

TEST(PortScanSourceProviderTest, ProvidesTheOneSourceOfThisSystem) {
  runtime::ProviderContainer first, second;
  EXPECT_NE(first.read(portScanSourceProvider), nullptr);
  EXPECT_EQ(first.read(portScanSourceProvider), second.read(portScanSourceProvider));
  EXPECT_EQ(first.read(portScanSourceProvider), platformPortScanSource());
}

}  // namespace
}  // namespace velkin
