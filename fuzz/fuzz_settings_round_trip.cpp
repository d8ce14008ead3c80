// Fuzzes the settings store through its file: the input is settings.json; the store loads it,
// one setString writes the file, and a second store loads that. The second store must hold the
// same members in the same order, every member no one reads kept, plus the one that was set; a
// broken input reads as an empty store and is moved aside as settings.json.broken.
//
// The folder lies on /dev/shm when there is one, so that the flushes of the writes cost little.

#include <unistd.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/src/services/settings/json_settings_service.h"
#include "core/src/services/settings/settings_file.h"
#include "fuzz/fuzz_check.h"
#include "runtime/async/run_loop.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// A folder of this process's own, removed when the process ends.
class Folder {
 public:
  Folder() {
    const fs::path base =
        fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    root_ = base / ("orvane-fuzz-settings-" + std::to_string(getpid()));
    fs::create_directories(root_ / "velkin");
  }
  ~Folder() {
    std::error_code ignored;
    fs::remove_all(root_, ignored);
  }
  fs::path path() const { return root_ / "velkin"; }

 private:
  fs::path root_;
};

const fs::path& folder() {
  static const Folder kMade;
  static const fs::path kPath = kMade.path();
  return kPath;
}

std::string readAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const fs::path file = folder() / "settings.json";
  const fs::path broken = folder() / "settings.json.broken";
  fs::remove(broken);
  std::ofstream(file, std::ios::binary | std::ios::trunc)
      .write(text.data(), static_cast<std::streamsize>(size));

  // A file larger than any settings file is broken whatever it holds.
  const std::optional<Json> members =
      size <= orvane::kMaxSettingsFileSize ? orvane::parseSettingsText(text) : std::nullopt;
  // One loop for the whole run: the thread of a write may still be finishing after its result
  // arrived, and the loop must outlive it.
  static runtime::RunLoop loop;
  {
    orvane::JsonSettingsService first(folder().string());
    FUZZ_CHECK(first.getString("themeMode") ==
               (members && members->contains("themeMode") && (*members)["themeMode"].is_string()
                    ? std::optional<std::string>((*members)["themeMode"].get<std::string>())
                    : std::nullopt));
    loop.wait(first.setString("fuzzKey", "value \u00e9"), std::chrono::seconds(30));
  }

  Json expected = members.value_or(Json::object());
  expected["fuzzKey"] = "value \u00e9";
  const std::string written = readAll(file);
  const std::optional<Json> reread = orvane::parseSettingsText(written);
  FUZZ_CHECK(reread.has_value());
  FUZZ_CHECK(*reread == expected);
  FUZZ_CHECK(reread->dump() == expected.dump());  // same order, same number forms

  orvane::JsonSettingsService second(folder().string());
  FUZZ_CHECK(second.getString("fuzzKey") == "value \u00e9");

  // Nothing the user had is lost: a broken, non-empty file is kept beside the store.
  FUZZ_CHECK(fs::exists(broken) == (!members && size > 0));
  if (!members && size > 0) FUZZ_CHECK(readAll(broken) == text);
  return 0;
}
