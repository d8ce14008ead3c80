#include "product/src/logic/row_export/whole_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace velkin {
namespace {

std::string contentOf(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class WholeFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ =
        std::filesystem::temp_directory_path() /
        ("velkin-whole-file-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  // Every name in the folder: a failed write leaves nothing of its own.
  std::size_t entries() const {
    return std::size_t(std::distance(std::filesystem::directory_iterator(folder_),
                                     std::filesystem::directory_iterator()));
  }

  std::filesystem::path folder_;
};

TEST_F(WholeFileTest, WritesTheTextAndReplacesAnOlderFile) {
  const auto file = folder_ / "ports \xC3\xA4.csv";
  writeWholeFile(file, "first\r\n");
  EXPECT_EQ(contentOf(file), "first\r\n");
  std::string large(3 << 20, 'x');
  large.back() = '\n';
  writeWholeFile(file, large);
  EXPECT_EQ(contentOf(file), large);
  EXPECT_EQ(entries(), 1u) << "no temporary file stays";
}

TEST_F(WholeFileTest, AFailedWriteSaysWhyAndLeavesNothingHalfWritten) {
  // A folder where the file should go: the new file cannot take its place.
  const auto taken = folder_ / "taken";
  std::filesystem::create_directories(taken / "inside");
  try {
    writeWholeFile(taken, "rows");
    FAIL() << "a folder was replaced";
  } catch (const FileWriteError& error) {
    EXPECT_NE(std::string(error.what()).find("taken: "), std::string::npos) << error.what();
  }
  EXPECT_TRUE(std::filesystem::is_directory(taken / "inside"));
  EXPECT_EQ(entries(), 1u) << "the temporary file went";

  // A folder that is not there: nothing can be made.
  EXPECT_THROW(writeWholeFile(folder_ / "missing" / "list.csv", "rows"), FileWriteError);
  EXPECT_EQ(entries(), 1u);
}

}  // namespace
}  // namespace velkin
