#include "tools/velkin_scan/recorded_command_output.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "runtime/async/run_loop.h"

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace velkin::scan_tool {
namespace {

using ::testing::HasSubstr;

std::string pathText(const std::filesystem::path& file) {
  const std::u8string text = file.u8string();
  return std::string(text.begin(), text.end());
}

class RecordedCommandOutputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    directory =
        std::filesystem::temp_directory_path() /
        ("velkin-recorded-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(directory);
  }
  void TearDown() override { std::filesystem::remove_all(directory); }

  std::filesystem::path write(const std::string& name, const std::string& bytes) {
    const auto file = directory / name;
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
  }

  // The text of the listing (or the process list) replayed from `file`, or the failure's text.
  static std::string replayed(const std::filesystem::path& file, bool listing) {
    const RecordedCommandOutput output(file, file);
    runtime::RunLoop loop;
    try {
      return "text: " + loop.wait(listing ? output.netstat() : output.tasklist());
    } catch (const std::exception& failure) {
      return failure.what();
    }
  }

  std::filesystem::path directory;
};

TEST_F(RecordedCommandOutputTest, AFileThatIsNotWhatItsCommandPrintsSaysSo) {
  const std::string heading =
      "\r\nActive Connections\r\n\r\n  Proto  Local Address  Foreign "
      "Address  State  PID\r\n";
  const std::string socket = "  TCP    0.0.0.0:135    0.0.0.0:0        LISTENING  1052\r\n";
  const auto name = [](const std::filesystem::path& file) { return "\"" + pathText(file) + "\""; };
  const struct {
    const char* what;
    std::filesystem::path file;
    bool listing;
    std::string expected;
  } cases[] = {
      {"a socket listing", write("netstat.txt", heading + socket), true,
       "text: " + heading + socket},
      {"a listing of no socket, only its heading", write("headed.txt", heading), true,
       "text: " + heading},
      {"a process list", write("tasklist.csv", "\"System\",\"4\",\"Services\",\"0\",\"24 K\"\r\n"),
       false, "text: \"System\",\"4\",\"Services\",\"0\",\"24 K\"\r\n"},
      {"a host name as the listing", write("hostname", "build-box\n"), true,
       name(directory / "hostname") +
           " is not a recording of \"netstat -ano\": none of its lines lists a socket."},
      {"a listing as the process list", write("netstat-as-tasklist.txt", heading + socket), false,
       name(directory / "netstat-as-tasklist.txt") +
           " is not a recording of \"tasklist /fo csv /nh\": none of its lines names a process."},
      {"an empty file", write("empty.txt", ""), true,
       name(directory / "empty.txt") + " is empty, not a recording of \"netstat -ano\"."},
      {"blank lines only", write("blank.csv", "\r\n  \r\n"), false,
       name(directory / "blank.csv") + " is empty, not a recording of \"tasklist /fo csv /nh\"."},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(replayed(c.file, c.listing), c.expected) << c.what;
  }
}

TEST_F(RecordedCommandOutputTest, AFileThatCannotBeReadSaysWhy) {
  const std::string folder = replayed(directory, true);
  EXPECT_EQ(folder.rfind("Cannot read \"" + pathText(directory) + "\": ", 0), 0u) << folder;
  EXPECT_THAT(folder, HasSubstr(std::make_error_code(std::errc::is_a_directory).message()));
  const std::string missing = replayed(directory / "missing.txt", true);
  EXPECT_THAT(missing,
              HasSubstr(std::make_error_code(std::errc::no_such_file_or_directory).message()));
}

#ifndef _WIN32
TEST_F(RecordedCommandOutputTest, TheNullDeviceIsEmptyAndAPipeWithoutWriterEndsAtOnce) {
  EXPECT_EQ(replayed("/dev/null", true),
            "\"/dev/null\" is empty, not a recording of \"netstat -ano\".");
  const auto pipe = directory / "pipe";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const auto started = std::chrono::steady_clock::now();
  EXPECT_EQ(replayed(pipe, true),
            "Cannot read \"" + pathText(pipe) + "\": it is a pipe, and nothing was written to it.");
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
}
#endif

}  // namespace
}  // namespace velkin::scan_tool
