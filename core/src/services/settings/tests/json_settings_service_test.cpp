#include "core/src/services/settings/json_settings_service.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <thread>
#include <vector>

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

  std::string readFile(const std::string& path) const {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  std::string readFile() const { return readFile(filePath()); }

  // The temporary files of writes in the settings folder.
  std::vector<fs::path> temporaryFiles() const {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(directory_)) {
      if (isTemporaryFileName(entry.path().filename().string(), "settings.json")) {
        found.push_back(entry.path());
      }
    }
    return found;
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

// The file is replaced by the first write, and kept as settings.json.broken before that, so that
// nothing the user had (a hand edit with a slip) is lost without a trace.
TEST_F(JsonSettingsServiceTest, UnusableFileGivesAnEmptyStoreAndIsKeptByTheFirstWrite) {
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
      "{\"locale\": \"de\", \"size\": 1e400}",  // a number that cannot be held
      std::string(65, '[') + std::string(65, ']'),
      // Valid, but larger than any settings file: not read at all.
      "{\"locale\": \"de\", \"pad\": \"" + std::string(kMaxSettingsFileSize, 'x') + "\"}",
  };
  const std::string broken = filePath() + ".broken";
  for (const std::string& content : contents) {
    fs::remove(broken);
    writeFile(content);
    JsonSettingsService store(directory_);
    EXPECT_EQ(store.getString("locale"), std::nullopt) << content.substr(0, 40);
    EXPECT_EQ(readFile(), content) << "left untouched";
    EXPECT_FALSE(fs::exists(broken)) << "kept only when a write replaces it";
    loop_.wait(store.setString("themeMode", "dark"), 30s);
    EXPECT_EQ(readFile(), "{\n  \"themeMode\": \"dark\"\n}") << content;
    EXPECT_EQ(fs::exists(broken), !content.empty()) << "an empty file holds nothing to keep";
    if (!content.empty()) {
      EXPECT_EQ(readFile(broken), content);
    }

    // Kept once: the next write leaves it alone.
    fs::remove(broken);
    loop_.wait(store.setString("themeMode", "light"), 30s);
    EXPECT_FALSE(fs::exists(broken)) << content;
  }
}

TEST_F(JsonSettingsServiceTest, AFileNestedDeeperThanTheLimitIsBroken) {
  const auto nested = [](int depth, const std::string& inner) {
    std::string text = "{\"locale\": \"de\", \"deep\": ";
    for (int i = 1; i < depth; ++i) text += "[";
    text += inner;
    for (int i = 1; i < depth; ++i) text += "]";
    return text + "}";
  };
  const struct {
    std::string content;
    bool usable;
  } cases[] = {
      {nested(kMaxSettingsDepth, "1"), true},
      {nested(kMaxSettingsDepth + 1, "1"), false},
      {nested(kMaxSettingsDepth, "\"[[[[{{{{\\\"[[[[\""), true},  // brackets in a text do not count
      {nested(200000, "1"), false},  // would overflow the stack when written back
  };
  for (const auto& c : cases) {
    writeFile(c.content);
    JsonSettingsService store(directory_);
    EXPECT_EQ(store.getString("locale"), c.usable ? std::optional<std::string>("de") : std::nullopt)
        << c.content.size();
    loop_.wait(store.setString("themeMode", "dark"), 30s);
    EXPECT_EQ(Json::parse(readFile()).contains("deep"), c.usable);
    if (c.usable) {
      EXPECT_EQ(Json::parse(readFile())["deep"], Json::parse(c.content)["deep"]);
    }
  }
}

