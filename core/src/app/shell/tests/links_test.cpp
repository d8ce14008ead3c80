#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/src/analytics/orvane_tracked_url.h"
#include "core/src/app/shell/links.h"
#include "core/src/testing/scoped_environment.h"
#include "runtime/async/run_loop.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace orvane {
namespace {

TEST(OrvaneFeedbackUrlTest, EnglishHasNoLanguageSegmentTheOthersTheirCode) {
  for (OrvaneLocale locale : kOrvaneLocales) {
    const std::string expected =
        locale == OrvaneLocale::en
            ? "https://orvane.example/feedback/"
            : "https://orvane.example/" + std::string(localeCode(locale)) + "/feedback/";
    EXPECT_EQ(orvaneFeedbackUrl(locale, "https://orvane.example"), expected);
  }
}

TEST(OrvaneFeedbackUrlTest, AnyNumberOfTrailingSlashesLeavesExactlyOne) {
  for (const char* site : {"https://orvane.example", "https://orvane.example/",
                           "https://orvane.example//", "https://orvane.example///"}) {
    EXPECT_EQ(orvaneFeedbackUrl(OrvaneLocale::de, site), "https://orvane.example/de/feedback/");
    EXPECT_EQ(orvaneFeedbackUrl(OrvaneLocale::en, site), "https://orvane.example/feedback/");
  }
  EXPECT_EQ(orvaneFeedbackUrl(OrvaneLocale::pt, "https://orvane.example/tools/"),
            "https://orvane.example/tools/pt/feedback/");
}

TEST(OrvaneFeedbackUrlTest, TheFootersTrackedAddress) {
  const AppSpec spec{"velkin",    "Velkin",  "0.1.0", "Orvane", "https://orvane.example/",
                     {1100, 760}, {680, 480}};
  EXPECT_EQ(orvaneTrackedUrl(orvaneFeedbackUrl(OrvaneLocale::de, spec.siteUrl), "footer", spec),
            "https://orvane.example/de/feedback/"
            "?utm_source=velkin&utm_medium=footer&utm_campaign=v0.1.0");
}

std::string errorOf(runtime::RunLoop& loop, runtime::Future<void> done) {
  try {
    loop.wait(done);
  } catch (const StateError& error) {
    return error.what();
  }
  return "(no StateError)";
}

#ifndef _WIN32

// A stand-in for the desktop's opener, first in PATH: it records its arguments and exits with
// OPENER_EXIT.
class OpenUrlTest : public ::testing::Test {
 protected:
  OpenUrlTest() {
    folder_ =
        std::filesystem::temp_directory_path() / ("velkin-open-url-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder_ / "bin");
    const auto opener = folder_ / "bin" / "xdg-open";
    std::ofstream(opener) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"$OPENER_LOG\"\n"
                             "exit \"${OPENER_EXIT:-0}\"\n";
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    environment_.set("PATH", (folder_ / "bin").string());
    environment_.set("OPENER_LOG", (folder_ / "log").string());
    environment_.set("OPENER_EXIT", "0");
  }
  ~OpenUrlTest() override { std::filesystem::remove_all(folder_); }

  std::string log() const {
    std::ifstream file(folder_ / "log");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
  }

  runtime::RunLoop loop_;
  testing::ScopedEnvironment environment_;
  std::filesystem::path folder_;
};

TEST_F(OpenUrlTest, HandsTheAddressToTheOpenerAsOneArgumentWithoutAShell) {
  const std::string url = "https://orvane.example/?a=1&b=$(touch pwned) ;x 'y'";
  loop_.wait(openUrl(url));
  EXPECT_EQ(log(), "1\n" + url + "\n");
  EXPECT_FALSE(std::filesystem::exists("pwned"));
}

TEST_F(OpenUrlTest, ANonZeroExitFailsWithTheAddressAndTheCode) {
  environment_.set("OPENER_EXIT", "3");
  EXPECT_EQ(errorOf(loop_, openUrl("https://orvane.example/feedback/")),
            "xdg-open failed for \"https://orvane.example/feedback/\" (code 3)");
}

TEST_F(OpenUrlTest, AMissingOpenerFailsWithCode127) {
  std::filesystem::remove(folder_ / "bin" / "xdg-open");
  EXPECT_EQ(errorOf(loop_, openUrl("https://orvane.example")),
            "xdg-open failed for \"https://orvane.example\" (code 127)");
}

#else

TEST(OpenUrlTest, AnAddressTheShellCannotOpenFailsWithItsCode) {
  runtime::RunLoop loop;
  EXPECT_EQ(errorOf(loop, openUrl("Z:\\no\\such\\file.xyz")),
            "ShellExecuteW failed for \"Z:\\no\\such\\file.xyz\" (code 2)");
}

TEST(OpenUrlTest, AnAddressTheShellAcceptsCompletes) {
  runtime::RunLoop loop;
  wchar_t system[MAX_PATH] = {};
  ASSERT_GT(GetSystemDirectoryW(system, MAX_PATH), 0u);
  const std::wstring program = std::wstring(system) + L"\\hostname.exe";
  loop.wait(openUrl(std::string(program.begin(), program.end())));
}

TEST(OpenUrlTest, TextThatIsNotUtf8IsRefusedBeforeTheShellIsCalled) {
  runtime::RunLoop loop;
  EXPECT_THROW(loop.wait(openUrl("https://orvane.example/\xff")), std::invalid_argument);
}

#endif

}  // namespace
}  // namespace orvane
