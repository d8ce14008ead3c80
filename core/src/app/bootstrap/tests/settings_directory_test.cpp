#include "core/src/app/bootstrap/settings_directory.h"

#include <gtest/gtest.h>

#include "core/src/testing/scoped_environment.h"

namespace orvane {
namespace {

TEST(JoinPathTest, FollowsEachSystemsRules) {
  const struct {
    PathStyle style;
    std::string first;
    std::string second;
    std::string joined;
  } cases[] = {
      {PathStyle::windows, R"(D:\cfg)", "velkin", R"(D:\cfg\velkin)"},
      {PathStyle::windows, R"(D:\cfg\)", "velkin", R"(D:\cfg\velkin)"},
      {PathStyle::windows, "D:/cfg/", "velkin", "D:/cfg/velkin"},
      {PathStyle::windows, "", "Orvane", "Orvane"},
      {PathStyle::posix, "/home/u", ".config", "/home/u/.config"},
      {PathStyle::posix, "/home/u/", ".config", "/home/u/.config"},
      {PathStyle::posix, "", "Orvane", "Orvane"},
      // A backslash is an ordinary character in a POSIX name.
      {PathStyle::posix, R"(odd\)", "x", R"(odd\/x)"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(joinPath(c.style, c.first, c.second), c.joined) << c.first << " + " << c.second;
  }
}

TEST(SettingsDirectoryInTest, ChoosesTheFirstUsableSourceOnEachSystem) {
  using Env = SettingsEnvironment;
  const std::string windowsTemp = R"(C:\Users\u\AppData\Local\Temp\)";
  const struct {
    const char* name;
    PathStyle style;
    Env environment;
    std::string directory;
  } cases[] = {
      {"windows default", PathStyle::windows,
       Env{.appData = R"(C:\Users\u\AppData\Roaming)", .temporaryDirectory = windowsTemp},
       R"(C:\Users\u\AppData\Roaming\Orvane\velkin)"},
      {"data dir names a parent", PathStyle::windows,
       Env{.orvaneDataDir = R"(D:\cfg)", .appData = R"(C:\Roaming)"}, R"(D:\cfg\velkin)"},
      {"data dir with separator", PathStyle::windows, Env{.orvaneDataDir = R"(D:\cfg\)"},
       R"(D:\cfg\velkin)"},
      {"empty data dir is unset", PathStyle::windows,
       Env{.orvaneDataDir = "", .appData = R"(C:\Roaming)"}, R"(C:\Roaming\Orvane\velkin)"},
      {"no APPDATA", PathStyle::windows, Env{.temporaryDirectory = windowsTemp},
       windowsTemp + R"(Orvane\velkin)"},
      {"empty APPDATA stays relative", PathStyle::windows,
       Env{.appData = "", .temporaryDirectory = windowsTemp}, R"(Orvane\velkin)"},
      {"windows ignores the POSIX variables", PathStyle::windows,
       Env{.xdgConfigHome = "/x", .home = "/home/u", .temporaryDirectory = windowsTemp},
       windowsTemp + R"(Orvane\velkin)"},
      {"xdg", PathStyle::posix,
       Env{.xdgConfigHome = "/home/u/cfg", .home = "/home/u", .temporaryDirectory = "/tmp"},
       "/home/u/cfg/Orvane/velkin"},
      {"empty xdg falls back to home", PathStyle::posix,
       Env{.xdgConfigHome = "", .home = "/home/u", .temporaryDirectory = "/tmp"},
       "/home/u/.config/Orvane/velkin"},
      {"no home", PathStyle::posix, Env{.home = "", .temporaryDirectory = "/tmp"},
       "/tmp/Orvane/velkin"},
      {"posix ignores APPDATA", PathStyle::posix,
       Env{.appData = "/roaming", .temporaryDirectory = "/tmp"}, "/tmp/Orvane/velkin"},
      {"posix data dir", PathStyle::posix, Env{.orvaneDataDir = "/srv/cfg/", .xdgConfigHome = "/x"},
       "/srv/cfg/velkin"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(settingsDirectoryIn(c.environment, c.style, "velkin"), c.directory) << c.name;
  }
}

const AppSpec kSpec{"velkin",    "Velkin",  "0.1.0", "Orvane", "https://orvane.example",
                    {1100, 760}, {680, 480}};

#ifdef _WIN32
TEST(EnvironmentTest, ReadsTheProcessEnvironmentTellingEmptyFromUnset) {
  testing::ScopedEnvironment environment;
  environment.set("ORVANE_DATA_DIR", R"(D:\cfg)");
  environment.set("APPDATA", R"(C:\Roaming)");
  EXPECT_EQ(settingsDirectory(kSpec), R"(D:\cfg\velkin)");
  environment.set("ORVANE_DATA_DIR", "");
  EXPECT_EQ(settingsDirectory(kSpec), R"(C:\Roaming\Orvane\velkin)");
  environment.set("APPDATA", "");
  EXPECT_EQ(settingsDirectory(kSpec), R"(Orvane\velkin)");
  environment.set("APPDATA", std::nullopt);
  environment.set("TMP", R"(C:\scratch)");
  environment.set("TEMP", R"(C:\scratch)");
  EXPECT_EQ(settingsDirectory(kSpec), R"(C:\scratch\Orvane\velkin)");
}
#else
TEST(EnvironmentTest, ReadsTheProcessEnvironment) {
  testing::ScopedEnvironment environment;
  environment.set("ORVANE_DATA_DIR", "/srv/cfg");
  environment.set("XDG_CONFIG_HOME", "/x/cfg");
  environment.set("HOME", "/home/u");
  EXPECT_EQ(settingsDirectory(kSpec), "/srv/cfg/velkin");
  environment.set("ORVANE_DATA_DIR", std::nullopt);
  EXPECT_EQ(settingsDirectory(kSpec), "/x/cfg/Orvane/velkin");
  environment.set("XDG_CONFIG_HOME", "");
  EXPECT_EQ(settingsDirectory(kSpec), "/home/u/.config/Orvane/velkin");
  environment.set("HOME", std::nullopt);
  environment.set("TMPDIR", "/scratch");
  EXPECT_EQ(settingsDirectory(kSpec), "/scratch/Orvane/velkin");
}
#endif

}  // namespace
}  // namespace orvane
