#include "core/src/services/settings/json_settings_service.h"

#include <exception>
#include <filesystem>
#include <utility>
#include <vector>

#include "core/src/services/settings/settings_file.h"
#include "runtime/async/background.h"

namespace orvane {

using Json = nlohmann::ordered_json;

namespace {

#ifdef _WIN32
constexpr char kSeparator = '\\';
#else
constexpr char kSeparator = '/';
#endif

std::string serialised(const Json& members) {
  // Text that is not valid UTF-8 is written with U+FFFD in its place, so that the file stays
  // readable and later writes keep working.
  return members.dump(2, ' ', false, Json::error_handler_t::replace);
}

// Temporary files that writers left behind when they were stopped in the middle of a write. Only
// called with the folder locked, when no other writer is in the middle of one.
void removeLeftTemporaryFiles(const SettingsFolder& folder) {
  for (const std::string& name : folder.names()) {
    if (isTemporaryFileName(name, kSettingsFileName)) folder.remove(name);
  }
}

// The file work of one write, with the settings folder locked against the writers of other
// processes: the file as it is now with `changes` over it, so that what other instances wrote
// meanwhile stays. When the file holds no usable settings, the store's own `values` are written
// instead, and a broken file is first moved aside as it is (its owner and rights kept; when even
// that fails, it is replaced all the same).
void writeChanges(const SettingsFolder& folder, const Json& changes, const Json& values) {
  const FolderLock lock(folder, FolderLock::Kind::exclusive);
  removeLeftTemporaryFiles(folder);
  const FolderFile current = folder.read(kSettingsFileName, kMaxSettingsFileSize);
  std::optional<Json> members;
  if (current.kind == FolderFile::Kind::text) members = parseSettingsText(current.text);
  if (members) {
    for (const auto& change : changes.items()) (*members)[change.key()] = change.value();
    replaceFileContents(folder, kSettingsFileName, serialised(*members));
    return;
  }
  const bool broken = current.kind == FolderFile::Kind::tooLarge ||
                      (current.kind == FolderFile::Kind::text && !current.text.empty());
  if (broken) folder.rename(kSettingsFileName, kBrokenFileName);
  replaceFileContents(folder, kSettingsFileName, serialised(values));
}

// On a thread of its own. A plain function rather than a lambda inside the write job: g++ 12
// mishandles init-captures that move from a coroutine's locals.
runtime::Future<void> writeInBackground(std::shared_ptr<const SettingsFolder> folder, Json changes,
                                        Json values) {
  return runtime::runInBackground(
      [folder = std::move(folder), changes = std::move(changes), values = std::move(values)] {
        writeChanges(*folder, changes, values);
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
    : settingsFile_(_join(directory)), state_(std::make_shared<State>()) {
  try {
    state_->folder = SettingsFolder::open(directory);
  } catch (const SettingsFolderRefused& refused) {
    notSaved_ = SettingsNotSaved{refused.reason(), directory};
    return;
  }
  _loadSync();
}

std::string JsonSettingsService::_join(const std::string& directory) {
  std::string file = directory;
  if (!file.empty() && file.back() != kSeparator) file += kSeparator;
  return file.append(kSettingsFileName);
}

void JsonSettingsService::_loadSync() {
  const SettingsFolder& folder = *state_->folder;
  // A writer of another process that overwrites the file in place holds the folder's lock;
  // without the lock file (a folder that cannot be written) the file is read all the same.
  std::optional<FolderLock> lock;
  try {
    lock.emplace(folder, FolderLock::Kind::shared);
  } catch (const std::filesystem::filesystem_error&) {
  }
  const FolderFile file = folder.read(kSettingsFileName, kMaxSettingsFileSize);
  if (file.kind != FolderFile::Kind::text) return;
  if (std::optional<Json> members = parseSettingsText(file.text)) {
    state_->values = std::move(*members);
  }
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
  if (!state_->folder) return runtime::makeReadyFuture();  // kept in memory, as told
  state_->unwritten[key] = ++state_->changes;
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
    // Every change not yet written, with its value as it is now: this may include changes made
    // after this job was started, and those of earlier writes that failed. In the order of the
    // values, so that new keys reach the file in the order they were first set.
    Json changes = Json::object();
    std::vector<std::pair<std::string, std::uint64_t>> written;
    for (const auto& member : state->values.items()) {
      const auto change = state->unwritten.find(member.key());
      if (change == state->unwritten.end()) continue;
      changes[member.key()] = member.value();
      written.emplace_back(change->first, change->second);
    }
    if (!written.empty()) {
      co_await writeInBackground(state->folder, std::move(changes), state->values);
      for (const auto& [key, number] : written) {
        const auto change = state->unwritten.find(key);
        // A key changed again meanwhile waits for the write of that change.
        if (change != state->unwritten.end() && change->second == number) {
          state->unwritten.erase(change);
        }
      }
    }
  } catch (...) {
    failure = std::current_exception();
  }
  finished.resolve();
  if (failure) std::rethrow_exception(failure);
}

}  // namespace orvane
