#include "tools/velkin_scan/file_output.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <sstream>
#include <string>

#include "tools/velkin_scan/scan_tool.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace velkin::scan_tool {
namespace {

using ::testing::StartsWith;

const std::filesystem::path kFixtures = VELKIN_FIXTURES_DIR;

std::string pathText(const std::filesystem::path& file) {
  const std::u8string text = file.u8string();
  return std::string(text.begin(), text.end());
}

std::string readFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A file opened for writing, or only for reading (so that every write to it fails).
class OpenFile {
 public:
  OpenFile(const std::filesystem::path& file, bool writable) {
#ifdef _WIN32
    descriptor_ = CreateFileW(
        file.c_str(), writable ? GENERIC_WRITE : GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
        nullptr, writable ? CREATE_ALWAYS : OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
#else
    descriptor_ = ::open(file.c_str(), writable ? O_WRONLY | O_CREAT | O_TRUNC : O_RDONLY, 0600);
#endif
  }
  ~OpenFile() {
#ifdef _WIN32
    CloseHandle(descriptor_);
#else
    ::close(descriptor_);
#endif
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;

  FileOutput::Descriptor get() const {
    return descriptor_;
  }

 private:
  FileOutput::Descriptor descriptor_;
};

class FileOutputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    file =
        std::filesystem::temp_directory_path() /
        ("velkin-file-output-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
  }
  void TearDown() override { std::filesystem::remove(file); }

  std::filesystem::path file;
};

// More than one buffer's worth, so that the bytes leave in several writes.
TEST_F(FileOutputTest, EveryByteArrivesAsWrittenLineEndsIncluded) {
  std::string bytes;
  for (int i = 0; i < 5000; ++i) bytes += "row " + std::to_string(i) + ",\"a\r\nb\"\r\n\n\r";
  {
    const OpenFile target(file, true);
    FileOutput output(target.get());
    std::ostream out(&output);
    out << bytes << std::flush;
    EXPECT_TRUE(out);
  }
  EXPECT_EQ(readFile(file), bytes);
}

// The scan tool's own path: a list that could not be written fails the run with the reason.
TEST_F(FileOutputTest, AWriteThatFailsEndsTheScanWithTheSystemsReason) {
  std::ofstream(file, std::ios::binary) << "";
  const OpenFile readOnly(file, false);
  FileOutput output(readOnly.get());
  std::ostream out(&output);
  std::ostringstream err;
  const int exitCode = runScanTool({"--netstat", pathText(kFixtures / "windows-netstat.txt"),
                                    "--tasklist", pathText(kFixtures / "windows-tasklist.csv")},
                                   out, err);
  EXPECT_EQ(exitCode, 1);
  EXPECT_THAT(err.str(), StartsWith("velkin-scan: the list could not be written: "));
  EXPECT_GT(err.str().size(), std::string("velkin-scan: the list could not be written: .\n").size())
      << "the system's reason: " << err.str();
}

TEST(ScanToolOutputTest, AnyStreamThatFailsEndsTheScanWithOne) {
  std::ostringstream out;
  out.setstate(std::ios::badbit);
  std::ostringstream err;
  EXPECT_EQ(runScanTool({"--version"}, out, err), 1);
  EXPECT_EQ(err.str(), "velkin-scan: the list could not be written.\n");
}

}  // namespace
}  // namespace velkin::scan_tool
