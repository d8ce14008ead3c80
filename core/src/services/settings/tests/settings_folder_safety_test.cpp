// The store run by the administrator over a settings folder that another user controls (a kept
// HOME or XDG_CONFIG_HOME under sudo), and over its own folder with links, FIFOs, devices and
// folders in the places of its files: nothing outside the folder is read, written or created,
// no secret is copied, and loading never waits.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <csignal>
#include <cstring>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <random>
#include <string>

#include "core/src/services/settings/json_settings_service.h"
#include "core/src/services/settings/settings_file.h"
#include "runtime/async/run_loop.h"

namespace orvane {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Json = nlohmann::ordered_json;

constexpr uid_t kStranger = 65534;  // nobody

std::string readText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void writeText(const fs::path& path, const std::string& text, fs::perms mode = fs::perms(0644)) {
  std::ofstream(path, std::ios::binary) << text;
  fs::permissions(path, mode);
}

// Every entry below `folder`, links not followed: what it is, and a file's rights and content.
std::map<std::string, std::string> snapshot(const fs::path& folder) {
  std::map<std::string, std::string> entries;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    const fs::file_status status = entry.symlink_status();
    std::string& seen = entries[entry.path().lexically_relative(folder).string()];
    seen = std::to_string(static_cast<int>(status.type())) + " " +
           std::to_string(static_cast<int>(status.permissions()));
    if (status.type() == fs::file_type::symlink) seen += " -> " + fs::read_symlink(entry).string();
    if (status.type() == fs::file_type::regular) seen += " " + readText(entry.path());
  }
  return entries;
}

// The case under way, named when the store waits too long (on a FIFO, or reading a device).
const char* gCase = "";

extern "C" void onTimeout(int) {
  const char prefix[] = "the store waited too long: ";
  [[maybe_unused]] ssize_t ignored = ::write(STDERR_FILENO, prefix, sizeof prefix - 1);
  ignored = ::write(STDERR_FILENO, gCase, std::strlen(gCase));
  ignored = ::write(STDERR_FILENO, "\n", 1);
  ::_exit(1);
}

void ownedBy(const fs::path& path, uid_t owner) {
  ASSERT_EQ(::lchown(path.c_str(), owner, owner), 0) << path;
}

class SettingsFolderSafetyTest : public testing::Test {
 public:
  fs::path secret() const { return root_ / "outside" / "secret"; }
  fs::path missing() const { return root_ / "outside" / "missing"; }

 protected:
  void SetUp() override {
    if (::geteuid() != 0) GTEST_SKIP() << "makes folders of another user: needs root";
    // A store that waits on a FIFO, or reads a device without end, fails the test rather than
    // hanging it.
    ::signal(SIGALRM, onTimeout);
    ::alarm(120);
    root_ = fs::temp_directory_path() /
            ("orvane-settings-safety-" + std::to_string(std::random_device{}()));
    fs::create_directories(root_ / "outside");
    // Settings to the store, so that a store that read it would show it.
    writeText(secret(), R"({"token": "root's secret"})",
              fs::perms::owner_read | fs::perms::owner_write);
  }
  void TearDown() override {
    ::alarm(0);
    std::error_code ignored;
    fs::remove_all(root_, ignored);
  }

  // A fresh folder for one case.
  fs::path folderFor(const std::string& name) const {
    const fs::path folder = root_ / name / "velkin";
    fs::create_directories(folder);
    return folder;
  }

  runtime::RunLoop loop_;
  fs::path root_;
};

// What an attacker puts in the folder, one of the store's files at a time.
struct Planted {
  const char* what;
  std::function<void(const fs::path& folder, const SettingsFolderSafetyTest& test)> plant;
};

// The names of the temporary files that this process's next writes will make.
std::vector<std::string> nextTemporaryNames(int count) {
  const std::string probe = temporaryNameFor(kSettingsFileName);
  const std::size_t dash = probe.rfind('-');
  const long long next = std::stoll(probe.substr(dash + 1)) + 1;
  std::vector<std::string> names;
  for (int i = 0; i < count; ++i) {
    names.push_back(probe.substr(0, dash + 1) + std::to_string(next + i) + ".tmp");
  }
  return names;
}

