#include "core/src/services/settings/settings_folder.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <thread>

#include "core/src/services/settings/settings_file.h"

namespace orvane {

void replaceFileContents(const SettingsFolder& folder, std::string_view name, std::string_view text,
                         const RenameRetry& retry) {
  // A name of this process's that is taken was put there by someone else: the next one. Only
  // a few, since nobody who means well takes them.
  constexpr int kNamesTried = 8;
  std::string temporary;
  for (int tried = 0;; ++tried) {
    temporary = temporaryNameFor(name);
    if (folder.createNew(temporary, text)) break;
    if (tried + 1 == kNamesTried) {
      throw std::filesystem::filesystem_error("cannot create a temporary file",
                                              pathFromUtf8(folder.pathOf(temporary)),
                                              std::make_error_code(std::errc::file_exists));
    }
  }
  std::chrono::milliseconds delay = retry.firstDelay;
  for (int attempt = 1; attempt <= std::max(retry.attempts, 1); ++attempt) {
    if (folder.rename(temporary, name)) {
      folder.flush();
      return;
    }
    if (attempt < retry.attempts) {
      std::this_thread::sleep_for(delay);
      delay *= 2;
    }
  }
  // The file still cannot be replaced: overwrite it in place instead. The temporary file goes
  // only once the new content is on the disk; if the write fails, it stays.
  folder.overwrite(name, text);
  folder.remove(temporary);  // the file is whole either way
}

}  // namespace orvane
