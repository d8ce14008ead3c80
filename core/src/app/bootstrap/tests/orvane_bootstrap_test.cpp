#include "core/src/app/bootstrap/orvane_bootstrap.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#ifndef _WIN32
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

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
    toolkit_.mounted.reset();  // the store holds its folder open (on Windows: undeletable)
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

TEST_F(OrvaneBootstrapTest, FailsWhenTheToolkitCannotBind) {
  toolkit_.bindingFails = true;
  EXPECT_THROW(loop_.wait(OrvaneBootstrap::run(toolkit_, kSpec, velkinHome())), std::logic_error);
  EXPECT_FALSE(toolkit_.mounted);
}

#ifndef _WIN32
constexpr uid_t kStranger = 65534;  // nobody

// Runs `start` in a child process, as another user than root when `asStranger` (root could make
// any folder, so a home that cannot be made is one only for someone else), and returns what it
// wrote.
std::string inChildProcess(bool asStranger, const std::function<std::string()>& start) {
  int output[2];
  if (pipe(output) != 0) return "no pipe";
  const pid_t child = fork();
  if (child == 0) {
    close(output[0]);
    std::string said;
    if (asStranger &&
        (setgroups(0, nullptr) != 0 || setresgid(kStranger, kStranger, kStranger) != 0 ||
         setresuid(kStranger, kStranger, kStranger) != 0)) {
      said = "cannot become the stranger";
    } else {
      try {
        said = start();
      } catch (const std::exception& error) {
        said = std::string("failed: ") + error.what();
      }
    }
    [[maybe_unused]] const ssize_t written = write(output[1], said.data(), said.size());
    _exit(0);
  }
  close(output[1]);
  std::string said;
  char buffer[512];
  for (ssize_t count; (count = read(output[0], buffer, sizeof buffer)) > 0;) {
    said.append(buffer, static_cast<std::size_t>(count));
  }
  close(output[0]);
  waitpid(child, nullptr, 0);
  return said;
}

const char* reasonName(SettingsNotSaved::Reason reason) {
  return reason == SettingsNotSaved::Reason::folderNotOwned ? "folderNotOwned"
                                                            : "folderUnavailable";
}

// A settings folder that cannot be made or used does not stop the program: it starts with the
// defaults, keeps changes in memory, and the store says why (the window says so once).
TEST_F(OrvaneBootstrapTest, StartsWithTheDefaultsInMemoryWhenTheSettingsFolderCannotBeUsed) {
  const bool root = geteuid() == 0;
  const std::filesystem::path readOnlyHome = dataDir_ / "read-only-home";
  std::filesystem::create_directories(readOnlyHome);
  const std::filesystem::path fileInTheWay = dataDir_ / "file-home";
  std::filesystem::create_directories(fileInTheWay);
  std::ofstream(fileInTheWay / ".config") << "not a folder";
  const std::filesystem::path othersHome = dataDir_ / "others-home";
  std::filesystem::create_directories(othersHome / ".config" / "Orvane" / "velkin");
  std::ofstream(othersHome / ".config" / "Orvane" / "velkin" / "settings.json")
      << R"({"locale": "fr"})";
  // A home below a folder that the user may pass but not read (mode 0711): usable.
  const std::filesystem::path passOnly = dataDir_ / "pass-only";
  const std::filesystem::path passedHome = passOnly / "home";
  std::filesystem::create_directories(passedHome);
  if (root) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(othersHome)) {
      ASSERT_EQ(lchown(entry.path().c_str(), kStranger, kStranger), 0);
    }
    ASSERT_EQ(chown(readOnlyHome.c_str(), kStranger, kStranger), 0);
    ASSERT_EQ(chown(passedHome.c_str(), kStranger, kStranger), 0);
  }
  std::filesystem::permissions(readOnlyHome, std::filesystem::perms(0555));
  std::filesystem::permissions(passOnly, std::filesystem::perms(0711));

  const struct {
    const char* what;
    std::string home;
    bool asStranger;
    std::optional<SettingsNotSaved::Reason> reason;  // none: saved
  } cases[] = {
      {"a home that does not exist", "/nonexistent", root,
       SettingsNotSaved::Reason::folderUnavailable},
      {"a read-only home", readOnlyHome.string(), root,
       SettingsNotSaved::Reason::folderUnavailable},
      {"a file where a folder goes", fileInTheWay.string(), false,
       SettingsNotSaved::Reason::folderUnavailable},
      // sudo -E: the administrator with the user's home.
      {"another user's folder", othersHome.string(), false,
       SettingsNotSaved::Reason::folderNotOwned},
      {"a home below a folder it may only pass", passedHome.string(), true, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Only root can make another user's folder, or be another user.
    if (!root && (c.reason == SettingsNotSaved::Reason::folderNotOwned || !c.reason)) continue;
    const std::string said = inChildProcess(c.asStranger, [&] {
      environment_.set("ORVANE_DATA_DIR", std::nullopt);
      environment_.set("XDG_CONFIG_HOME", std::nullopt);
      environment_.set("HOME", c.home);
      FakeToolkit toolkit;
      loop_.wait(OrvaneBootstrap::run(toolkit, kSpec, velkinHome()));
      if (!toolkit.mounted) return std::string("not mounted");
      const auto settings = toolkit.mounted->read(settingsServiceProvider);
      const std::optional<SettingsNotSaved> notSaved = settings->notSaved();
      const std::optional<std::string> before = settings->getString("locale");
      loop_.wait(settings->setString("locale", "de"));
      return (notSaved ? std::string(reasonName(notSaved->reason)) + " " + notSaved->folder
                       : std::string("saved")) +
             " " + before.value_or("(default)") + " " +
             settings->getString("locale").value_or("(none)");
    });
    EXPECT_EQ(said, (c.reason ? std::string(reasonName(*c.reason)) + " " + c.home +
                                    "/.config/Orvane/velkin"
                              : std::string("saved")) +
                        " (default) de");
  }
  if (root) {
    EXPECT_TRUE(std::filesystem::exists(passedHome / ".config/Orvane/velkin/settings.json"));
  }
  EXPECT_FALSE(std::filesystem::exists("/nonexistent"));
  EXPECT_TRUE(std::filesystem::is_empty(readOnlyHome));
  std::ifstream kept(othersHome / ".config" / "Orvane" / "velkin" / "settings.json");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), R"({"locale": "fr"})");
}
#endif

}  // namespace
}  // namespace orvane
