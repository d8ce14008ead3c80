#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/src/app/app_providers/core_providers.h"
#include "core/src/testing/fake_settings_service.h"
#include "product/src/di/administrator_providers.h"
#include "product/src/di/port_scan_source_provider.h"
#include "product/src/di/ports_controller.h"
#include "product/src/logic/service/command_port_scan_source.h"
#include "product/src/logic/service/platform_port_scan_source.h"
#include "product/src/logic/service/tests/fake_command_output_source.h"
#include "runtime/async/run_loop.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace velkin {
namespace {

using testing::FakeCommandOutputSource;

// The scan source over the listing commands that `commands` scripts.
std::shared_ptr<const PortScanSource> scanOf(
    std::shared_ptr<const FakeCommandOutputSource> commands) {
  return std::make_shared<const CommandPortScanSource>(std::move(commands));
}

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
  std::shared_ptr<FakeCommandOutputSource> source = std::make_shared<FakeCommandOutputSource>();
  std::shared_ptr<orvane::testing::FakeSettingsService> settings =
      std::make_shared<orvane::testing::FakeSettingsService>();
  runtime::ProviderContainer container{
      {portScanSourceProvider.overrideWithValue(scanOf(source)),
       servicesFileProvider.overrideWithValue(std::filesystem::path()),
       orvane::settingsServiceProvider.overrideWithValue(
           std::shared_ptr<orvane::SettingsService>(settings))}};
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
  EXPECT_TRUE(state()->showAll()) << "the toggle is kept, as the user left it";
}

TEST_F(PortsControllerTest, ARefreshClearsTheQueryAtOnceAndAgainWhenItEndsAndKeepsTheToggle) {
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
  EXPECT_EQ(state()->phase(), PortsPhase::loading);
  EXPECT_TRUE(state()->rows().empty());
  EXPECT_EQ(state()->query(), "");
  EXPECT_TRUE(state()->showAll());
  EXPECT_EQ(notifications, 1);

  controller().setQuery("445");  // typing while the scan runs is stored...
  EXPECT_EQ(state()->phase(), PortsPhase::loading);
  EXPECT_EQ(state()->query(), "445");

  netstat.resolve(kNetstat);
  loop.wait(refresh);
  EXPECT_EQ(state()->phase(), PortsPhase::ready);  // ...and cleared when it ends
  EXPECT_EQ(state()->query(), "");
  EXPECT_TRUE(state()->showAll());
  EXPECT_EQ(notifications, 3);
}

