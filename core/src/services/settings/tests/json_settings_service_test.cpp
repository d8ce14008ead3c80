#include "core/src/services/settings/json_settings_service.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include "core/src/services/settings/settings_file.h"
#include "runtime/async/run_loop.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace orvane {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;
using namespace std::chrono_literals;
using namespace std::string_literals;

#ifdef _WIN32
constexpr const char* kSeparator = "\\";
#else
constexpr const char* kSeparator = "/";
#endif

// A fresh settings directory under the temporary directory, removed afterwards.
class JsonSettingsServiceTest : public testing::Test {
 protected:
  void SetUp() override {
    std::random_device random;
    root_ = fs::temp_directory_path() / ("orvane-settings-test-" + std::to_string(random()));
    fs::create_directories(root_);
    directory_ = (root_ / "Orvane" / "velkin").string();
  }
  void TearDown() override {
    std::error_code ignored;
    fs::remove_all(root_, ignored);
  }

  std::string filePath() const { return directory_ + kSeparator + "settings.json"; }

  void writeFile(const std::string& text) const {
    fs::create_directories(directory_);
    std::ofstream(filePath(), std::ios::binary) << text;
  }

  std::string readFile() const {
    std::ifstream in(filePath(), std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }

  runtime::RunLoop loop_;
  fs::path root_;
  std::string directory_;
};

TEST_F(JsonSettingsServiceTest, NoFileGivesAnEmptyStoreAndCreatesTheDirectory) {
  JsonSettingsService store(directory_);
  EXPECT_TRUE(fs::is_directory(directory_));
  EXPECT_EQ(store.settingsFile(), filePath());
  EXPECT_EQ(store.getString("locale"), std::nullopt);
  EXPECT_FALSE(fs::exists(filePath()));
}

TEST_F(JsonSettingsServiceTest, UnusableFileGivesAnEmptyStoreAndStaysUntilTheFirstWrite) {
  const std::string contents[] = {
      "[]",
      "\"x\"",
      "5",
      "null",
      "true",
      "",
      "{",
      "{\"a\":",
      "{\"a\":1} x",
      "{\"locale\":\"d\xe9\"}",  // Latin-1, not UTF-8
      "\xff\xfe{\0}",
  };
  for (const std::string& content : contents) {
    writeFile(content);
    JsonSettingsService store(directory_);
    EXPECT_EQ(store.getString("locale"), std::nullopt) << content;
    EXPECT_EQ(readFile(), content) << "left untouched";
    loop_.wait(store.setString("themeMode", "dark"), 30s);
    EXPECT_EQ(readFile(), "{\n  \"themeMode\": \"dark\"\n}") << content;
  }
}

TEST_F(JsonSettingsServiceTest, WritesTwoSpaceIndentedMembersInFileOrderThenNewKeys) {
  writeFile(R"({"b": "1", "a": "2"})");
  JsonSettingsService store(directory_);
  loop_.wait(store.setString("c", "3"), 30s);
  loop_.wait(store.setString("b", "changed"), 30s);
  EXPECT_EQ(readFile(), "{\n  \"b\": \"changed\",\n  \"a\": \"2\",\n  \"c\": \"3\"\n}");
}

TEST_F(JsonSettingsServiceTest, MembersOfEveryKindSurviveEveryWriteUnchanged) {
  const std::string original = R"({
    "locale": 5,
    "maxSigned": 9223372036854775807,
    "minSigned": -9223372036854775808,
    "maxUnsigned": 18446744073709551615,
    "beyondDoublePrecision": 9007199254740993,
    "huge": 1.5e300,
    "tenth": 0.1,
    "tiny": 5e-324,
    "negativeZeroInteger": -0,
    "negativeZero": -0.0,
    "escapes": "\u00e9\ud83d\ude00\u0000\"\\\n\t",
    "nested": {"z": [1, "two", null, true, false, {"deep": []}], "a": {}},
    "nothing": null,
    "yes": true
  })";
  writeFile(original);
  JsonSettingsService store(directory_);
  EXPECT_EQ(store.getString("locale"), std::nullopt) << "a number is not text";
  EXPECT_EQ(store.getString("escapes"), "\u00e9\U0001F600\0\"\\\n\t"s);

  loop_.wait(store.setString("themeMode", "dark"), 30s);
  loop_.wait(store.setString("locale", "de"), 30s);
  const Json written = Json::parse(readFile());
  Json expected = Json::parse(original);
  expected["locale"] = "de";
  expected["themeMode"] = "dark";
  EXPECT_EQ(written, expected);
  EXPECT_EQ(written.dump(), expected.dump()) << "same order, same number forms";
  EXPECT_TRUE(std::signbit(written["negativeZero"].get<double>()));
  EXPECT_EQ(written["maxUnsigned"].get<std::uint64_t>(), 18446744073709551615u);
  EXPECT_EQ(written["beyondDoublePrecision"].get<std::int64_t>(), 9007199254740993);
  EXPECT_EQ(written["huge"].get<double>(), 1.5e300);
}

