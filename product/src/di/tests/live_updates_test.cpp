#include "product/src/di/live_updates.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/src/app/app_providers/core_providers.h"
#include "core/src/testing/fake_settings_service.h"
#include "runtime/async/run_loop.h"

namespace velkin {
namespace {

using orvane::testing::FakeSettingsService;

class LiveUpdatesTest : public ::testing::Test {
 protected:
  std::unique_ptr<runtime::ProviderContainer> containerWith(
      std::shared_ptr<FakeSettingsService> store) {
    return std::make_unique<runtime::ProviderContainer>(
        std::vector<runtime::Override>{orvane::settingsServiceProvider.overrideWithValue(
            std::shared_ptr<orvane::SettingsService>(std::move(store)))});
  }

  runtime::RunLoop loop;
  std::shared_ptr<FakeSettingsService> settings = std::make_shared<FakeSettingsService>();
};

TEST_F(LiveUpdatesTest, OffUnlessTheStoreSaysTrue) {
  EXPECT_FALSE(containerWith(settings)->read(liveUpdatesProvider));
  settings->texts["liveUpdates"] = "true";  // text is not a true/false value
  settings->nonTextKeys.clear();
  EXPECT_FALSE(containerWith(settings)->read(liveUpdatesProvider));
  settings->flags["liveUpdates"] = true;
  EXPECT_TRUE(containerWith(settings)->read(liveUpdatesProvider));
}

TEST_F(LiveUpdatesTest, ASwitchIsCurrentAtOnceAndStored) {
  settings->holdWrites = true;
  auto container = containerWith(settings);
  auto written = container->notifier(liveUpdatesProvider).set(true);
  EXPECT_TRUE(container->read(liveUpdatesProvider)) << "before the write completes";
  EXPECT_FALSE(written.isReady());
  settings->heldWrites.back().resolve();
  loop.wait(written);
  EXPECT_EQ(settings->writes,
            (std::vector<std::pair<std::string, std::string>>{{"liveUpdates", "true"}}));
}

}  // namespace
}  // namespace velkin