// The toggle and the filters are the user's: stored at once, there again at the next start,
// and an odd stored value counts as the default.
TEST_F(PortsControllerTest, TheToggleAndTheFiltersAreStoredAndComeBackAtTheNextStart) {
  controller().setShowAll(true);
  controller().setFilters(RowFilters{.udp = false, .loopback = false});
  EXPECT_EQ(settings->flags["showAll"], true);
  EXPECT_EQ(settings->flags["showUdp"], false);
  EXPECT_EQ(settings->flags["showLoopback"], false);
  EXPECT_EQ(settings->flags.count("showTcp"), 0u) << "only what changed is written";
  source->answer(kNetstat, kTasklist);
  loop.wait(controller().load());
  EXPECT_EQ(state()->filters(), (RowFilters{.udp = false, .loopback = false}));
  EXPECT_TRUE(state()->showAll());
  // The same filters again write nothing.
  const std::size_t writes = settings->writes.size();
  controller().setFilters(state()->filters());
  controller().setShowAll(true);
  EXPECT_EQ(settings->writes.size(), writes);

  runtime::ProviderContainer restarted{{portScanSourceProvider.overrideWithValue(scanOf(source)),
                                        orvane::settingsServiceProvider.overrideWithValue(
                                            std::shared_ptr<orvane::SettingsService>(settings))}};
  const auto started = restarted.read(portsProvider);
  EXPECT_EQ(started->phase(), PortsPhase::loading);
  EXPECT_TRUE(started->showAll());
  EXPECT_EQ(started->filters(), (RowFilters{.udp = false, .loopback = false}));

  // A value that is not true or false is the default; nothing stored is the shared initial state.
  auto odd = std::make_shared<orvane::testing::FakeSettingsService>();
  odd->texts["showTcp"] = "no";
  odd->nonTextKeys.insert("showAll");
  runtime::ProviderContainer fresh{{orvane::settingsServiceProvider.overrideWithValue(
      std::shared_ptr<orvane::SettingsService>(odd))}};
  EXPECT_EQ(fresh.read(portsProvider), PortsState::initial());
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

// A live update is not a load: the search, the toggle and the rows stay until the new rows are
// there, and then only the rows change.
TEST_F(PortsControllerTest, ALiveUpdateReplacesTheRowsAndKeepsSearchAndToggle) {
  source->answer(kNetstat, kTasklist);
  loop.wait(controller().load());
  controller().setQuery("53");
  controller().setShowAll(true);
  const auto before = state();

  int notifications = 0;
  auto subscription = container.listen(portsProvider, [&] { ++notifications; });
  runtime::Promise<std::string> netstat;
  source->netstatAnswers.push_back(netstat.future());
  source->tasklistAnswers.push_back(runtime::makeReadyFuture(kTasklist));
  auto update = controller().refresh();
  loop.runUntilIdle();
  EXPECT_EQ(state(), before) << "nothing changes while the update scans";
  netstat.resolve(kOtherNetstat);
  loop.wait(update);
  EXPECT_EQ(notifications, 1);
  EXPECT_EQ(state()->phase(), PortsPhase::ready);
  EXPECT_EQ(state()->query(), "53");
  EXPECT_TRUE(state()->showAll());
  EXPECT_EQ(copyTexts(*state()), std::vector<std::string>{"UDP :5353 — PID 9 (9)"});
}

TEST_F(PortsControllerTest, AFailedLiveUpdateKeepsTheRowsAndSaysWhyUntilOneSucceeds) {
  source->answer(kNetstat, kTasklist);
  loop.wait(controller().load());
  controller().setQuery("445");
  source->netstatAnswers.push_back(failing("Cannot read the socket tables"));
  auto update = controller().refresh();
  loop.wait(update);
  EXPECT_FALSE(update.hasError());
  EXPECT_EQ(state()->phase(), PortsPhase::ready);
  EXPECT_EQ(state()->liveError(), "Cannot read the socket tables");
  EXPECT_EQ(state()->rows().size(), 2u);
  EXPECT_EQ(state()->query(), "445");

  source->answer(kNetstat, kTasklist);
  loop.wait(controller().refresh());
  EXPECT_FALSE(state()->liveError());
  EXPECT_EQ(state()->query(), "445");
}

// A load that failed stays failed through failed updates, and the first update that succeeds
// brings the list back.
TEST_F(PortsControllerTest, ALiveUpdateAfterAFailedLoadBringsTheListBack) {
  source->netstatAnswers.push_back(failing("no tables"));
  loop.wait(controller().load());
  source->netstatAnswers.push_back(failing("still no tables"));
  loop.wait(controller().refresh());
  EXPECT_EQ(state()->phase(), PortsPhase::failed);
  EXPECT_EQ(state()->error(), "no tables");
  source->answer(kNetstat, kTasklist);
  loop.wait(controller().refresh());
  EXPECT_EQ(state()->phase(), PortsPhase::ready);
  EXPECT_EQ(state()->rows().size(), 2u);
}

TEST_F(PortsControllerTest, UpdatesNeitherOverlapNorOverrideALoad) {
  // While a load runs, an update does nothing.
  runtime::Promise<std::string> loadNetstat;
  source->netstatAnswers.push_back(loadNetstat.future());
  source->tasklistAnswers.push_back(runtime::makeReadyFuture(kTasklist));
  auto load = controller().load();
  loop.wait(controller().refresh());
  EXPECT_EQ(source->calls, std::vector<std::string>{"netstat"});
  loadNetstat.resolve(kNetstat);
  loop.wait(load);

  // A second update while one runs does nothing; a load started meanwhile decides the list.
  runtime::Promise<std::string> updateNetstat;
  source->netstatAnswers.push_back(updateNetstat.future());
  source->tasklistAnswers.push_back(runtime::makeReadyFuture(kTasklist));
  auto update = controller().refresh();
  loop.wait(controller().refresh());
  source->answer(kOtherNetstat, kTasklist);
  auto reload = controller().load();
  loop.wait(reload);
  updateNetstat.resolve(kNetstat);
  loop.wait(update);
  EXPECT_EQ(copyTexts(*state()), std::vector<std::string>{"UDP :5353 — PID 9 (9)"});
  EXPECT_EQ(source->calls.size(), 6u);
}

// A source that hands out the list it handed out before, as one does that found nothing changed;
// a scan may also fail.
class RepeatingSource final : public PortScanSource {
 public:
  runtime::Future<std::vector<PortRow>> scan(ScanTimings*) const override {
    return runtime::makeReadyFuture(*rows);
  }
  runtime::Future<std::shared_ptr<const std::vector<PortRow>>> scanShared(
      ScanTimings*) const override {
    if (failure) {
      return runtime::makeFailedFuture<std::shared_ptr<const std::vector<PortRow>>>(
          std::make_exception_ptr(std::runtime_error(*failure)));
    }
    return runtime::makeReadyFuture(rows);
  }

  std::shared_ptr<const std::vector<PortRow>> rows = std::make_shared<const std::vector<PortRow>>(
      std::vector<PortRow>{{"UDP", "0.0.0.0:5353", 5353, 9, std::nullopt, nullptr, "*:*"}});
  std::optional<std::string> failure;
};

// A live update whose scan hands back the very list the state holds changes nothing: no view is
// told to rebuild. Only a failure before it is cleared.
TEST(PortsControllerSharedRowsTest, AnUpdateThatFindsNothingChangedLeavesTheStateAsItIs) {
  runtime::RunLoop loop;
  auto source = std::make_shared<RepeatingSource>();
  runtime::ProviderContainer container(
      {portScanSourceProvider.overrideWithValue(std::shared_ptr<const PortScanSource>(source)),
       servicesFileProvider.overrideWithValue(std::filesystem::path()),
       orvane::settingsServiceProvider.overrideWithValue(std::shared_ptr<orvane::SettingsService>(
           std::make_shared<orvane::testing::FakeSettingsService>()))});
  PortsController& controller = container.notifier(portsProvider);
  loop.wait(controller.load());
  const auto loaded = container.read(portsProvider);
  EXPECT_EQ(loaded->sharedRows(), source->rows);
  int notifications = 0;
  auto subscription = container.listen(portsProvider, [&] { ++notifications; });
  loop.wait(controller.refresh());
  EXPECT_EQ(container.read(portsProvider), loaded);
  EXPECT_EQ(notifications, 0);

  source->failure = "no tables";
  loop.wait(controller.refresh());
  EXPECT_EQ(container.read(portsProvider)->liveError(), "no tables");
  source->failure.reset();
  loop.wait(controller.refresh());
  EXPECT_FALSE(container.read(portsProvider)->liveError());
  EXPECT_EQ(container.read(portsProvider)->sharedRows(), source->rows);
  EXPECT_EQ(notifications, 2);

  // A new list replaces the state.
  source->rows = std::make_shared<const std::vector<PortRow>>(*source->rows);
  loop.wait(controller.refresh());
  EXPECT_EQ(container.read(portsProvider)->sharedRows(), source->rows);
  EXPECT_EQ(notifications, 3);
}

TEST(PortsControllerLifetimeTest, AScanEndingAfterTheContainerIsGoneTouchesNothing) {
  runtime::RunLoop loop;
  auto source = std::make_shared<FakeCommandOutputSource>();
  runtime::Promise<std::string> netstat;
  source->netstatAnswers.push_back(netstat.future());
  source->tasklistAnswers.push_back(runtime::makeReadyFuture(kTasklist));
  runtime::Future<void> load = runtime::makeReadyFuture();
  {
    runtime::ProviderContainer container(
        {portScanSourceProvider.overrideWithValue(scanOf(source)),
         orvane::settingsServiceProvider.overrideWithValue(std::shared_ptr<orvane::SettingsService>(
             std::make_shared<orvane::testing::FakeSettingsService>()))});
    load = container.notifier(portsProvider).load();
  }
  netstat.resolve(kNetstat);
  loop.wait(load);
}

// Rows whose owners cannot be seen, as a user who is not root gets them.
class HiddenOwnersSource final : public PortScanSource {
 public:
  runtime::Future<std::vector<PortRow>> scan(ScanTimings*) const override {
    const auto hidden = [](const char* local) {
      return PortRow("TCP", local, 22, 0, "LISTENING", nullptr, "0.0.0.0:0",
                     std::make_shared<const ProcessDetails>(ProcessDetails{.user = "root"}),
                     OwnerStatus::notVisible);
    };
    return runtime::makeReadyFuture(
        std::vector<PortRow>{hidden("0.0.0.0:22"), hidden("127.0.0.1:22")});
  }
};

std::int64_t thisProcess() {
#ifdef _WIN32
  return std::int64_t(::GetCurrentProcessId());
#else
  return std::int64_t(::getpid());
#endif
}

TEST(PortsControllerRevealedTest, EveryScanFillsInTheOwnersTheAdministratorRevealed) {
  runtime::RunLoop loop;
  runtime::ProviderContainer container(
      {portScanSourceProvider.overrideWithValue(
           std::shared_ptr<const PortScanSource>(std::make_shared<HiddenOwnersSource>())),
       orvane::settingsServiceProvider.overrideWithValue(std::shared_ptr<orvane::SettingsService>(
           std::make_shared<orvane::testing::FakeSettingsService>()))});
  PortsController& controller = container.notifier(portsProvider);
  loop.wait(controller.load());
  EXPECT_EQ(container.read(portsProvider)->rows()[0].ownerStatus(), OwnerStatus::notVisible);

  auto owners = std::make_shared<RevealedOwners>();
  owners->add({"TCP", "0.0.0.0:22", "0.0.0.0:0"},
              {{thisProcess(), std::make_shared<const std::string>("sshd"), nullptr}});
  container.notifier(revealedOwnersProvider).set(owners);
  loop.wait(controller.refresh());
  const std::vector<PortRow>& rows = container.read(portsProvider)->rows();
  ASSERT_EQ(rows[0].ownerStatus(), OwnerStatus::known) << "the revealed owner still runs";
  EXPECT_EQ(rows[0].pid(), thisProcess());
  EXPECT_EQ(*rows[0].processName(), "sshd");
  EXPECT_EQ(rows[1].ownerStatus(), OwnerStatus::notVisible) << "a socket it did not name";

  loop.wait(controller.load());
  EXPECT_EQ(container.read(portsProvider)->rows()[0].pid(), thisProcess()) << "and every load";
#ifndef _WIN32
  // An owner that has ended since is not shown: its PID may name another process by now.
  auto ended = std::make_shared<RevealedOwners>();
  ended->add({"TCP", "0.0.0.0:22", "0.0.0.0:0"},
             {{thisProcess(), nullptr,
               std::make_shared<const ProcessDetails>(ProcessDetails{.startMark = 1})}});
  container.notifier(revealedOwnersProvider).set(ended);
  loop.wait(controller.load());
  EXPECT_EQ(container.read(portsProvider)->rows()[0].ownerStatus(), OwnerStatus::notVisible);
#endif
}

TEST(PortScanSourceProviderTest, ProvidesTheOneSourceOfThisSystem) {
  runtime::ProviderContainer first, second;
  EXPECT_NE(first.read(portScanSourceProvider), nullptr);
  EXPECT_EQ(first.read(portScanSourceProvider), second.read(portScanSourceProvider));
  // With the owners behind relays where this system asks for them: the same one source too.
  EXPECT_EQ(first.read(portScanSourceProvider), withRelayOwners(platformPortScanSource()));
  EXPECT_EQ(withRelayOwners(chooseScanSource("commands")),
            withRelayOwners(chooseScanSource("commands")));
}

// Only the exact word chooses the listing commands, and only where the system has them.
TEST(PortScanSourceProviderTest, TheCommandSourceIsChosenByExactlyOneWord) {
  const auto commands = platformCommandPortScanSource();
  EXPECT_EQ(chooseScanSource("commands"), commands ? commands : platformPortScanSource());
  for (const char* other :
       {static_cast<const char*>(nullptr), "", "Commands", "commands ", "native", "netstat -ano"}) {
    EXPECT_EQ(chooseScanSource(other), platformPortScanSource()) << (other ? other : "(unset)");
  }
#ifdef _WIN32
  EXPECT_NE(commands, nullptr);
#else
  EXPECT_EQ(commands, nullptr);
#endif
}

}  // namespace
}  // namespace velkin
