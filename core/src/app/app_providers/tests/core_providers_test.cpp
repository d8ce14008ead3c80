#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/src/app/app_providers/core_providers.h"
#include "core/src/testing/fake_settings_service.h"

namespace orvane {
namespace {

template <class Read>
void expectNotImplemented(Read read, const std::string& message) {
  try {
    read();
    FAIL() << "expected a NotImplementedError";
  } catch (const NotImplementedError& error) {
    EXPECT_EQ(std::string(error.what()), message);
  }
}

TEST(CoreProvidersTest, ReadingWithoutOverridesFailsWithTheProviderName) {
  runtime::ProviderContainer container;
  expectNotImplemented([&] { container.read(appSpecProvider); },
                       "appSpecProvider must be overridden by OrvaneBootstrap.run");
  expectNotImplemented([&] { container.read(settingsServiceProvider); },
                       "settingsServiceProvider must be overridden by OrvaneBootstrap.run");
  // The error is kept: a second read fails the same way.
  expectNotImplemented([&] { container.read(appSpecProvider); },
                       "appSpecProvider must be overridden by OrvaneBootstrap.run");
}

TEST(CoreProvidersTest, OverridesHandEveryReaderTheSameRecordAndStore) {
  const auto spec = std::make_shared<const AppSpec>(AppSpec{
      "velkin", "Velkin", "0.1.0", "Orvane", "https://orvane.example", {1100, 760}, {680, 480}});
  const auto store = std::make_shared<testing::FakeSettingsService>();
  const runtime::Provider<std::string> titleProvider(
      "titleProvider", [](runtime::Ref& ref) { return ref.watch(appSpecProvider)->title; });

  runtime::ProviderContainer container(
      {appSpecProvider.overrideWithValue(spec), settingsServiceProvider.overrideWithValue(store)});
  EXPECT_EQ(container.read(appSpecProvider), spec);
  EXPECT_EQ(container.read(appSpecProvider), spec);
  EXPECT_EQ(container.read(settingsServiceProvider), store);
  EXPECT_EQ(container.read(titleProvider), "Velkin");
}

}  // namespace
}  // namespace orvane
