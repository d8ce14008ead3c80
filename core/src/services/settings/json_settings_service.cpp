#include "core/src/services/settings/json_settings_service.h"

#include <exception>
#include <fstream>
#include <iterator>
#include <optional>
#include <string_view>
#include <utility>

#include "core/src/services/settings/settings_file.h"
#include "runtime/async/background.h"

namespace orvane {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

namespace {

#ifdef _WIN32
constexpr char kSeparator = '\\';
#else
constexpr char kSeparator = '/';
#endif

// Temporary files that writers left behind when they were stopped in the middle of a write. Only
// called with the folder locked, when no other writer is in the middle of one.
void removeLeftTemporaryFiles(const std::string& file) {
  const fs::path path = pathFromUtf8(file);
  const std::u8string name = path.filename().u8string();
  std::error_code error;
  for (fs::directory_iterator entry(path.parent_path(), error), end; !error && entry != end;
       entry.increment(error)) {
    const std::u8string entryName = entry->path().filename().u8string();
    if (isTemporaryFileName(
            std::string_view(reinterpret_cast<const char*>(entryName.data()), entryName.size()),
            std::string_view(reinterpret_cast<const char*>(name.data()), name.size()))) {
      std::error_code ignored;
      fs::remove(entry->path(), ignored);
    }
  }
}

// The file work of one write, on a thread of its own, with the settings folder locked against
// the writers of other processes. A broken settings file is kept beside the store before it is
// replaced. A plain function rather than a lambda inside the write job: g++ 12 mishandles
// init-captures that move from a coroutine's locals.
runtime::Future<void> replaceInBackground(std::string file, std::string text,
                                          std::optional<std::string> brokenContent) {
  return runtime::runInBackground(
      [file = std::move(file), text = std::move(text), brokenContent = std::move(brokenContent)] {
        const FolderLock lock(lockFileFor(file), FolderLock::Kind::exclusive);
        removeLeftTemporaryFiles(file);
        if (brokenContent) writeFileFlushed(file + ".broken", *brokenContent);
        replaceFileContents(file, temporaryFileFor(file), text);
      });
}

}  // namespace

std::optional<Json> parseSettingsText(std::string_view text) {
  // Too deep a file is broken: whatever walks the values would recurse that deep.
  if (nestsDeeperThan(text, kMaxSettingsDepth)) return std::nullopt;
  // The parser rejects malformed UTF-8 as well as malformed JSON (and numbers it cannot hold).
  Json parsed = Json::parse(text, nullptr, false);
  if (parsed.is_discarded() || !parsed.is_object()) return std::nullopt;
  return parsed;
}

JsonSettingsService::JsonSettingsService(const std::string& directory)
    : state_(std::make_shared<State>()) {
  state_->settingsFile = _join(directory);
  _loadSync();
}

std::string JsonSettingsService::_join(const std::string& directory) {
  fs::create_directories(pathFromUtf8(directory));
  return directory + kSeparator + "settings.json";
}

void JsonSettingsService::_loadSync() {
  const fs::path file = pathFromUtf8(state_->settingsFile);
  std::error_code error;
  if (!fs::exists(file, error)) return;
  std::string text;
  try {
    // A writer of another process that overwrites the file in place holds the folder's lock;
    // without the lock file (a folder that cannot be written) the file is read all the same.
    std::optional<FolderLock> lock;
    try {
      lock.emplace(lockFileFor(state_->settingsFile), FolderLock::Kind::shared);
    } catch (const fs::filesystem_error&) {
    }
    std::ifstream in(file, std::ios::binary);
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) return;
    if (std::optional<Json> members = parseSettingsText(text)) {
      state_->values = std::move(*members);
      return;
    }
  } catch (const std::exception&) {
    state_->values = Json::object();
  }
  if (!text.empty()) state_->brokenContent = std::move(text);
}

template <class T>
std::optional<T> JsonSettingsService::_get(const std::string& key) const {
  const auto found = state_->values.find(key);
  if (found == state_->values.end()) return std::nullopt;
  if constexpr (std::is_same_v<T, std::string>) {
    if (!found->is_string()) return std::nullopt;
  } else if constexpr (std::is_same_v<T, bool>) {
    if (!found->is_boolean()) return std::nullopt;
  }
  return found->template get<T>();
}

std::optional<std::string> JsonSettingsService::getString(const std::string& key) const {
  return _get<std::string>(key);
}

runtime::Future<void> JsonSettingsService::setString(const std::string& key,
                                                     const std::string& value) {
  return _set(key, Json(value));
}

std::optional<bool> JsonSettingsService::getBool(const std::string& key) const {
  return _get<bool>(key);
}

runtime::Future<void> JsonSettingsService::setBool(const std::string& key, bool value) {
  return _set(key, Json(value));
}

runtime::Future<void> JsonSettingsService::_set(const std::string& key, Json value) {
  state_->values[key] = std::move(value);
  std::optional<runtime::Future<void>> previous = std::move(pendingWrite_);
  runtime::Promise<void> finished;
  pendingWrite_ = finished.future();
  return _writeJob(state_, std::move(previous), std::move(finished));
}

runtime::Future<void> JsonSettingsService::_writeJob(std::shared_ptr<State> state,
                                                     std::optional<runtime::Future<void>> previous,
                                                     runtime::Promise<void> finished) {
  if (previous) co_await *previous;
  std::exception_ptr failure;
  try {
    // The map as it is now, which may already hold changes made after this job was started.
    // Text that is not valid UTF-8 is written with U+FFFD in its place, so that the file stays
    // readable and later writes keep working.
    std::optional<std::string> broken = state->brokenContent;
    co_await replaceInBackground(state->settingsFile,
                                 state->values.dump(2, ' ', false, Json::error_handler_t::replace),
                                 std::move(broken));
    state->brokenContent.reset();  // kept: later writes need not keep it again
  } catch (...) {
    failure = std::current_exception();
  }
  finished.resolve();
  if (failure) std::rethrow_exception(failure);
}

}  // namespace orvane
