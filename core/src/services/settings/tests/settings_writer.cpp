// One instance of the program for the concurrency test: opens the settings store of a folder
// and writes one key of its own many times, each write awaited, reading the file back after each
// one the way the store reads it at start-up (holding the folder's lock for reading). Prints
// what went wrong and exits with 0 only when nothing did.
//
// Usage: orvane_settings_writer <folder> <key> <writes>

#include <cstdio>
#include <exception>
#include <string>

#include <nlohmann/json.hpp>

#include "core/src/services/settings/json_settings_service.h"
#include "core/src/services/settings/settings_file.h"
#include "core/src/services/settings/settings_folder.h"
#include "runtime/async/run_loop.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: orvane_settings_writer <folder> <key> <writes>\n");
    return 2;
  }
  const std::string folder = argv[1];
  const std::string key = argv[2];
  const int writes = std::stoi(argv[3]);
  try {
    runtime::RunLoop loop;
    orvane::JsonSettingsService store(folder);
    const auto settingsFolder = orvane::SettingsFolder::open(folder);
    int failed = 0;
    int torn = 0;
    std::string firstError;
    for (int i = 1; i <= writes; ++i) {
      try {
        loop.wait(store.setString(key, key + "-" + std::to_string(i)));
      } catch (const std::exception& error) {
        if (failed++ == 0) firstError = error.what();
      }
      const orvane::FolderLock lock(*settingsFolder, orvane::FolderLock::Kind::shared);
      const orvane::FolderFile file =
          settingsFolder->read(orvane::kSettingsFileName, orvane::kMaxSettingsFileSize);
      if (file.kind != orvane::FolderFile::Kind::text || !nlohmann::json::accept(file.text)) {
        ++torn;
      }
    }
    std::printf("%s: %d writes, %d failed, %d torn reads%s%s\n", key.c_str(), writes, failed, torn,
                firstError.empty() ? "" : "; first failure: ", firstError.c_str());
    return failed == 0 && torn == 0 ? 0 : 1;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s: %s\n", key.c_str(), error.what());
    return 3;
  }
}