TEST_F(JsonSettingsServiceTest, ReadsSeeEveryChangeAtOnceAndWritesFollowCallOrder) {
  JsonSettingsService store(directory_);
  auto first = store.setString("locale", "de");
  auto second = store.setString("themeMode", "light");
  auto third = store.setString("locale", "fr");
  EXPECT_EQ(store.getString("locale"), "fr") << "before any write has finished";
  EXPECT_EQ(store.getString("themeMode"), "light");
  EXPECT_FALSE(first.isReady());

  std::vector<int> finishOrder;
  first.whenSettled([&](const auto&) { finishOrder.push_back(1); });
  second.whenSettled([&](const auto&) { finishOrder.push_back(2); });
  third.whenSettled([&](const auto&) { finishOrder.push_back(3); });
  loop_.wait(third, 30s);
  loop_.runUntilIdle();
  EXPECT_EQ(finishOrder, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(readFile(), "{\n  \"locale\": \"fr\",\n  \"themeMode\": \"light\"\n}");

  JsonSettingsService reopened(directory_);
  EXPECT_EQ(reopened.getString("locale"), "fr");
  EXPECT_EQ(reopened.getString("themeMode"), "light");
}

TEST_F(JsonSettingsServiceTest, WritesStartedBeforeTheStoreGoesAwayStillFinish) {
  runtime::Future<void> write = [&] {
    JsonSettingsService store(directory_);
    store.setString("locale", "de");
    return store.setString("themeMode", "dark");
  }();
  loop_.wait(write, 30s);
  EXPECT_EQ(Json::parse(readFile()), Json::parse(R"({"locale": "de", "themeMode": "dark"})"));
}

TEST_F(JsonSettingsServiceTest, AFailedWriteFailsItsResultKeepsTheValueAndDoesNotStopTheNext) {
  JsonSettingsService store(directory_);
  // A directory where the temporary file belongs makes the write fail.
  const fs::path obstacle = fs::path(directory_) / "settings.json.tmp";
  fs::create_directory(obstacle);

  auto failed = store.setString("locale", "de");
  EXPECT_THROW(loop_.wait(failed, 30s), fs::filesystem_error);
  EXPECT_EQ(store.getString("locale"), "de");
  EXPECT_FALSE(fs::exists(filePath()));

  fs::remove(obstacle);
  loop_.wait(store.setString("themeMode", "dark"), 30s);
  EXPECT_EQ(Json::parse(readFile()), Json::parse(R"({"locale": "de", "themeMode": "dark"})"));
}

TEST_F(JsonSettingsServiceTest, AnUnobservedWriteFailureReachesTheUnhandledErrorReport) {
  std::vector<std::string> reported;
  auto previous = runtime::setUnhandledErrorHandler(
      [&](std::exception_ptr error) { reported.push_back(runtime::errorText(error)); });
  {
    JsonSettingsService store(directory_);
    fs::create_directory(fs::path(directory_) / "settings.json.tmp");
    store.setString("locale", "de");  // fire and forget
    auto next = store.setString("themeMode", "dark");
    EXPECT_THROW(loop_.wait(next, 30s), fs::filesystem_error);
    loop_.runUntilIdle();
  }
  runtime::setUnhandledErrorHandler(previous);
  ASSERT_EQ(reported.size(), 1u) << "the forgotten failure, not swallowed by the next write";
  EXPECT_NE(reported[0].find("settings.json.tmp"), std::string::npos) << reported[0];
}

TEST_F(JsonSettingsServiceTest, TextThatIsNotUtf8IsWrittenAsReplacementCharacters) {
  JsonSettingsService store(directory_);
  loop_.wait(store.setString("locale", "d\xe9"), 30s);
  EXPECT_EQ(Json::parse(readFile())["locale"], "d\uFFFD");
  loop_.wait(store.setString("themeMode", "dark"), 30s);
  EXPECT_EQ(Json::parse(readFile())["themeMode"], "dark");
}

TEST_F(JsonSettingsServiceTest, ConstructionFailsWhenTheDirectoryCannotBeCreated) {
  const fs::path blocker = root_ / "file";
  std::ofstream(blocker) << "not a directory";
  EXPECT_THROW(JsonSettingsService((blocker / "velkin").string()), fs::filesystem_error);
}

#ifdef _WIN32
// Another program holding the settings file open without delete sharing blocks the rename; the
// store then copies the temporary file over the settings file.
TEST_F(JsonSettingsServiceTest, BlockedRenameFallsBackToCopyingOverTheFile) {
  writeFile("{}");
  JsonSettingsService store(directory_);
  const std::wstring path = fs::path(filePath()).wstring();
  HANDLE holder = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(holder, INVALID_HANDLE_VALUE);
  loop_.wait(store.setString("locale", "de"), 30s);
  CloseHandle(holder);
  EXPECT_EQ(readFile(), "{\n  \"locale\": \"de\"\n}");
  EXPECT_FALSE(fs::exists(fs::path(directory_) / "settings.json.tmp"));
}
#endif

}  // namespace
}  // namespace orvane