class Attack : public SettingsFolderSafetyTest {
 protected:
  const std::vector<Planted> plants_ = {
      {"settings.json -> the secret",
       [](const fs::path& folder, const auto& test) {
         fs::create_symlink(test.secret(), folder / "settings.json");
       }},
      {"settings.json.broken -> the secret, under a broken file",
       [](const fs::path& folder, const auto& test) {
         writeText(folder / "settings.json", "{ the attacker's text",
                   fs::perms::owner_read | fs::perms::owner_write);
         fs::create_symlink(test.secret(), folder / "settings.json.broken");
       }},
      {"settings.json.lock -> a missing path",
       [](const fs::path& folder, const auto& test) {
         fs::create_symlink(test.missing(), folder / "settings.json.lock");
       }},
      {"the next temporary files -> missing paths",
       [](const fs::path& folder, const auto& test) {
         int i = 0;
         for (const std::string& name : nextTemporaryNames(16)) {
           fs::create_symlink(test.missing().string() + std::to_string(i++), folder / name);
         }
       }},
      {"settings.json a hard link to the secret",
       [](const fs::path& folder, const auto& test) {
         fs::create_hard_link(test.secret(), folder / "settings.json");
       }},
      {"settings.json -> /dev/zero",
       [](const fs::path& folder, const auto&) {
         fs::create_symlink("/dev/zero", folder / "settings.json");
       }},
      {"settings.json a FIFO",
       [](const fs::path& folder, const auto&) {
         ASSERT_EQ(::mkfifo((folder / "settings.json").c_str(), 0644), 0);
       }},
      {"settings.json a device like /dev/zero",
       [](const fs::path& folder, const auto&) {
         ASSERT_EQ(::mknod((folder / "settings.json").c_str(), S_IFCHR | 0644, makedev(1, 5)), 0);
       }},
      {"settings.json a folder",
       [](const fs::path& folder, const auto&) {
         fs::create_directories(folder / "settings.json");
         writeText(folder / "settings.json" / "inside", "kept");
       }},
  };
};

TEST_F(Attack, TheAdministratorLeavesAnotherUsersFolderAsItIs) {
  int index = 0;
  for (const Planted& planted : plants_) {
    SCOPED_TRACE(planted.what);
    gCase = planted.what;
    const fs::path folder = folderFor("stranger" + std::to_string(index++));
    planted.plant(folder, *this);
    for (const auto& entry : fs::recursive_directory_iterator(folder))
      ownedBy(entry.path(), kStranger);
    ownedBy(folder, kStranger);
    const auto inside = snapshot(folder);
    const auto outside = snapshot(root_ / "outside");

    JsonSettingsService store(folder.string());
    EXPECT_EQ(store.notSaved(),
              (SettingsNotSaved{SettingsNotSaved::Reason::folderNotOwned, folder.string()}));
    EXPECT_EQ(store.getString("token"), std::nullopt);
    loop_.wait(store.setString("locale", "de"), 30s);
    EXPECT_EQ(store.getString("locale"), "de") << "kept in memory";

    EXPECT_EQ(snapshot(folder), inside);
    EXPECT_EQ(snapshot(root_ / "outside"), outside);
  }
}

