#include "core/src/app/bootstrap/orvane_bootstrap.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/src/app/app_providers/core_providers.h"
#include "core/src/testing/scoped_environment.h"
#include "runtime/async/run_loop.h"

namespace orvane {
namespace {

using ::testing::ElementsAre;
using Json = nlohmann::ordered_json;

const runtime::Provider<int> extraProvider("extraProvider", [](runtime::Ref&) { return 0; });

// A toolkit whose plugin channel answers as each test says, and which records what happens.
class FakeToolkit final : public UiToolkit {
 public:
  // Per method: an error to fail with, or none to succeed; "hold" keeps the call unanswered.
  std::map<std::string, std::exception_ptr> failures;
  std::vector<std::string> held;
  bool bindingFails = false;

  std::vector<std::string> events;
  std::optional<Json> options;
  std::unique_ptr<runtime::ProviderContainer> mounted;
  std::optional<ViewType> home;

  void ensureInitialized() override {
    if (bindingFails) throw std::logic_error("no engine runs this application");
    events.push_back("bind");
  }

  runtime::Future<Json> invokeMethod(const std::string& channel, const std::string& method,
                                     const Json& arguments) override {
    events.push_back(channel + " " + method);
    if (method == "waitUntilReadyToShow") options = arguments;
    if (std::find(held.begin(), held.end(), method) != held.end()) return pending_.future();
    if (const auto failure = failures.find(method); failure != failures.end()) {
      return runtime::makeFailedFuture<Json>(failure->second);
    }
    return runtime::makeReadyFuture(Json(nullptr));
  }

  void mountRoot(std::vector<runtime::Override> overrides, HomeBuilder builder) override {
    events.push_back("mount");
    mounted = std::make_unique<runtime::ProviderContainer>(std::move(overrides));
    home = builder(BuildContext{*mounted});
  }

  // Answers the held call at last.
  void release() { pending_.resolve(Json(nullptr)); }

 private:
  runtime::Promise<Json> pending_;
};

const AppSpec kSpec{"velkin",    "Velkin",  "0.1.0", "Orvane", "https://orvane.example",
                    {1100, 760}, {680, 480}};

HomeBuilder velkinHome() {
  return [](const BuildContext&) { return ViewType{"Velkin.Main", "VelkinHome"}; };
}

class OrvaneBootstrapTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dataDir_ = std::filesystem::temp_directory_path() /
               ("orvane-bootstrap-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(dataDir_ / "velkin");
    environment_.set("ORVANE_DATA_DIR", dataDir_.string());
    previousHandler_ = runtime::setUnhandledErrorHandler(
        [this](std::exception_ptr error) { unhandled_.push_back(runtime::errorText(error)); });
  }
  void TearDown() override {
    runtime::setUnhandledErrorHandler(std::move(previousHandler_));
    std::filesystem::remove_all(dataDir_);
  }

  void run(std::vector<runtime::Override> overrides = {}) {
    loop_.wait(OrvaneBootstrap::run(toolkit_, kSpec, velkinHome(), std::move(overrides)));
    loop_.runUntilIdle();
  }

  runtime::RunLoop loop_;
  FakeToolkit toolkit_;
  std::filesystem::path dataDir_;
  testing::ScopedEnvironment environment_;
  std::vector<std::string> unhandled_;
  runtime::UnhandledErrorHandler previousHandler_;
};

TEST_F(OrvaneBootstrapTest, PreparesShowsAndFocusesTheWindowThenMountsTheRoot) {
  run();
  EXPECT_THAT(toolkit_.events,
              ElementsAre("bind", "velkin/window_manager initialize",
                          "velkin/window_manager waitUntilReadyToShow",
                          "velkin/window_manager show", "velkin/window_manager focus", "mount"));
  EXPECT_EQ(toolkit_.options, (Json::parse(R"({
      "size": {"width": 1100.0, "height": 760.0}, "center": true,
      "minimumSize": {"width": 680.0, "height": 480.0},
      "backgroundColor": {"a": 0, "r": 0, "g": 0, "b": 0},
      "skipTaskbar": false, "title": "Velkin", "titleBarStyle": "normal"})")));
  EXPECT_EQ(toolkit_.home, (ViewType{"Velkin.Main", "VelkinHome"}));
  EXPECT_TRUE(unhandled_.empty());
}

TEST_F(OrvaneBootstrapTest, TheRootScopeHoldsTheRecordAndTheStoreThenTheGivenOverrides) {
  std::ofstream(dataDir_ / "velkin" / "settings.json") << R"({"locale": "de"})";
  run({extraProvider.overrideWithValue(7)});
  ASSERT_TRUE(toolkit_.mounted);
  auto& container = *toolkit_.mounted;
  EXPECT_EQ(container.read(appSpecProvider)->title, "Velkin");
  // The store read its file before anything was built.
  EXPECT_EQ(container.read(settingsServiceProvider)->getString("locale"), "de");
  EXPECT_EQ(container.read(extraProvider), 7);
}

TEST_F(OrvaneBootstrapTest, AMissingOrFailingPluginSkipsTheRestOfThePreparationSilently) {
  toolkit_.failures["initialize"] = std::make_exception_ptr(std::runtime_error("no plugin"));
  run();
  EXPECT_THAT(toolkit_.events, ElementsAre("bind", "velkin/window_manager initialize", "mount"));

  FakeToolkit readyFails;
  readyFails.failures["waitUntilReadyToShow"] =
      std::make_exception_ptr(std::runtime_error("no_window"));
  loop_.wait(OrvaneBootstrap::run(readyFails, kSpec, velkinHome()));
  loop_.runUntilIdle();
  EXPECT_THAT(readyFails.events,
              ElementsAre("bind", "velkin/window_manager initialize",
                          "velkin/window_manager waitUntilReadyToShow", "mount"));
  EXPECT_TRUE(unhandled_.empty());
}

TEST_F(OrvaneBootstrapTest, ShowAndFocusIsNotWaitedForAndItsFailureIsReportedNotSwallowed) {
  toolkit_.held = {"show"};
  run();
  EXPECT_EQ(toolkit_.events.back(), "mount") << "the root is mounted while show is unanswered";
  toolkit_.release();
  loop_.runUntilIdle();
  EXPECT_EQ(toolkit_.events.back(), "velkin/window_manager focus");

  FakeToolkit showFails;
  showFails.failures["show"] = std::make_exception_ptr(std::runtime_error("cannot show"));
  loop_.wait(OrvaneBootstrap::run(showFails, kSpec, velkinHome()));
  loop_.runUntilIdle();
  EXPECT_EQ(showFails.events.back(), "mount");
  EXPECT_THAT(unhandled_, ElementsAre("cannot show"));
}

TEST_F(OrvaneBootstrapTest, FailsWhenTheToolkitCannotBindOrTheStoreCannotBeMade) {
  toolkit_.bindingFails = true;
  EXPECT_THROW(loop_.wait(OrvaneBootstrap::run(toolkit_, kSpec, velkinHome())), std::logic_error);
  EXPECT_FALSE(toolkit_.mounted);

  // The settings directory's place is taken by a file.
  FakeToolkit blocked;
  std::filesystem::remove_all(dataDir_ / "velkin");
  std::ofstream(dataDir_ / "velkin") << "not a folder";
  EXPECT_ANY_THROW(loop_.wait(OrvaneBootstrap::run(blocked, kSpec, velkinHome())));
  EXPECT_FALSE(blocked.mounted);
}

}  // namespace
}  // namespace orvane