TEST_F(JsonSettingsServiceTest, AFileLargerThanTheLimitIsBrokenAndKeptAsideWhole) {
  const auto padded = [](std::size_t size) {
    std::string text = "{\"locale\": \"de\", \"pad\": \"\"}";
    text.insert(text.size() - 2, size - text.size(), 'x');
    return text;
  };
  const struct {
    std::size_t size;
    bool usable;
  } cases[] = {{kMaxSettingsFileSize, true}, {kMaxSettingsFileSize + 1, false}};
  for (const auto& c : cases) {
    fs::remove(filePath() + ".broken");
    const std::string content = padded(c.size);
    ASSERT_EQ(content.size(), c.size);
    writeFile(content);
    JsonSettingsService store(directory_);
    EXPECT_EQ(store.getString("locale"), c.usable ? std::optional<std::string>("de") : std::nullopt)
        << c.size;
    loop_.wait(store.setString("themeMode", "dark"), 30s);
    EXPECT_EQ(Json::parse(readFile()).contains("pad"), c.usable) << c.size;
    EXPECT_EQ(fs::exists(filePath() + ".broken"), !c.usable) << c.size;
    if (!c.usable) {
      EXPECT_EQ(readFile(filePath() + ".broken"), content);
    }
  }
}

// A file with a second name (a hard link) may be any file of the system under its other name:
// it is not read, and the write replaces this name only.
TEST_F(JsonSettingsServiceTest, AFileWithAnotherNameIsNeitherReadNorWrittenThrough) {
  const fs::path elsewhere = root_ / "elsewhere.json";
  std::ofstream(elsewhere, std::ios::binary) << R"({"token": "not the store's"})";
  fs::create_directories(directory_);
  fs::create_hard_link(elsewhere, filePath());
  JsonSettingsService store(directory_);
  EXPECT_EQ(store.getString("token"), std::nullopt);
  loop_.wait(store.setString("locale", "de"), 30s);
  EXPECT_EQ(readFile(), "{\n  \"locale\": \"de\"\n}");
  EXPECT_EQ(readFile(elsewhere.string()), R"({"token": "not the store's"})");
  EXPECT_FALSE(fs::exists(filePath() + ".broken"));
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

// A folder in place of the settings file can neither be renamed over nor written in place: the
// write fails after its retries, and the temporary file, the one whole copy, stays.
TEST_F(JsonSettingsServiceTest, AFailedWriteFailsItsResultKeepsTheValueAndDoesNotStopTheNext) {
  JsonSettingsService store(directory_);
  const fs::path obstacle = fs::path(filePath());
  fs::create_directories(obstacle / "inside");

  auto failed = store.setString("locale", "de");
  EXPECT_THROW(loop_.wait(failed, 30s), fs::filesystem_error);
  EXPECT_EQ(store.getString("locale"), "de");
  const std::vector<fs::path> left = temporaryFiles();
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(readFile(left[0].string()), "{\n  \"locale\": \"de\"\n}");

  fs::remove_all(obstacle);
  loop_.wait(store.setString("themeMode", "dark"), 30s);
  EXPECT_EQ(Json::parse(readFile()), Json::parse(R"({"locale": "de", "themeMode": "dark"})"));
  EXPECT_TRUE(temporaryFiles().empty()) << "a later write clears what an earlier one left";
}

TEST_F(JsonSettingsServiceTest, EachWriteHasATemporaryFileOfItsOwn) {
  const std::string first = temporaryNameFor("settings.json");
  const std::string second = temporaryNameFor("settings.json");
  EXPECT_NE(first, second);
  for (const std::string& name : {first, second}) {
    EXPECT_TRUE(isTemporaryFileName(name, "settings.json")) << name;
  }
  for (const char* other : {"settings.json", "settings.json.tmp", "settings.json.broken",
                            "settings.json.lock", "settings.json.1-x.tmp", "other.json.1-2.tmp",
                            "settings.json.-2.tmp", "settings.json.12.tmp"}) {
    EXPECT_FALSE(isTemporaryFileName(other, "settings.json")) << other;
  }
}

// Writers of other processes are kept out by the lock on the settings folder; a write waits for
// it. (The lock file is opened anew here, which excludes the store just as another process
// would.)
TEST_F(JsonSettingsServiceTest, AWriteWaitsForTheFolderLock) {
  JsonSettingsService store(directory_);
  std::optional<runtime::Future<void>> pending;
  {
    const FolderLock held(*SettingsFolder::open(directory_), FolderLock::Kind::exclusive);
    pending = store.setString("locale", "de");
    runtime::Future<void>& write = *pending;
    std::this_thread::sleep_for(300ms);
    loop_.runUntilIdle();
    EXPECT_FALSE(write.isReady());
    EXPECT_FALSE(fs::exists(filePath()));
  }
  loop_.wait(*pending, 30s);
  EXPECT_EQ(readFile(), "{\n  \"locale\": \"de\"\n}");
}

TEST_F(JsonSettingsServiceTest, AnUnobservedWriteFailureReachesTheUnhandledErrorReport) {
  std::vector<std::string> reported;
  auto previous = runtime::setUnhandledErrorHandler(
      [&](std::exception_ptr error) { reported.push_back(runtime::errorText(error)); });
  {
    JsonSettingsService store(directory_);
    fs::create_directories(fs::path(filePath()) / "inside");
    store.setString("locale", "de");  // fire and forget
    auto next = store.setString("themeMode", "dark");
    EXPECT_THROW(loop_.wait(next, 30s), fs::filesystem_error);
    loop_.runUntilIdle();
  }
  runtime::setUnhandledErrorHandler(previous);
  ASSERT_EQ(reported.size(), 1u) << "the forgotten failure, not swallowed by the next write";
  EXPECT_NE(reported[0].find("settings.json"), std::string::npos) << reported[0];
}

TEST_F(JsonSettingsServiceTest, TextThatIsNotUtf8IsWrittenAsReplacementCharacters) {
  JsonSettingsService store(directory_);
  loop_.wait(store.setString("locale", "d\xe9"), 30s);
  EXPECT_EQ(Json::parse(readFile())["locale"], "d\uFFFD");
  loop_.wait(store.setString("themeMode", "dark"), 30s);
  EXPECT_EQ(Json::parse(readFile())["themeMode"], "dark");
}

// Nothing to read, nowhere to write: the store starts empty, keeps every change in memory, and
// says why.
TEST_F(JsonSettingsServiceTest, AFolderThatCannotBeMadeKeepsTheValuesInMemoryAndSaysWhy) {
  const fs::path blocker = root_ / "file";
  std::ofstream(blocker) << "not a directory";
  for (const fs::path& folder : {blocker / "velkin", blocker}) {
    JsonSettingsService store(folder.string());
    EXPECT_EQ(store.notSaved(),
              (SettingsNotSaved{SettingsNotSaved::Reason::folderUnavailable, folder.string()}));
    auto write = store.setString("locale", "de");
    EXPECT_TRUE(write.isReady());
    loop_.wait(write, 30s);
    EXPECT_EQ(store.getString("locale"), "de");
  }
  EXPECT_EQ(readFile(blocker.string()), "not a directory");

  JsonSettingsService usable(directory_);
  EXPECT_EQ(usable.notSaved(), std::nullopt);
}

// Two instances of the program on one folder: each writes its own changes over the file as it
// is now, so neither drops what the other set meanwhile, nor the members it read at the start.
TEST_F(JsonSettingsServiceTest, TwoStoresOnOneFolderEachKeepTheOthersChanges) {
  writeFile(R"({"kept": [1, {"a": null}], "locale": "en"})");
  JsonSettingsService first(directory_);
  JsonSettingsService second(directory_);
  loop_.wait(first.setString("locale", "de"), 30s);
  loop_.wait(second.setString("themeMode", "dark"), 30s);
  EXPECT_EQ(readFile(),
            "{\n  \"kept\": [\n    1,\n    {\n      \"a\": null\n    }\n  ],\n"
            "  \"locale\": \"de\",\n  \"themeMode\": \"dark\"\n}");

  // A key the other set later wins over an earlier value of this store's, and the other way.
  loop_.wait(second.setString("locale", "fr"), 30s);
  loop_.wait(first.setBool("liveUpdates", true), 30s);
  EXPECT_EQ(Json::parse(readFile()), Json::parse(R"({"kept": [1, {"a": null}], "locale": "fr",
                                                     "themeMode": "dark", "liveUpdates": true})"));
  EXPECT_EQ(first.getString("locale"), "de") << "each store reads its own values";
}

#ifdef _WIN32
// Another program (a scanner, an indexer) holding the settings file open without delete sharing
// blocks the rename.
class HeldFile {
 public:
  HeldFile(const std::string& path, DWORD share)
      : handle_(CreateFileW(fs::path(path).wstring().c_str(), GENERIC_READ, share, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)) {}
  ~HeldFile() { release(); }
  bool held() const { return handle_ != INVALID_HANDLE_VALUE; }
  void release() {
    if (held()) CloseHandle(std::exchange(handle_, INVALID_HANDLE_VALUE));
  }

 private:
  HANDLE handle_;
};

// Held for a moment: the rename is tried again and succeeds once the file is free.
TEST_F(JsonSettingsServiceTest, ARenameBlockedForAMomentIsTriedAgain) {
  writeFile("{}");
  JsonSettingsService store(directory_);
  HeldFile holder(filePath(), FILE_SHARE_READ);  // no writing in place either
  ASSERT_TRUE(holder.held());
  std::thread releaser([&] {
    std::this_thread::sleep_for(100ms);
    holder.release();
  });
  auto write = store.setString("locale", "de");
  loop_.wait(write, 30s);
  releaser.join();
  EXPECT_EQ(readFile(), "{\n  \"locale\": \"de\"\n}");
  EXPECT_TRUE(temporaryFiles().empty());
}

// Held for longer, but open to writers: the new content is written in place and flushed, and
// then the temporary file goes.
TEST_F(JsonSettingsServiceTest, ARenameBlockedForLongerFallsBackToWritingInPlace) {
  writeFile("{}");
  JsonSettingsService store(directory_);
  HeldFile holder(filePath(), FILE_SHARE_READ | FILE_SHARE_WRITE);
  ASSERT_TRUE(holder.held());
  loop_.wait(store.setString("locale", "de"), 30s);
  holder.release();
  EXPECT_EQ(readFile(), "{\n  \"locale\": \"de\"\n}");
  EXPECT_TRUE(temporaryFiles().empty());
}

// Held open, but the file has another name: it is not written in place, since that would write
// the other file too.
TEST_F(JsonSettingsServiceTest, ARenameBlockedOverAFileWithAnotherNameFailsAndWritesNothing) {
  const fs::path elsewhere = root_ / "elsewhere.json";
  std::ofstream(elsewhere, std::ios::binary) << "{}";
  fs::create_directories(directory_);
  fs::create_hard_link(elsewhere, filePath());
  JsonSettingsService store(directory_);
  HeldFile holder(filePath(), FILE_SHARE_READ | FILE_SHARE_WRITE);
  ASSERT_TRUE(holder.held());
  EXPECT_THROW(loop_.wait(store.setString("locale", "de"), 30s), fs::filesystem_error);
  holder.release();
  EXPECT_EQ(readFile(elsewhere.string()), "{}");
}

// Held without sharing writes: neither works, the write fails, and the temporary file keeps the
// new content.
TEST_F(JsonSettingsServiceTest, ARenameAndAnInPlaceWriteBothBlockedFailAndKeepTheTemporaryFile) {
  writeFile("{}");
  JsonSettingsService store(directory_);
  HeldFile holder(filePath(), FILE_SHARE_READ);
  ASSERT_TRUE(holder.held());
  EXPECT_THROW(loop_.wait(store.setString("locale", "de"), 30s), fs::filesystem_error);
  holder.release();
  EXPECT_EQ(readFile(), "{}");
  const std::vector<fs::path> left = temporaryFiles();
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(readFile(left[0].string()), "{\n  \"locale\": \"de\"\n}");
}
#endif

}  // namespace
}  // namespace orvane