// The administrator's own folder with the same things in it (left by a race, or by another
// program): no link is followed and nothing but a regular file is opened. A write replaces a
// link, a FIFO or a device in the file's place with the file; a folder there makes it fail.
TEST_F(Attack, InItsOwnFolderNoLinkIsFollowedAndNothingButAFileIsOpened) {
  const std::map<std::string, bool> writeFails = {{"settings.json.lock -> a missing path", true},
                                                  {"settings.json a folder", true}};
  int index = 0;
  for (const Planted& planted : plants_) {
    SCOPED_TRACE(planted.what);
    gCase = planted.what;
    const fs::path folder = folderFor("own" + std::to_string(index++));
    planted.plant(folder, *this);
    const auto outside = snapshot(root_ / "outside");

    JsonSettingsService store(folder.string());
    EXPECT_EQ(store.notSaved(), std::nullopt);
    EXPECT_EQ(store.getString("token"), std::nullopt) << "the secret is not read";
    auto write = store.setString("locale", "de");
    if (writeFails.count(planted.what)) {
      EXPECT_THROW(loop_.wait(write, 30s), fs::filesystem_error);
      EXPECT_FALSE(fs::is_regular_file(fs::symlink_status(folder / "settings.json")));
      if (fs::is_directory(fs::symlink_status(folder / "settings.json"))) {
        EXPECT_EQ(readText(folder / "settings.json" / "inside"), "kept");
      }
    } else {
      EXPECT_NO_THROW(loop_.wait(write, 30s));
      const fs::path file = folder / "settings.json";
      EXPECT_EQ(fs::symlink_status(file).type(), fs::file_type::regular);
      EXPECT_EQ(readText(file), "{\n  \"locale\": \"de\"\n}");
      EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write)
          << "only the user's";
    }
    EXPECT_EQ(snapshot(root_ / "outside"), outside) << "the secret is neither read nor written";
    const fs::path broken = folder / "settings.json.broken";
    if (fs::is_regular_file(fs::symlink_status(broken))) {
      // The broken file itself, moved aside with its own rights, in place of the link.
      EXPECT_EQ(readText(broken), "{ the attacker's text");
      EXPECT_EQ(fs::status(broken).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    }
  }
}

// The way to the folder: a link is followed only when the user or the administrator placed it
// in a folder of theirs. A folder of the administrator's inside another user's folder is the
// administrator's to use (the other user can neither change it nor what is in it).
TEST_F(SettingsFolderSafetyTest, ALinkOnTheWayIsFollowedOnlyWhenNoStrangerCouldHavePlacedIt) {
  const struct {
    const char* what;
    uid_t linkOwner;
    uid_t holderOwner;
    bool saved;
  } cases[] = {
      {"another user's link in their folder", kStranger, kStranger, false},
      {"the administrator's link in another user's folder", 0, kStranger, false},
      {"another user's link in the administrator's folder", kStranger, 0, false},
      {"the administrator's link in the administrator's folder", 0, 0, true},
  };
  int index = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path target = root_ / ("target" + std::to_string(index));
    const fs::path holder = root_ / ("holder" + std::to_string(index++));
    fs::create_directories(target);
    fs::create_directories(holder);
    fs::create_directory_symlink(target, holder / "velkin");
    ownedBy(holder / "velkin", c.linkOwner);
    ownedBy(holder, c.holderOwner);

    JsonSettingsService store((holder / "velkin").string());
    EXPECT_EQ(store.notSaved().has_value(), !c.saved);
    if (!c.saved) {
      EXPECT_EQ(store.notSaved()->reason, SettingsNotSaved::Reason::folderNotOwned);
    }
    loop_.wait(store.setString("locale", "de"), 30s);
    EXPECT_EQ(fs::exists(target / "settings.json"), c.saved);
  }

  // Folders the administrator makes inside another user's folder are the administrator's alone.
  const fs::path strangers = root_ / "strangers";
  fs::create_directories(strangers);
  ownedBy(strangers, kStranger);
  JsonSettingsService made((strangers / "Orvane" / "velkin").string());
  EXPECT_EQ(made.notSaved(), std::nullopt);
  loop_.wait(made.setString("locale", "de"), 30s);
  for (const fs::path& folder : {strangers / "Orvane", strangers / "Orvane" / "velkin"}) {
    struct stat status {};
    ASSERT_EQ(::stat(folder.c_str(), &status), 0);
    EXPECT_EQ(status.st_uid, 0u) << folder;
    EXPECT_EQ(status.st_mode & 07777, 0700u) << folder;
  }
}

}  // namespace
}  // namespace orvane
