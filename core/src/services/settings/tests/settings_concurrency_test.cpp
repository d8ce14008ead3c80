// Several running copies of the program share one settings folder: real processes, each writing
// its own key as fast as it can.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/src/services/settings/settings_file.h"
#include "runtime/async/run_loop.h"
#include "runtime/process/process.h"

namespace orvane {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

TEST(SettingsConcurrencyTest, WritersInSeveralProcessesNeitherFailNorTearTheFile) {
  std::random_device random;
  const fs::path root =
      fs::temp_directory_path() / ("orvane-settings-concurrency-" + std::to_string(random()));
  const std::string folder = (root / "velkin").string();
  fs::create_directories(folder);
  std::ofstream(fs::path(folder) / "settings.json")
      << R"({"locale": "de", "kept": [1, {"a": null}]})";

  constexpr int kWriters = 3;
  constexpr int kWrites = 150;
  runtime::RunLoop loop;
  std::vector<std::string> outputs(kWriters);
  std::vector<runtime::Future<int>> runs;
  for (int i = 0; i < kWriters; ++i) {
    runtime::ProcessOptions options;
    options.program = ORVANE_SETTINGS_WRITER;
    options.arguments = {folder, "writer" + std::to_string(i), std::to_string(kWrites)};
    options.onStdout = [&outputs, i](std::string_view chunk) { outputs[i].append(chunk); };
    options.onStderr = [&outputs, i](std::string_view chunk) { outputs[i].append(chunk); };
    runs.push_back(runtime::runProcess(std::move(options)));
  }
  for (int i = 0; i < kWriters; ++i) {
    EXPECT_EQ(loop.wait(runs[i], 600s), 0) << outputs[i];
    EXPECT_THAT(outputs[i], testing::HasSubstr("0 failed, 0 torn reads")) << outputs[i];
  }

  // The last write left a whole map: the members read at the start and every writer's last
  // value (each write changes its own key over the file as it is then).
  std::ifstream in(fs::path(folder) / "settings.json", std::ios::binary);
  const auto file =
      nlohmann::json::parse(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  EXPECT_EQ(file["locale"], "de");
  EXPECT_EQ(file["kept"], nlohmann::json::parse(R"([1, {"a": null}])"));
  int lastValues = 0;
  for (int i = 0; i < kWriters; ++i) {
    const std::string key = "writer" + std::to_string(i);
    if (file.value(key, "") == key + "-" + std::to_string(kWrites)) ++lastValues;
  }
  EXPECT_EQ(lastValues, kWriters) << file.dump();
  for (const auto& entry : fs::directory_iterator(folder)) {
    EXPECT_FALSE(isTemporaryFileName(entry.path().filename().string(), "settings.json"))
        << entry.path();
  }

  std::error_code ignored;
  fs::remove_all(root, ignored);
}

}  // namespace
}  // namespace orvane
