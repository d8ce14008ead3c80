#include "core/src/services/settings/json_settings_service.h"

#include <exception>
#include <fstream>
#include <iterator>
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

// The file work, on a thread of its own. A plain function rather than a lambda inside the write
// job: g++ 12 mishandles init-captures that move from a coroutine's locals.
runtime::Future<void> replaceInBackground(std::string file, std::string text) {
  return runtime::runInBackground([file = std::move(file), text = std::move(text)] {
    replaceFileContents(file, temporaryFileFor(file), text);
  });
}

}  // namespace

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
  try {
    std::ifstream in(file, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return;
    // The parser rejects malformed UTF-8 as well as malformed JSON.
    Json parsed = Json::parse(text);
    if (parsed.is_object()) state_->values = std::move(parsed);
  } catch (const std::exception&) {
    state_->values = Json::object();
  }
}

template <class T>
std::optional<T> JsonSettingsService::_get(const std::string& key) const {
  const auto found = state_->values.find(key);
  if (found == state_->values.end()) return std::nullopt;
  if constexpr (std::is_same_v<T, std::string>) {
    if (!found->is_string()) return std::nullopt;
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

runtime::Future<void> JsonSettingsService::_set(const std::string& key, Json value) {
  state_->values[key] = std::move(value);
  std::optional<runtime::Future<void>> previous = std::move(pendingWrite_);
  runtime::Promise<void> finished;
  pendingWrite_ = finished.future();
  return _writeJob(state_, std::move(previous), std::move(finished));
}

runtime::Future<void> JsonSettingsService::_writeJob(std::shared_ptr<const State> state,
                                                     std::optional<runtime::Future<void>> previous,
                                                     runtime::Promise<void> finished) {
  if (previous) co_await *previous;
  std::exception_ptr failure;
  try {
    // The map as it is now, which may already hold changes made after this job was started.
    // Text that is not valid UTF-8 is written with U+FFFD in its place, so that the file stays
    // readable and later writes keep working.
    co_await replaceInBackground(state->settingsFile,
                                 state->values.dump(2, ' ', false, Json::error_handler_t::replace));
  } catch (...) {
    failure = std::current_exception();
  }
  finished.resolve();
  if (failure) std::rethrow_exception(failure);
}

}  // namespace orvane
