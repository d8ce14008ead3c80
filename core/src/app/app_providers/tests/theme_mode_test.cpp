#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/src/app/app_providers/core_providers.h"
#include "core/src/app/app_providers/theme_mode.h"
#include "core/src/testing/fake_settings_service.h"
#include "runtime/async/run_loop.h"

namespace orvane {
namespace {

class ThemeModeTest : public ::testing::Test {
 protected:
  runtime::ProviderContainer& container() {
    if (!container_) {
      container_ = std::make_unique<runtime::ProviderContainer>(
          std::vector<runtime::Override>{settingsServiceProvider.overrideWithValue(settings_)});
    }
    return *container_;
  }
  ThemeModeController& controller() { return container().notifier(themeModeProvider); }

  runtime::RunLoop loop_;
  std::shared_ptr<testing::FakeSettingsService> settings_ =
      std::make_shared<testing::FakeSettingsService>();
  std::unique_ptr<runtime::ProviderContainer> container_;
};

TEST_F(ThemeModeTest, StartsFromTheExactStoredTextAndElseFollowsTheSystem) {
  struct Case {
    std::optional<std::string> stored;
    ThemeMode expected;
  };
  const std::vector<Case> cases = {
      {std::nullopt, ThemeMode::system}, {"system", ThemeMode::system}, {"light", ThemeMode::light},
      {"dark", ThemeMode::dark},         {"Light", ThemeMode::system},  {"DARK", ThemeMode::system},
      {" dark", ThemeMode::system},      {"", ThemeMode::system},
  };
  for (const Case& c : cases) {
    auto settings = std::make_shared<testing::FakeSettingsService>();
    if (c.stored) settings->texts["themeMode"] = *c.stored;
    runtime::ProviderContainer container({settingsServiceProvider.overrideWithValue(settings)});
    EXPECT_EQ(container.read(themeModeProvider), c.expected) << c.stored.value_or("(none)");
    EXPECT_TRUE(settings->writes.empty()) << "build never writes";
  }
}

TEST_F(ThemeModeTest, AStoredValueThatIsNotTextReadsAsSystem) {
  settings_->nonTextKeys.insert("themeMode");
  EXPECT_EQ(container().read(themeModeProvider), ThemeMode::system);
}

TEST_F(ThemeModeTest, ThreeTogglesCycleThroughLightDarkSystemAndStoreEachStep) {
  int notified = 0;
  auto subscription = container().listen(themeModeProvider, [&] { ++notified; });
  const std::vector<std::pair<ThemeMode, std::string>> steps = {
      {ThemeMode::light, "light"}, {ThemeMode::dark, "dark"}, {ThemeMode::system, "system"}};
  for (const auto& [mode, text] : steps) {
    loop_.wait(controller().toggle());
    EXPECT_EQ(container().read(themeModeProvider), mode);
    EXPECT_EQ(settings_->texts.at("themeMode"), text);
  }
  EXPECT_EQ(notified, 3);
  EXPECT_EQ(settings_->writes.size(), 3u);
}

TEST_F(ThemeModeTest, SetChangesTheModeBeforeTheWriteFinishes) {
  settings_->holdWrites = true;
  runtime::Future<void> done = controller().set(ThemeMode::dark);
  EXPECT_EQ(container().read(themeModeProvider), ThemeMode::dark);
  loop_.runUntilIdle();
  EXPECT_FALSE(done.isReady()) << "set completes only when the store has written";

  ASSERT_EQ(settings_->heldWrites.size(), 1u);
  settings_->heldWrites[0].resolve();
  loop_.wait(done);
  EXPECT_EQ(settings_->writes.back(),
            std::make_pair(std::string("themeMode"), std::string("dark")));
}

TEST_F(ThemeModeTest, AFailedWriteFailsSetAndKeepsTheNewMode) {
  settings_->failWrites = true;
  runtime::Future<void> done = controller().set(ThemeMode::light);
  EXPECT_THROW(loop_.wait(done), std::runtime_error);
  EXPECT_EQ(container().read(themeModeProvider), ThemeMode::light);
}

TEST_F(ThemeModeTest, SettingTheCurrentModeStillWritesIt) {
  loop_.wait(controller().set(ThemeMode::system));
  EXPECT_EQ(settings_->writes.size(), 1u);
  EXPECT_EQ(settings_->texts.at("themeMode"), "system");
}

}  // namespace
}  // namespace orvane
