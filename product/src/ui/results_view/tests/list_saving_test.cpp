#include "product/src/ui/results_view/list_saving.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/src/app/shell/links.h"
#include "runtime/async/run_loop.h"

namespace velkin {
namespace {

std::string contentOf(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<PortRow> shownRows() {
  return {PortRow("TCP", "0.0.0.0:80", 80, 7, "LISTENING",
                  std::make_shared<const std::string>("=cmd|'/c calc'!A1"), "0.0.0.0:0"),
          PortRow("TCP", "10.0.0.5:50000", 50000, 7, "ESTABLISHED",
                  std::make_shared<const std::string>("web"), "140.82.112.3:443")};
}

class ListSavingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ =
        std::filesystem::temp_directory_path() /
        ("velkin-list-saving-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  // The dialog answers with `choice`, and keeps what it was asked.
  SaveFileAsker answering(std::optional<orvane::SaveFileChoice> choice) {
    return [this, choice](orvane::SaveFileRequest request) {
      asked_.push_back(std::move(request));
      return runtime::makeReadyFuture(choice);
    };
  }

  runtime::RunLoop loop_;
  std::filesystem::path folder_;
  std::vector<orvane::SaveFileRequest> asked_;
};

TEST_F(ListSavingTest, TheChosenFileGetsTheShownRowsAsCsvForSpreadsheetsOrAsJson) {
  const auto csv = folder_ / "list.csv";
  const auto saved = loop_.wait(saveShownList(shownRows(), std::nullopt, kAppStringsEn, 0x2a,
                                              answering(orvane::SaveFileChoice{csv, 0})));
  ASSERT_EQ(asked_.size(), 1u);
  EXPECT_EQ(asked_[0].title, "Save the list");
  EXPECT_EQ(asked_[0].suggestedName, "velkin-ports.csv");
  ASSERT_EQ(asked_[0].types.size(), 2u);
  EXPECT_EQ(asked_[0].types[0].label, "CSV for spreadsheets");
  EXPECT_EQ(asked_[0].types[1].extension, "json");
  EXPECT_EQ(asked_[0].ownerWindow, 0x2au);
  EXPECT_EQ(saved, "Saved 2 rows to \u2068" + csv.string() + "\u2069");
  const std::string text = contentOf(csv);
  EXPECT_TRUE(text.starts_with("protocol,localAddress,")) << text;
  // A name that would start a formula is guarded for the spreadsheet.
  EXPECT_NE(text.find(",\"'=cmd|'/c calc'!A1\","), std::string::npos) << text;
  EXPECT_EQ(text.find("remoteName"), std::string::npos) << "no names unless shown";

  const auto json = folder_ / "list.json";
  std::map<std::string, std::string> names{{"140.82.112.3", "lb-140.github.com"}};
  loop_.wait(saveShownList(shownRows(), names, kAppStringsDe, 0,
                           answering(orvane::SaveFileChoice{json, 1})));
  const std::string object = contentOf(json);
  EXPECT_TRUE(object.starts_with("[\n  {\n    \"protocol\": \"TCP\"")) << object;
  EXPECT_NE(object.find("\"processName\": \"=cmd|'/c calc'!A1\""), std::string::npos)
      << "json keeps the value exactly";
  EXPECT_NE(object.find("\"remoteName\": \"lb-140.github.com\""), std::string::npos) << object;
}

TEST_F(ListSavingTest, CancellingSavesNothingAndSaysNothing) {
  EXPECT_EQ(loop_.wait(saveShownList(shownRows(), std::nullopt, kAppStringsEn, 0,
                                     answering(std::nullopt))),
            std::nullopt);
  EXPECT_TRUE(std::filesystem::is_empty(folder_));
}

TEST_F(ListSavingTest, AFailedWriteOrDialogSaysWhyAndKeepsNothingHalfWritten) {
  const auto taken = folder_ / "taken.csv";
  std::filesystem::create_directories(taken / "inside");
  const auto saved = loop_.wait(saveShownList(shownRows(), std::nullopt, kAppStringsEn, 0,
                                              answering(orvane::SaveFileChoice{taken, 0})));
  ASSERT_TRUE(saved);
  EXPECT_TRUE(saved->starts_with("Could not save the list: \u2068" + taken.string() + ": "))
      << *saved;
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_),
                          std::filesystem::directory_iterator()),
            1);

  const SaveFileAsker broken = [](orvane::SaveFileRequest) {
    return runtime::makeFailedFuture<std::optional<orvane::SaveFileChoice>>(
        std::make_exception_ptr(orvane::StateError("this desktop offers no file dialog")));
  };
  EXPECT_EQ(loop_.wait(saveShownList(shownRows(), std::nullopt, kAppStringsEn, 0, broken)),
            "Could not save the list: \u2068this desktop offers no file dialog\u2069");
}

}  // namespace
}  // namespace velkin
