// Kills a process in the middle of its settings writes, many times, and checks after every kill
// that settings.json is whole: valid JSON holding the map of one complete write, never older
// than the file before the kill, with every other member kept.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <random>
#include <thread>
#include <vector>

#include "core/src/services/settings/json_settings_service.h"
#include "core/src/services/settings/settings_file.h"
#include "core/src/services/settings/tests/settings_crash_payload.h"
#include "runtime/async/run_loop.h"

namespace orvane {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

std::string readAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The writer: a child process that rewrites the settings file with the store as fast as it can,
// until it is killed. Each write stores "payload" = the payload of one generation more than the
// file held before. It reports "ready" once its first write is done (that one may be slow: the
// first flush of a process can wait for the file system's journal), so that the kills land among
// the steady writes after it. A forked child rather than a program of its own: a sanitizer build
// would spend more time starting a program than the writes take.
[[noreturn]] void runWriter(const std::string& directory, int readyPipe) {
  try {
    runtime::RunLoop loop;
    JsonSettingsService store(directory);
    long long generation = crash_test::generationOf(store.getString("payload"));
    const auto writeNext = [&] {
      ++generation;
      loop.wait(store.setString("payload", crash_test::payloadFor(generation)));
    };
    writeNext();
    if (write(readyPipe, "ready\n", 6) != 6) _exit(3);
    for (;;) writeNext();
  } catch (...) {
    _exit(2);
  }
}

// Starts the writer and returns its process id once it has made its first write.
pid_t startWriter(const std::string& directory) {
  int output[2];
  if (pipe2(output, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
  const pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    close(output[0]);
    runWriter(directory, output[1]);
  }
  close(output[1]);
  std::string seen;
  char buffer[64];
  pollfd ready{output[0], POLLIN, 0};
  while (seen.find("ready\n") == std::string::npos && poll(&ready, 1, 20000) > 0) {
    const ssize_t count = read(output[0], buffer, sizeof buffer);
    if (count <= 0) break;
    seen.append(buffer, static_cast<std::size_t>(count));
  }
  close(output[0]);
  if (seen.find("ready\n") == std::string::npos) {
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    throw std::runtime_error("the writer did not start");
  }
  return pid;
}

TEST(SettingsCrashTest, AKillAtAnyMomentLeavesEitherTheOldOrTheNewFile) {
  std::random_device device;
  const unsigned seed = device();
  RecordProperty("seed", std::to_string(seed));
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  // A write takes from a few to some tens of milliseconds, most of it flushing to the disk: the
  // kills land inside and between the writes that follow the writer's first.
  std::uniform_int_distribution<int> delayMicroseconds(0, 50000);

  const fs::path root = fs::temp_directory_path() / ("orvane-crash-test-" + std::to_string(seed));
  const fs::path directory = root / "velkin";
  fs::create_directories(directory);
  const Json others = Json::parse(R"({
    "locale": "de",
    "big": 18446744073709551615,
    "float": 1.5e300,
    "nested": {"list": [1, "two", null, true, {"deep": -0.0}], "text": "\u00e9\ud83d\ude00"}
  })");
  std::ofstream(directory / "settings.json") << others.dump(2);

  // 200 kills, or as many as fit in the time budget on a busy machine.
  constexpr int kMaxKills = 200;
  constexpr int kMinKills = 30;
  constexpr auto kTimeBudget = std::chrono::seconds(25);
  const auto start = std::chrono::steady_clock::now();
  long long lastGeneration = 0;
  int killedMidWrite = 0;
  int kills = 0;
  for (int kill_ = 0; kill_ < kMaxKills; ++kill_) {
    if (kill_ >= kMinKills && std::chrono::steady_clock::now() - start > kTimeBudget) break;
    ++kills;
    const pid_t writer = startWriter(directory.string());
    std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
    kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);
    for (const auto& entry : fs::directory_iterator(directory)) {
      if (isTemporaryFileName(entry.path().filename().string(), "settings.json")) {
        ++killedMidWrite;
        break;
      }
    }

    const std::string text = readAll(directory / "settings.json");
    Json file;
    ASSERT_NO_THROW(file = Json::parse(text)) << "after kill " << kill_ << ": " << text.size();
    ASSERT_TRUE(file.is_object());
    for (const auto& [key, value] : others.items()) {
      ASSERT_EQ(file.value(key, Json()), value) << key << " after kill " << kill_;
    }
    const long long generation =
        file.contains("payload") ? crash_test::generationOf(file["payload"].get<std::string>()) : 0;
    if (generation > 0) {
      ASSERT_EQ(file["payload"], crash_test::payloadFor(generation)) << "after kill " << kill_;
    }
    ASSERT_GE(generation, lastGeneration) << "a completed write was lost, kill " << kill_;
    ASSERT_EQ(file.size(), others.size() + (generation > 0 ? 1 : 0));
    lastGeneration = generation;
  }
  std::cout << kills << " kills, " << killedMidWrite << " left a temporary file, " << lastGeneration
            << " complete writes\n";
  // Kills that all landed before the first write, or never inside one, would prove little.
  EXPECT_GE(lastGeneration, 5);
  EXPECT_GE(killedMidWrite, 5);

  std::error_code ignored;
  fs::remove_all(root, ignored);
}

}  // namespace
}  // namespace orvane
